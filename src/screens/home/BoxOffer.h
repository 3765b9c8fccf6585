#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "gameplay/player/PlayerInfo.h"

namespace Zeb {

namespace Engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace Engine
class AbstractPage;
class EventArgs;

/// Offers what a cut box held, for a video and for a short while, which goes on in the next run.
class BoxOffer final : public Component {
public:
    static void Describe(Fields<BoxOffer>& fields);

    /// Restores the saved offer and listens for boxes, as the home panel opens.
    void Open(AbstractPage& panel);

private:
    void Awake() override;

    void OnOpenBoxes(int key, const EventArgs& args);
    void OnSetBoxesInfo() const;
    void ShowBoxesReward();
    void ShowPicture();
    Tween PlayEntrance();
    void ResetShowmBoxesReward();
    void EndOffer();
    void OnBoxesClick();
    void GetBoxesReward(const BoxesInfo& prize);

    Handle<SceneObject> m_BoxesReward;
    Handle<Button> m_BoxesButton;
    Handle<Image> m_BoxesImage;
    Handle<Image> m_BoxesTimeSlider;
    Handle<Transform> m_BoxesTwinkle;
    Handle<CanvasGroup> canvasGroup;

    Handle<AbstractPage> m_Panel;
    /// What is on offer, and for how much longer.
    BoxesInfo m_Offer;
    std::vector<Tween> m_OfferTweens;
};

}  // namespace Zeb
