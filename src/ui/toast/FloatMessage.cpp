/*
 * Hands a toast to the open toast panel or, if there is none, opens one and passes the text on
 * through the callback.
 */
#include "ui/toast/FloatMessage.h"

#include "ui/panels/UIMgr.h"
#include "ui/toast/FloatMessagePanel.h"

namespace Zeb {
namespace {

void ShowOn(UIKey uiID, std::string text) {
    if (MonoSingleton::isApplicationQuit()) return;
    // Holds its own copy of the text, since OpenPanel may call it after ShowOn has returned.
    const auto handOver = [text = std::move(text)](AbstractPanel* panel) {
        auto* toasts = dynamic_cast<FloatMessagePanel*>(panel);
        if (toasts) toasts->ShowMsg(text);
        return toasts != nullptr;
    };
    // FindPanel may give null; the cast then yields null too, and the panel is opened.
    if (!handOver(UIMgr::S()->FindPanel(uiID))) UIMgr::S()->OpenPanel(uiID, PanelCallback(handOver));
}

}  // namespace

void FloatMessage::ShowMsg(std::string text) {
    ShowOn(EngineUI::FloatMessagePanel, std::move(text));
}

void FloatMessage::ShowLightMsg(std::string text) {
    ShowOn(EngineUI::LightMessagePanel, std::move(text));
}

}  // namespace Zeb
