/*
 * Ties the home screen together: its buttons open other panels, and its counters and gift follow
 * the player's data. OnUIInit does the lasting setup, such as clicks, pools and the gift's
 * material. OnOpen then fills in the current values, opens the two offers and registers for
 * events, which keep the display up to date from there on. Gold and diamonds are instead read from
 * the player in each Update. The gold, diamond and banner effects are passed on to GoldAnim.
 */
#include "screens/home/HomePanel.h"

#include "core/numbers/StringHelper.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/widgets/animation/LoopingTween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "gameplay/shop/UpgradeTableControl.h"
#include "resources/audio/AudioMgr.h"
#include "resources/audio/SoundControl.h"
#include "resources/pool/GameObjectPoolMgr.h"
#include "screens/home/BoxOffer.h"
#include "screens/home/BuffOffer.h"
#include "screens/home/GoldAnim.h"
#include "tables/game/GuideId.h"
#include "tutorial/GuideMgr.h"
#include "ui/panels/UIMgr.h"
#include "ui/tween/TweenHelper.h"

namespace Zeb {
namespace {

void OpenOnClick(Button& button, UIID panel) {
    // The panel is captured by value, since the click comes long after this function has returned.
    button.onClick += [panel] {
        SoundControl::S()->PlayButtonClickSound();
        UIMgr::S()->OpenPanel(panel);
    };
}

}  // namespace

void HomePanel::Describe(Fields<HomePanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_RebornButton", &HomePanel::m_RebornButton);
    fields.Add("m_SettingButton", &HomePanel::m_SettingButton);
    fields.Add("m_GetRewardButton", &HomePanel::m_GetRewardButton);
    fields.Add("m_GetRewardButtonImage", &HomePanel::m_GetRewardButtonImage);
    fields.Add("m_TurnTableButton", &HomePanel::m_TurnTableButton);
    fields.Add("m_CutAmountSliderImage", &HomePanel::m_CutAmountSliderImage);
    fields.Add("m_CutSliderBG", &HomePanel::m_CutSliderBG);
    fields.Add("m_TableControl", &HomePanel::m_TableControl);
    fields.Add("m_GoldAnim", &HomePanel::m_GoldAnim);
    fields.Add("m_TurnTableCountBG", &HomePanel::m_TurnTableCountBG);
    fields.Add("m_LeftTurnTableCountText", &HomePanel::m_LeftTurnTableCountText);
    fields.Add("m_TurntableAnimation", &HomePanel::m_TurntableAnimation);
    fields.Add("m_GoldCountText", &HomePanel::m_GoldCountText);
    fields.Add("m_DiamondCountText", &HomePanel::m_DiamondCountText);
    fields.Add("m_RebornCountText", &HomePanel::m_RebornCountText);
    fields.Add("m_GoldTextPre", &HomePanel::m_GoldTextPre);
    fields.Add("m_DiamondImagePre", &HomePanel::m_DiamondImagePre);
    fields.Add("m_GoldImagePre", &HomePanel::m_GoldImagePre);
    fields.Add("m_FloatAddGoldText", &HomePanel::m_FloatAddGoldText);
}

void HomePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    AudioMgr::S()->SetEnabled(true);
    SoundControl::S()->PlayBGM();

    OpenOnClick(*m_RebornButton, UIID::RebornPanel);
    OpenOnClick(*m_SettingButton, UIID::SettingPanel);
    OpenOnClick(*m_TurnTableButton, UIID::RotaryPanel);
    m_GetRewardButton->onClick += Bind(this, &HomePanel::OnGetRewardButtonClick);
    m_TableControl->Init(this);
    // The gift gets a material of its own, so greying it leaves other images alone. It must be in
    // place before OnOpen, which sets the shader's switch through OnUpdateCutCountReward.
    m_GetRewardButtonImage->SetMaterial(Material::Create(Shader::Find("UI/ImageGreyShader")));
    AddPools();
}

void HomePanel::AddPools() const {
    constexpr int TEXTS_KEPT = 10, OTHERS_KEPT = 6;
    GameObjectPoolGroup& pools = GameObjectPoolMgr::S()->group();
    // GoldAnim asks for its flyers by these names, so each pool it launches from has to be added
    // here with the matching prefab.
    pools.AddPool(GoldAnim::GOLD_TEXT_POOL, m_GoldTextPre.get(), TEXTS_KEPT, 1);
    pools.AddPool(GoldAnim::DIAMOND_POOL, m_DiamondImagePre.get(), OTHERS_KEPT, 1);
    pools.AddPool(GoldAnim::GOLD_IMAGE_POOL, m_GoldImagePre.get(), OTHERS_KEPT, 1);
    pools.AddPool(GoldAnim::ADD_GOLD_TEXT_POOL, m_FloatAddGoldText.get(), OTHERS_KEPT, 1);
}

void HomePanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    // Events tell only of later changes, so the current values are written by hand first.
    OnUpdateCutCount();
    OnUpdateCutCountReward();
    OnRebornCountUpdate();
    OnRefreshLeftTurntableText();

    m_WelcomeBack.DoCheck();
    GetComponent<BuffOffer>()->Open(*this);
    GetComponent<BoxOffer>()->Open(*this);
    // Must come before the tutorial's hiding below, which works by sending events that this panel
    // itself receives.
    RegisterEvents();
    if (PlayerInfoMgr::data()->GetIsNewPlayer()) SendEvent(EventID::OnFirstStart);
    HideWhatTheTutorialBrings();
    // Fills the gold and diamond texts at once, without waiting for the next frame.
    Update();
}

void HomePanel::RegisterEvents() {
    RegisterEvent(EventID::RefreshCutCount, Bind(this, &HomePanel::OnUpdateCutCount));
    RegisterEvent(EventID::Reborn, Bind(this, &HomePanel::OnRebornCountUpdate));
    RegisterEvent(EventID::GetCutCountReward, Bind(this, &HomePanel::OnUpdateCutCountReward));
    RegisterEvent(EngineEventID::OnApplicationPauseChange, Bind(this, &HomePanel::OnApplicationPauseEvent));
    RegisterEvent(EventID::GoldFly, Bind(this, &HomePanel::OnGoldFly));
    RegisterEvent(EventID::DiamondFly, Bind(m_GoldAnim.get(), &GoldAnim::FlyDiamond));
    RegisterEvent(EventID::RefreshTurnCount, Bind(this, &HomePanel::OnRefreshLeftTurntableText));
    RegisterEvent(EventID::ShowFloatAddGold, Bind(this, &HomePanel::OnShowFloatAddGold));
    RegisterEvent(EventID::OnHideHomePaneADUI, Bind(this, &HomePanel::OnHideADUI));
    RegisterEvent(EventID::OnHideHomePanelSliderUI, Bind(this, &HomePanel::OnHideSliderUI));
}

// With FIRST_CUTS unfinished, both the buttons and the cut slider are hidden; with only
// FIRST_UPGRADE unfinished, just the buttons. Nothing is shown again here: that takes the same
// events with false.
void HomePanel::HideWhatTheTutorialBrings() const {
    if (!GuideMgr::IsGuideFinish(GuideId::FIRST_CUTS)) {
        SendEvent(EventID::OnHideHomePaneADUI, true);
        SendEvent(EventID::OnHideHomePanelSliderUI, true);
    }
    if (!GuideMgr::IsGuideFinish(GuideId::FIRST_UPGRADE)) SendEvent(EventID::OnHideHomePaneADUI, true);
}

void HomePanel::Update() {
    const PlayerInfo& player = *PlayerInfoMgr::data();
    // Formatting a big number each frame would be wasteful, so the text is rebuilt only when the
    // amount differs from the one last shown.
    if (m_ShownGold != player.GetGoldCount()) {
        m_ShownGold = player.GetGoldCount();
        m_GoldCountText->SetText(StringHelper::FormatBigMoney(*m_ShownGold));
    }
    m_DiamondCountText->SetText(std::to_string(player.GetDiamondCount()));
}

void HomePanel::OnGetRewardButtonClick() {
    SoundControl::S()->PlayButtonClickSound();
    // The level goes up before the panel opens, so what the panel reads from the player is already
    // the new level. The button can be pressed only while OnUpdateCutCountReward finds a reward.
    PlayerInfoMgr::data()->AddLevel(1, 1);
    UIMgr::S()->OpenPanel(UIID::LevelUpPanel);
}

void HomePanel::OnUpdateCutCount() {
    const PlayerInfo& player = *PlayerInfoMgr::data();
    // At least 1, so that a target of 0 does not divide by zero. With 30 cuts out of 120 the bar
    // is filled to 0.25.
    const auto target = static_cast<float>(std::max(player.GetLevelUpCutCount(), 1));
    m_CutAmountSliderImage->SetFillAmount(static_cast<float>(player.GetCutCount()) / target);
}

void HomePanel::OnUpdateCutCountReward() {
    const bool available = PlayerInfoMgr::data()->GetCutCountReward();
    m_GetRewardButton->SetInteractable(available);
    // The grey shader's switch: a gift still to be earned is grey, one to take in its colours.
    m_GetRewardButtonImage->material()->SetFloat("_Toggle", available ? 0.0F : 1.0F);
    SceneObject& gift = m_GetRewardButtonImage->object();
    if (!available) {
        // A killed sequence leaves the gift tilted or stretched wherever it was, so rotation and
        // scale are put back by hand.
        m_RewardBoxSequence.Kill();
        m_RewardBoxShakeSequence.Kill();
        gift.transform().SetLocalRotation(NO_ROTATION);
        gift.transform().SetLocalScale(Vec3(1));
    } else if (!m_RewardBoxSequence.isAlive()) {
        m_RewardBoxSequence = TweenHelper::RotateAnim(gift, m_RewardBoxSequence);
        m_RewardBoxShakeSequence = TweenHelper::ScaleShakeAnim(gift, m_RewardBoxShakeSequence);
    }
}

void HomePanel::OnRebornCountUpdate() {
    m_RebornCountText->SetText(std::to_string(PlayerInfoMgr::data()->m_ReBornCount));
}

void HomePanel::OnRefreshLeftTurntableText() {
    const int spins = PlayerInfoMgr::data()->GetRotaryTimes();
    // The badge is hidden at zero, so its text is left as it was.
    m_TurnTableCountBG->SetActive(spins > 0);
    if (spins <= 0) {
        m_TurntableAnimation->Pause();
        return;
    }
    // Pausing leaves the wheel at some angle, so it is straightened before it turns again.
    m_TurntableAnimation->transform().SetLocalRotation(NO_ROTATION);
    m_TurntableAnimation->Play();
    m_LeftTurnTableCountText->SetText(std::to_string(spins));
}

void HomePanel::OnApplicationPauseEvent(int, const EventArgs& args) {
    // Both directions come through this one event: true as the game goes to the background, false
    // as it returns.
    if (args.empty()) return;
    if (args.Get<bool>(0)) {
        // The game is about to be saved, and may never come back.
        m_GoldAnim->CreditAllNow();
        PlayerInfoMgr::data()->ResetLeaveTime();
    } else {
        m_WelcomeBack.OnResume();
    }
}

void HomePanel::OnGoldFly(int, const EventArgs& args) {
    // The gold is credited by GoldAnim, so the sender must not have added it to the player
    // already; otherwise it would count twice. Diamonds differ: they are credited before their
    // event.
    if (!args.empty()) m_GoldAnim->FlyGold(args.Get<BigInteger>(0));
}

void HomePanel::OnShowFloatAddGold(int, const EventArgs& args) {
    // Takes two arguments, the message and whether the cut was a normal one; an event with fewer
    // is ignored.
    if (args.size() >= 2) m_GoldAnim->ShowFloatAddGoldTextMessage(args.Get<std::string>(0), args.Get<bool>(1));
}

void HomePanel::OnHideADUI(int, const EventArgs& args) {
    if (args.empty()) return;
    // The argument says whether to hide, so it is turned round for SetActive: true takes the
    // reborn and turntable buttons away, false brings them back.
    m_RebornButton->object().SetActive(!args.Get<bool>(0));
    m_TurnTableButton->object().SetActive(!args.Get<bool>(0));
}

void HomePanel::OnHideSliderUI(int, const EventArgs& args) {
    // Hides the slider with its background object, not the fill image alone. The fill goes on
    // being updated by OnUpdateCutCount meanwhile, so it is right when the slider returns.
    if (!args.empty()) m_CutSliderBG->SetActive(!args.Get<bool>(0));
}

}  // namespace Zeb
