/*
 * Fills a view from one entry of the app configuration table, and a panel's list with one such
 * view per entry. Every change of entry goes through SetIdentifyer, which stores it and then
 * redraws the view.
 */
#include "services/toolkit/CrossExtension.h"

#include "services/remote/RemoteConfigMgr.h"
#include "ui/lists/USimpleListView.h"

namespace Zeb {

void CrossExtensionView::Describe(Fields<CrossExtensionView>& fields) {
    fields.Add("m_IconImage", &CrossExtensionView::m_IconImage);
    fields.Add("m_PreviewImage", &CrossExtensionView::m_PreviewImage);
    fields.Add("m_DescLabel", &CrossExtensionView::m_DescLabel);
    fields.Add("m_NameLabel", &CrossExtensionView::m_NameLabel);
    fields.Add("m_DownloadButton", &CrossExtensionView::m_DownloadButton);
    fields.Add("m_AutoShow", &CrossExtensionView::m_AutoShow);
}

void CrossExtensionView::Awake() {
    if (m_DownloadButton) {
        // The entry is read at the click, not captured here, so the button follows later changes.
        m_DownloadButton->onClick += Bind(this, [this] { RemoteConfigMgr::OpenAppDownloadUrl(m_ConfigHandler); });
    }
    if (m_AutoShow) SetIdentifyer(TDAppConfigTable::GetRandomExtensionConfig());
}

void CrossExtensionView::SetIdentifyer(const TDAppConfigTable::HandlerPtr& entry) {
    // An unknown entry leaves the old one on show. This check also lets Refresh use
    // m_ConfigHandler without testing it.
    if (!entry || entry == m_ConfigHandler) return;
    m_ConfigHandler = entry;
    Refresh();
}

void CrossExtensionView::Refresh() {
    if (m_IconImage) m_IconImage->setImageUrl(m_ConfigHandler->icon());
    if (m_PreviewImage) m_PreviewImage->setImageUrl(m_ConfigHandler->preview_image());
    if (m_DescLabel) m_DescLabel->SetText(m_ConfigHandler->desc());
    if (m_NameLabel) m_NameLabel->SetText(m_ConfigHandler->name());
}

void CrossExtensionPanel::Describe(Fields<CrossExtensionPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_ListView", &CrossExtensionPanel::m_ListView);
}

void CrossExtensionPanel::OnUIInit() {
    m_ListView->SetCellRenderer(Bind(this, &CrossExtensionPanel::RenderCell));
}

void CrossExtensionPanel::OnPanelOpen(const EventArgs& /*args*/) {
    // Filled before the count is set, because RenderCell looks its entries up here.
    m_HandlerList = TDAppConfigTable::GetConfigHandlerList();
    m_ListView->SetDataCount(static_cast<int>(m_HandlerList.size()));
}

void CrossExtensionPanel::RenderCell(RectTransform* cell, int index) {
    auto* view = cell->GetComponent<CrossExtensionView>();
    // With three entries, index 3 is ignored and the cell keeps what it showed.
    if (view && index < std::ssize(m_HandlerList)) view->SetIdentifyer(m_HandlerList[index]);
}

}  // namespace Zeb
