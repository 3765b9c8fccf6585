/*
 * Fills one panel from two kinds of request, told apart by the number of arguments: a table row
 * alone, or a reward name with its amount or text. Both set the same widgets and finish with the
 * picture. The glow behind it is started once and then left turning.
 */
#include "screens/rewards/GetRewardPanel.h"

#include "core/numbers/StringHelper.h"
#include "engine/system/EngineLog.h"
#include "engine/tween/Tweens.h"
#include "tables/game/TDWeaponFuritTable.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

// Each round adds this turn to the last, so z goes 200, 400, 600 at two seconds a round, without
// jumping back.
constexpr Vec3 GLOW_TURN{0, 0, 200};
constexpr float GLOW_SECONDS = 2;

}  // namespace

void GetRewardPanel::Describe(Fields<GetRewardPanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_CloseButton", &GetRewardPanel::m_CloseButton);
    fields.Add("m_RewardText", &GetRewardPanel::m_RewardText);
    fields.Add("m_HeadingText", &GetRewardPanel::m_HeadingText);
    fields.Add("m_RewardImage", &GetRewardPanel::m_RewardImage);
    fields.Add("m_DescribeText", &GetRewardPanel::m_DescribeText);
    fields.Add("m_TwinkleRectT", &GetRewardPanel::m_TwinkleRectT);
}

// Packs two arguments, which leads OnPanelOpen to ShowGetReward and there to the plain text case.
void GetRewardPanel::Open(std::string_view rewardName, std::string rewardData) {
    UIMgr::S()->OpenPanel(UIID::GetRewardPanel, EventArgs::Of(rewardName, std::move(rewardData)));
}

void GetRewardPanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*m_CloseButton, Bind(this, &GetRewardPanel::Dismiss));
}

void GetRewardPanel::OnPanelOpen(const EventArgs& args) {
    DialogPanel::OnPanelOpen(args);
    if (args.size() == 1) {
        ShowGetFruit(*args.Get<TDWeaponFuritTable::RowPtr>(0));
    } else if (args.size() == 2) {
        ShowGetReward(args.Get<std::string>(0), args);
    } else {
        // Any other count changes no text or picture, though the panel stays open and the glow
        // still starts.
        EngineLog::Error("错误的奖励信息！！！");
    }
    // A panel opened again keeps its running glow; a second tween would turn the same object as
    // well.
    if (m_Twinkle.isAlive()) return;
    m_Twinkle =
        Tweens::RotateLocal(*m_TwinkleRectT, GLOW_TURN, GLOW_SECONDS).Eased(Ease::Linear).Forever(Looping::Incremental);
}

// The description is emptied, so that text from an earlier reward does not remain under the fruit.
void GetRewardPanel::ShowGetFruit(const TDWeaponFurit& item) {
    m_RewardText->SetText(item.prefabName);
    m_HeadingText->SetText(item.Title());
    m_DescribeText->SetText({});
    ShowPicture(TDLanguageTable::Get(item.getUiName));
}

// The second argument is tried as a BigInteger, then as an int, and otherwise read as text, so a
// caller's type decides the display. A BigInteger of 1500 shows all its digits below and its short
// form before the heading; 999 leaves the heading alone.
void GetRewardPanel::ShowGetReward(const std::string& rewardName, const EventArgs& args) {
    std::string heading;
    TDLanguageTable::TryGet(rewardName + "Heading", heading);
    if (const auto* amount = args.Find<BigInteger>(1)) {
        m_DescribeText->SetText(amount->ToString());
        // A long row of digits cannot be taken in at a glance.
        if (*amount >= StringHelper::THOUSAND) heading = StringHelper::FormatBigMoney(*amount) + " " + heading;
    } else if (const int* count = args.Find<int>(1)) {
        m_DescribeText->SetText(std::to_string(*count));
    } else {
        m_DescribeText->SetText(args.Get<std::string>(1));
    }
    m_RewardText->SetText(rewardName);
    m_HeadingText->SetText(heading);
    ShowPicture(rewardName);
}

void GetRewardPanel::ShowPicture(std::string_view spriteName) {
    m_RewardImage->SetSprite(FindSprite(spriteName));
    // Has to follow SetSprite, because the size is taken from the sprite now set.
    m_RewardImage->SetNativeSize();
}

}  // namespace Zeb
