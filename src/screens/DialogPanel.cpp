/*
 * Wraps each button, video and quit answer in one check that the panel is open and not leaving.
 * Dismiss raises the leaving flag, and closing or reopening clears it.
 */
#include "screens/DialogPanel.h"

#include "ads/display/VideoOffer.h"
#include "resources/audio/SoundControl.h"

namespace Zeb {

void DialogPanel::OnClick(Button& button, Run<> handler) {
    button.onClick = UntilAnswered(std::move(handler));
}

bool DialogPanel::WatchVideo(std::string_view tag, std::string_view refusal, Run<> onReward, const Run<>& onRefused) {
    return OfferVideo(tag, refusal, UntilAnswered(std::move(onReward)), onRefused);
}

void DialogPanel::AnswerOnQuit(Run<> answer) {
    m_AnswerOnQuit = UntilAnswered(std::move(answer));
}

// The check runs when the action is called, not when it is wrapped. Running an action does not
// itself end the wait: until it dismisses or closes the panel, another press runs it again.
Run<> DialogPanel::UntilAnswered(Run<> action) {
    return Bind(this, [this, action = std::move(action)] {
        if (hasOpen() && !m_IsLeaving) action();
    });
}

void DialogPanel::Dismiss() {
    PlayClick();
    // Set before the animation starts, so presses during it do nothing.
    m_IsLeaving = true;
    HideSelfWithAnim();
}

void DialogPanel::PlayClick() {
    SoundControl::S()->PlayButtonClickSound();
}

void DialogPanel::Paint(Button& button, std::string_view color, bool canAct) {
    // "Blue" gives "ButtonBlue", or "ButtonGray" when it cannot act.
    button.image()->SetSprite(FindSprite("Button" + std::string(canAct ? color : "Gray")));
}

void DialogPanel::OnPanelOpen(const EventArgs&) {
    // Asked for anew on its way out, it comes back rather than take the new offer with it.
    if (std::exchange(m_IsLeaving, false)) AbstractAnimPanel::OnOpen();
}

void DialogPanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseSelfPanel();
}

}  // namespace Zeb
