#include "core/toolkit/ShowFPS.h"

#include "engine/Application.h"
#include "engine/system/Clock.h"
#include "engine/widgets/Gui.h"

namespace Zeb {

void ShowFPS::Describe(Fields<ShowFPS>& fields) {
    fields.Add("fpsMeasuringDelta", &ShowFPS::fpsMeasuringDelta);
    fields.Add("TargetFrame", &ShowFPS::TargetFrame);
}

void ShowFPS::Start() {
    Application::SetTargetFrameRate(TargetFrame);
}

void ShowFPS::Update() {
    ++m_FrameCount;
    timePassed += Clock::deltaTime();
    if (timePassed <= fpsMeasuringDelta) return;
    m_FPS = static_cast<float>(std::exchange(m_FrameCount, 0)) / std::exchange(timePassed, 0.0F);
}

void ShowFPS::OnGUI() {
    constexpr GuiStyle ORANGE{.color = {1, 0.5F, 0, 1}, .fontSize = 32};
    Gui::Label({0, 0, 200, 200}, fmt::format("FPS: {:.7g}", m_FPS), ORANGE);
}

}  // namespace Zeb
