#pragma once

#include <vector>

#include "screens/home/BuffCountDown.h"

namespace Zeb {

namespace Engine {
class Button;
}

/// Offers a buff for a video every half minute or so, and keeps the running buffs, also from one run to the next.
class BuffOffer final : public Component {
public:
    static void Describe(Fields<BuffOffer>& fields);

    /// Restores the saved buffs and begins the offers, as the home panel opens.
    void Open(AbstractPage& panel);
    /// Starts a buff, or restarts it if it is running.
    void ShowBuffCountDown(BuffType type, int seconds);

private:
    /// The range of the pause between offers, the upper end excluded.
    static constexpr int BUFF_PIONEER = 30, BUFF_LATEST = 40;
    static constexpr float SHOW_BUFF_TIME = 8;

    void Awake() override;

    void CheckBuff();
    void OnSetBuffInfo() const;
    void CreateBuff();
    void ShowBuffReward();
    void ResetShowBuffReward();
    void OnBuffRewardClick();
    void GetBuffResult(BuffType type);

    Handle<SceneObject> m_BuffReward;
    Handle<Image> m_TimeSlider;
    Handle<Image> m_Twinkle;
    Handle<Image> m_BuffImage;
    Handle<Button> m_BuffButton;
    std::vector<Handle<BuffCountDown>> m_CountDownList;

    Handle<AbstractPage> m_Panel;
    int m_PopBuffTimerID = -1;
    BuffType m_BuffType = BuffType::AutoSpeedBuff;
    std::vector<Tween> m_OfferTweens;
};

/// Rocks the glow behind an offer to and fro, from rest.
Tween RockGlow(Transform& glow);

}  // namespace Zeb
