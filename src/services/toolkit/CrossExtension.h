#pragma once

#include <vector>

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "resources/download/NetImageView.h"
#include "tables/service/TDAppConfigTable.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

class USimpleListView;

/// Shows one of our other applications, and leads to its download page.
class CrossExtensionView final : public Component {
public:
    static void Describe(Fields<CrossExtensionView>& fields);

    /// The same entry again changes nothing.
    void SetIdentifyer(const TDAppConfigTable::HandlerPtr& entry);
    void SetIdentifyer(std::string_view identifier) { SetIdentifyer(TDAppConfigTable::GetConfigHandler(identifier)); }
    const TDAppConfigTable::HandlerPtr& configHandler() const { return m_ConfigHandler; }

private:
    void Awake() override;
    void Refresh();

    Handle<NetImageView> m_IconImage;
    Handle<NetImageView> m_PreviewImage;
    Handle<Text> m_DescLabel;
    Handle<Text> m_NameLabel;
    Handle<Button> m_DownloadButton;
    /// Shows a random other application on waking.
    bool m_AutoShow = false;
    TDAppConfigTable::HandlerPtr m_ConfigHandler;
};

/// Lists every application of the app configuration table.
class CrossExtensionPanel final : public AbstractPanel {
public:
    static void Describe(Fields<CrossExtensionPanel>& fields);

private:
    void OnUIInit() override;
    void OnPanelOpen(const EventArgs& args) override;
    void RenderCell(RectTransform* cell, int index);

    Handle<USimpleListView> m_ListView;
    TDAppConfigTable::HandlerList m_HandlerList;
};

}  // namespace Zeb
