#pragma once

#include <optional>

#include "core/numbers/BigInteger.h"
#include "engine/tween/Tween.h"
#include "screens/home/WelcomeBack.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Zeb {

namespace Engine {
class Button;
class Image;
class LoopingTween;
class Text;
}  // namespace Engine
class GoldAnim;
class UpgradeTableControl;

/// The screen that lies over the cutting scene for the whole game: counters, level progress, the way to every other
/// screen, and the shop. BuffOffer and BoxOffer, on the same object, run the two video offers.
class HomePanel final : public AbstractAnimPanel {
public:
    static void Describe(Fields<HomePanel>& fields);

private:
    void OnUIInit() override;
    void OnOpen() override;
    void Update() override;

    void AddPools() const;
    void RegisterEvents();
    void HideWhatTheTutorialBrings() const;

    void OnGetRewardButtonClick();
    void OnUpdateCutCount();
    void OnUpdateCutCountReward();
    void OnRebornCountUpdate();
    void OnRefreshLeftTurntableText();
    void OnApplicationPauseEvent(int key, const EventArgs& args);
    void OnGoldFly(int key, const EventArgs& args);
    void OnShowFloatAddGold(int key, const EventArgs& args);
    void OnHideADUI(int key, const EventArgs& args);
    void OnHideSliderUI(int key, const EventArgs& args);

    Handle<Button> m_RebornButton;
    Handle<Button> m_SettingButton;
    Handle<Button> m_GetRewardButton;
    Handle<Image> m_GetRewardButtonImage;
    Handle<Button> m_TurnTableButton;
    Handle<Image> m_CutAmountSliderImage;
    Handle<SceneObject> m_CutSliderBG;
    Handle<UpgradeTableControl> m_TableControl;
    Handle<GoldAnim> m_GoldAnim;
    Handle<SceneObject> m_TurnTableCountBG;
    Handle<Text> m_LeftTurnTableCountText;
    Handle<LoopingTween> m_TurntableAnimation;
    Handle<Text> m_GoldCountText;
    Handle<Text> m_DiamondCountText;
    Handle<Text> m_RebornCountText;
    Handle<SceneObject> m_GoldTextPre;
    Handle<SceneObject> m_DiamondImagePre;
    Handle<SceneObject> m_GoldImagePre;
    Handle<SceneObject> m_FloatAddGoldText;

    Timeline m_RewardBoxSequence;
    Timeline m_RewardBoxShakeSequence;
    /// What the gold counter says, so that it is formatted only when it changes.
    std::optional<BigInteger> m_ShownGold;
    WelcomeBack m_WelcomeBack;
};

}  // namespace Zeb
