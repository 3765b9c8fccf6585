#pragma once

#include <memory>
#include <vector>

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/text/Text.h"
#include "ui/lists/IUListItemView.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

class FBPhotoView;
class USimpleListView;
struct FacebookUserInfo;

/// The friends' leaderboard.
class FBRankPanel final : public AbstractPanel {
public:
    static void Describe(Fields<FBRankPanel>& fields);

    /// Whether there are rows to show.
    bool isReady2Show() const { return m_IsReadyShow; }
    void setReady2Show(bool ready);
    /// Told when that changes; a new one replaces the old.
    void RegisterReadyShowListener(Run<bool> callback) { m_ReadyShowCallback = std::move(callback); }

private:
    static constexpr int RANK_LIMIT = 30;

    void OnUIInit() override;
    void OnOpen() override;
    void Redraw();
    void RefreshList();
    void RenderCell(RectTransform* cell, int index);

    Handle<Button> m_LoginButton;
    Handle<USimpleListView> m_ListView;
    Handle<Button> m_CloseButton;
    /// Shared with the players list, so that a row outlives a rebuild of the list that the panel did not hear of.
    std::vector<std::shared_ptr<FacebookUserInfo>> m_DataArray;
    bool m_IsReadyShow = false;
    Run<bool> m_ReadyShowCallback;
};

/// One player's row of the leaderboard. The first three places wear a crown in place of their number.
class FBRankCell final : public IUListItemView {
public:
    static constexpr int CROWNED_PLACES = 3;

    static void Describe(Fields<FBRankCell>& fields);

    void Fill(const FacebookUserInfo& user, int index);

private:
    Handle<Text> m_RankNum;
    Handle<Text> m_NameLabel;
    Handle<Text> m_MaxScore;
    Handle<FBPhotoView> m_Icon;
    Handle<Image> m_SelfBackGround;
    Color m_FirstColor;
    Color m_ScenedColor;
    Handle<Image> m_RankIcon;
    std::vector<Handle<Image>> m_CrownImage;
};

}  // namespace Zeb
