/*
 * Lists the units of the VIDEO slot so that each can be requested and shown by hand, and counts
 * the shows per platform. Opening the panel fills the list, and RenderCell binds each cell to a
 * unit. The cells call their units directly, past the slot's choice of the best one, and report
 * successful shows back to the panel, which sums them up on request.
 */
#include "ads/toolkit/ADVideoPanel.h"

#include <algorithm>

#include "ads/AdsMgr.h"
#include "ads/units/AdHandler.h"
#include "core/text/Format.h"
#include "engine/system/Preferences.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "tables/service/TDAdConfigTable.h"
#include "ui/lists/USimpleListView.h"

namespace Zeb {

void ADVideoPanel::Describe(Fields<ADVideoPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_ListVideo", &ADVideoPanel::m_ListVideo);
    fields.Add("m_ProcessText", &ADVideoPanel::m_ProcessText);
    fields.Add("m_ShowProcessButton", &ADVideoPanel::m_ShowProcessButton);
    fields.Add("m_BackButton", &ADVideoPanel::m_BackButton);
}

void ADVideoPanel::OnUIInit() {
    m_ShowProcessButton->onClick += Bind(this, &ADVideoPanel::ShowProcess);
    m_BackButton->onClick += Bind(this, &ADVideoPanel::CloseSelfPanel);
    m_ListVideo->SetCellRenderer(Bind(this, &ADVideoPanel::RenderCell));
}

void ADVideoPanel::OnOpen() {
    const AdInterface* slot = AdsMgr::S()->GetAdInterface(VIDEO);
    if (!slot) return;
    // The units must be in place before the count is set, because RenderCell uses the cell's index
    // to look one up.
    m_ADhandler = slot->GetHandlerList();
    m_ListVideo->SetDataCount(static_cast<int>(m_ADhandler.size()));
}

void ADVideoPanel::RenderCell(RectTransform* cell, int index) {
    cell->GetComponent<VideoItem>()->DoInit(*m_ADhandler[index], *this);
}

void ADVideoPanel::CountVideo(const std::string& platform) {
    auto entry = std::ranges::find(m_ProcessMap, platform, &std::pair<std::string, int>::first);
    // Inserting can invalidate the old iterator, so the returned one is used. The new entry starts
    // at 0 and is raised before it is saved, so the first show stores 1.
    if (entry == m_ProcessMap.end()) entry = m_ProcessMap.emplace(entry, platform, 0);
    Preferences::SetInt(platform, ++entry->second);
}

void ADVideoPanel::ShowProcess() {
    std::string parts;
    int total = 0;
    for (const auto& [platform, count] : m_ProcessMap) {
        // Counts of 2 and 1 for two platforms give two joined parts and a total of 3. Platforms
        // appear in the order of their first show.
        parts += Format("已经看{0}平台{1}个广告", platform, count);
        total += count;
    }
    m_ProcessText->SetText(total == 0 ? "您暂时还未观看过广告"
                                      : Format("恭喜你，{0}共计观看了{1}个广告", parts, total));
}

void VideoItem::Describe(Fields<VideoItem>& fields) {
    fields.Add("m_RequestButton", &VideoItem::m_RequestButton);
    fields.Add("m_ShowButton", &VideoItem::m_ShowButton);
    fields.Add("m_Platform", &VideoItem::m_Platform);
    fields.Add("m_State", &VideoItem::m_State);
}

void VideoItem::Awake() {
    m_RequestButton->onClick += Bind(this, [this] { m_Handler->PreLoadAd(); });
    m_ShowButton->onClick += Bind(this, &VideoItem::OnShowClick);
}

void VideoItem::DoInit(AdHandler& handler, ADVideoPanel& panel) {
    // The unit and panel are kept as plain pointers, so both must outlive the cell's use of them.
    // Binding another unit simply overwrites them.
    m_Handler = &handler;
    m_Panel = &panel;
    m_Platform->SetText(handler.adConfig()->adPlatform);
    // Binding a cell already asks for an ad, so rendering the list starts requests without any
    // click.
    handler.PreLoadAd();
}

void VideoItem::OnShowClick() {
    // Showing uses the ad up, so the unit's readiness afterwards would never count one.
    if (m_Handler->ShowAd()) m_Panel->CountVideo(m_Handler->adConfig()->adPlatform);
}

void VideoItem::Update() {
    // A cell can be updated before DoInit has given it a unit.
    if (!m_Handler) return;
    switch (m_Handler->adState()) {
        case AdState::Loading: m_State->SetText("AD Loading"); break;
        case AdState::Failed: m_State->SetText("AD Load Failed"); break;
        // Idle and loaded units both end up here and show whether they are ready. The state is
        // polled at each update, so the text follows it without any event.
        default: m_State->SetText(ToText(m_Handler->isAdReady())); break;
    }
}

}  // namespace Zeb
