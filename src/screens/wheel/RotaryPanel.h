#pragma once

#include <optional>

#include "engine/tween/Tween.h"
#include "screens/DialogPanel.h"

namespace Zeb {

/// The lucky wheel, spun for a video or for diamonds. The prize is drawn first and the wheel is steered to it. A spin
/// that is cut short, by closing the panel or the game, is paid there and then.
class RotaryPanel final : public DialogPanel {
public:
    /// The seconds of a spin.
    static constexpr float S_F = 8;
    static constexpr int MIN_TURN_NUM = 8;
    /// Never drawn.
    static constexpr int MAX_TURN_NUM = 13;

    static void Describe(Fields<RotaryPanel>& fields);

private:
    struct Spin {
        int sector = 0;
        bool byVideo = false;
    };

    void OnUIInit() override;
    void OnOpen() override;
    void OnClose() override;
    void OnApplicationQuit() override { PaySpin(); }

    void ShowRotaryInfo();
    void OnRewardClick();
    void OnBuyClick();
    void RotaryAnim(bool byVideo);
    void FinishSpin();
    void PaySpin();

    Handle<RectTransform> rotaryRectT;
    Handle<Button> m_WatchAd;
    Handle<Button> m_BuyRotary;
    Handle<Button> m_CloseBtn;
    Handle<Text> m_GoldsText;
    Handle<Text> m_CutSpeedText;
    Handle<Text> m_DiamondsText;
    Handle<Text> m_CutPriceText;
    Handle<Text> m_GoldText;
    Handle<Text> m_DiamondText;
    Handle<Text> m_RotaryTimesText;
    /// The spin that has yet to be paid.
    std::optional<Spin> m_Spin;
    Tween m_Turning;
};

}  // namespace Zeb
