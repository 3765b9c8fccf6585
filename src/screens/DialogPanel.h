#pragma once

#include <string_view>

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/text/Text.h"
#include "ui/panels/AbstractAnimPanel.h"

namespace Zeb {

/// A panel that takes one answer for each opening. From the moment it starts to leave, its buttons and videos lead to
/// nothing, so a handler that pays and leaves cannot pay twice.
class DialogPanel : public AbstractAnimPanel {
protected:
    /// Makes `handler` the one thing that the button does.
    void OnClick(Button& button, Run<> handler);
    /// Shows a rewarded video as `OfferVideo` does, and says whether there was one.
    bool WatchVideo(std::string_view tag, std::string_view refusal, Run<> onReward, const Run<>& onRefused = {});
    /// The answer given for the player if the game quits while the panel waits for one, so that a prize already
    /// earned is not lost with it.
    void AnswerOnQuit(Run<> answer);

    /// The button sound, the way out, and then the panel closes. `CloseSelfPanel` leaves at once.
    void Dismiss();
    static void PlayClick();
    /// Gives a button its colour, such as "Blue", or grey while it cannot act.
    void Paint(Button& button, std::string_view color, bool canAct);

    void OnPanelOpen(const EventArgs& args) override;
    void OnClose() override { m_IsLeaving = false; }

private:
    void OnPanelHideComplete() final;
    void OnApplicationQuit() override { m_AnswerOnQuit(); }
    Run<> UntilAnswered(Run<> action);

    bool m_IsLeaving = false;
    Run<> m_AnswerOnQuit;
};

}  // namespace Zeb
