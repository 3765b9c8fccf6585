#pragma once

#include <gmock/gmock.h>

#include "engine/render/Screen.h"
#include "engine/scene/Template.h"
#include "engine/widgets/RectTransform.h"
#include "support/Touch.h"

namespace Zeb::Testing {

/// A canvas in front of an orthographic camera, as the game has it. A layout unit is a pixel until the screen is
/// resized.
class WidgetFixture : public testing::Test {
protected:
    /// `children` is the inside of a JSON list of widgets.
    void Build(std::string_view children) {
        const Json description = Json::Parse(R"({"layer": 5, "children": [
            {"name": "Eye", "position": [30, 40, 0], "components": {"Camera": {
                "orthographic": true, "orthographicSize": 6.4, "layers": [5], "clear": "Color", "background": "#000000"}}},
            {"name": "Canvas", "rect": {}, "components": {"Canvas": {"camera": "Eye"}, "GraphicRaycaster": {}},
             "children": [)" + std::string(children) +
                                             "]}]}");
        m_Canvas = Instantiate(Template("Test", description, nullptr)).Find("Canvas");
        RunFrames();
    }

    SceneObject& At(std::string_view path) const { return *Handle(m_Canvas->Find(path)); }
    template <class T>
    T& Get(std::string_view path) const {
        return *Handle(At(path).GetComponent<T>());
    }

    void TearDown() override { EXPECT_THAT(m_Log.errors(), testing::IsEmpty()); }

    LogCapture m_Log;
    Handle<SceneObject> m_Canvas;
};

MATCHER_P(IsNearRect, wanted, "") {
    *result_listener << fmt::format("it is {} {} {} {}", arg.x, arg.y, arg.width, arg.height);
    return glm::distance(arg.min(), wanted.min()) < 0.05F && glm::distance(arg.max(), wanted.max()) < 0.05F;
}

}  // namespace Zeb::Testing
