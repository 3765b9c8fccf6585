/*
 * Shows the ranked players held by FacebookSocialAdapter and offers a login. Opening the panel or
 * a login event redraws it, which may ask for fresh scores; the refresh event then rebuilds only
 * the list. Rows are drawn from the panel's own m_DataArray, which the list reaches through
 * RenderCell.
 */
#include "services/social/facebook/FBRankPanel.h"

#include "services/social/facebook/FBPhotoRes.h"
#include "services/social/facebook/FacebookSocialAdapter.h"
#include "ui/lists/USimpleListView.h"

namespace Zeb {

void FBRankPanel::Describe(Fields<FBRankPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_LoginButton", &FBRankPanel::m_LoginButton);
    fields.Add("m_ListView", &FBRankPanel::m_ListView);
    fields.Add("m_CloseButton", &FBRankPanel::m_CloseButton);
}

void FBRankPanel::setReady2Show(bool ready) {
    // The new value is stored before the callback runs, so a listener that asks isReady2Show gets
    // the new answer. Setting the same value again calls nobody.
    if (std::exchange(m_IsReadyShow, ready) != ready && m_ReadyShowCallback) m_ReadyShowCallback(ready);
}

void FBRankPanel::OnUIInit() {
    if (m_LoginButton) m_LoginButton->onClick += Bind(this, [] { FBHelper::S()->Login(); });
    if (m_CloseButton) m_CloseButton->onClick += Bind(this, &FBRankPanel::CloseSelfPanel);
}

void FBRankPanel::OnOpen() {
    RegisterEvent(SDKEventID::OnFBLoginEvent, Bind(this, &FBRankPanel::Redraw));
    RegisterEvent(SDKEventID::OnFBRefreshRankScoreEvent, Bind(this, &FBRankPanel::RefreshList));
    // Set before the first Redraw, which may already give the list rows to draw.
    m_ListView->SetCellRenderer(Bind(this, &FBRankPanel::RenderCell));
    Redraw();
}

void FBRankPanel::Redraw() {
    FacebookSocialAdapter& facebook = *FacebookSocialAdapter::S();
    if (m_LoginButton) m_LoginButton->object().SetActive(!facebook.isPublishLoggedIn());
    // The request does not hold up the drawing: the players known now are shown at once, and the
    // refresh event brings the newer ones.
    if (facebook.isRankDataNeedRefresh()) facebook.RefreshRankScore(RANK_LIMIT);
    RefreshList();
}

void FBRankPanel::RefreshList() {
    const auto& players = FacebookSocialAdapter::S()->allGamerUserInfoList();
    const bool hasRows = !players.empty();
    setReady2Show(hasRows);
    m_ListView->object().SetActive(hasRows);
    // Replaced before SetDataCount, because RenderCell reads its rows from here. With no players
    // the list is hidden and its count is left as it was; RenderCell's range check covers the
    // stale indexes.
    m_DataArray = players;
    if (hasRows) m_ListView->SetDataCount(static_cast<int>(m_DataArray.size()));
}

void FBRankPanel::RenderCell(RectTransform* cell, int index) {
    if (index < 0 || index >= std::ssize(m_DataArray)) return;
    if (auto* row = cell->GetComponent<FBRankCell>()) row->Fill(*m_DataArray[index], index);
}

void FBRankCell::Describe(Fields<FBRankCell>& fields) {
    fields.Add("m_RankNum", &FBRankCell::m_RankNum);
    fields.Add("m_NameLabel", &FBRankCell::m_NameLabel);
    fields.Add("m_MaxScore", &FBRankCell::m_MaxScore);
    fields.Add("m_Icon", &FBRankCell::m_Icon);
    fields.Add("m_SelfBackGround", &FBRankCell::m_SelfBackGround);
    fields.Add("m_FirstColor", &FBRankCell::m_FirstColor);
    fields.Add("m_ScenedColor", &FBRankCell::m_ScenedColor);
    fields.Add("m_RankIcon", &FBRankCell::m_RankIcon);
    fields.Add("m_CrownImage", &FBRankCell::m_CrownImage);
}

void FBRankCell::Fill(const FacebookUserInfo& user, int index) {
    m_SelfBackGround->SetColor(index % 2 == 0 ? m_FirstColor : m_ScenedColor);
    // A place needs a crown image of its own: with only two set, index 2 falls back to the text
    // "No.3".
    const bool crowned = index < CROWNED_PLACES && index < std::ssize(m_CrownImage);
    if (crowned) {
        m_RankIcon->SetSprite(m_CrownImage[index]->sprite());
        m_RankIcon->SetColor(m_CrownImage[index]->color());
    }
    // Crown and number are switched on every fill, so a cell that showed another place before does
    // not keep the wrong one.
    m_RankIcon->object().SetActive(crowned);
    m_RankNum->SetText("No." + std::to_string(index + 1));
    m_RankNum->object().SetActive(!crowned);
    m_NameLabel->SetText(user.userName);
    m_Icon->setUserBase(&user);
    m_MaxScore->SetText(std::to_string(user.gameSocre));
}

}  // namespace Zeb
