/*
 * Ties a shop row to one controller at a time and keeps the two in step. BindTo subscribes
 * UpdateUI to three of the controller's events and looks up the updater by class name. After that
 * an event, or the check that Update makes each frame, leads through UpdateUI to the subclass's
 * Draw. A click runs the other way, from the button to the controller.
 */
#include "gameplay/shop/ShopButton.h"

#include "engine/render/Material.h"
#include "engine/tween/Tweens.h"
#include "gameplay/shop/ButtonUpdater.h"
#include "resources/audio/SoundControl.h"
#include "ui/panels/AbstractPanel.h"
#include "ui/tween/TweenHelper.h"

namespace Zeb {

void ShopButton::Describe(Fields<ShopButton>& fields) {
    fields.Add("m_CenterImage", &ShopButton::m_CenterImage);
    fields.Add("m_ActionButton", &ShopButton::m_ActionButton);
    fields.Add("m_ButtonBg", &ShopButton::m_ButtonBg);
}

AbstractPanel* ShopButton::holderPanel() const {
    return m_HolderPanel;
}

void ShopButton::Awake() {
    m_ActionButton->onClick += Bind(this, &ShopButton::OnActionButtonClick);
}

bool ShopButton::BindTo(AbstractPanel* panel, ShopHandler* handler, std::string_view updaterClassName) {
    if (handler == m_Handler) return false;
    const Run<> redraw = Bind(this, &ShopButton::UpdateUI);
    for (const auto event : {&ShopHandler::On_ActionStateUpdateEvent, &ShopHandler::On_PriceUpdateEvent,
                             &ShopHandler::On_ValueUpdateEvent}) {
        // The old controller is dropped while m_Handler still names it, which is why the new one
        // is stored only after the loop. Without this step a recycled row would still be redrawn
        // by its former controller.
        if (m_Handler) (*m_Handler).*event -= redraw;
        if (handler) handler->*event += redraw;
    }
    m_HolderPanel = panel;
    m_Handler = handler;
    m_Updeter = ButtonUpdater::GetUpdater(updaterClassName);
    return true;
}

void ShopButton::UpdateUI() {
    if (!m_Handler || !m_Updeter) return;
    Draw(*m_Updeter);
    m_IsActionAble = m_Handler->isActionAble();
}

void ShopButton::Update() {
    // Nothing announces that a price has come within reach, or has left it.
    if (m_Handler && (m_Handler->isActionAble() != m_IsActionAble || IsOutdated())) UpdateUI();
}

void ShopButton::SetColor(bool isGray) {
    for (Image* picture : {m_CenterImage.get(), m_ActionButton->image(), icon(), m_ButtonBg.get()}) {
        // Not in Awake: the rows of a hidden tab are drawn before they wake.
        if (!picture->material()) picture->SetMaterial(Material::Create(Shader::Find("UI/ImageGreyShader")));
        picture->material()->SetFloat("_Toggle", isGray ? 1.0F : 0.0F);
    }
}

void ShopButton::OnActionButtonClick() {
    SoundControl::S()->PlayButtonClickSound();
    if (!m_Handler) return;
    m_Handler->ProcessClickAction();
    // A quick second click ends the running animation first, so two never scale the button
    // together.
    m_BgScaleSequence.Kill();
    m_BgScaleSequence = Tweens::NewTimeline();
    TweenHelper::ScaleButtonAnim(m_ActionButton->object(), m_BgScaleSequence);
}

}  // namespace Zeb
