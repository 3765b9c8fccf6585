#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "screens/DialogPanel.h"

namespace Zeb {

struct TDWeaponFurit;

/// Shows what the player has won; whoever opens it does the paying. It takes either the table row of a fruit or a
/// weapon, or the name of a picture and what to say below it: a text, an int or a `BigInteger`.
class GetRewardPanel final : public DialogPanel {
public:
    static constexpr std::string_view GOLD = "GoldsGet";
    static constexpr std::string_view DIAMONDS = "DiamondsGet";

    static void Describe(Fields<GetRewardPanel>& fields);
    static void Open(std::string_view rewardName, std::string rewardData);

private:
    void OnUIInit() override;
    void OnPanelOpen(const EventArgs& args) override;

    void ShowGetFruit(const TDWeaponFurit& item);
    void ShowGetReward(const std::string& rewardName, const EventArgs& args);
    void ShowPicture(std::string_view spriteName);

    Handle<Button> m_CloseButton;
    /// Holds the reward's internal name, and is hidden; the player reads `m_HeadingText`.
    Handle<Text> m_RewardText;
    Handle<Text> m_HeadingText;
    Handle<Image> m_RewardImage;
    Handle<Text> m_DescribeText;
    Handle<RectTransform> m_TwinkleRectT;
    Tween m_Twinkle;
};

}  // namespace Zeb
