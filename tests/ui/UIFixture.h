#pragma once

#include <gmock/gmock.h>

#include "support/Panels.h"
#include "support/Touch.h"

namespace Zeb::Testing {

/// Widgets on the game's own UI root. A layout unit is a pixel until the screen is resized.
class UIFixture : public testing::Test {
protected:
    UIFixture() { StartPanels(); }

    /// `children` is the inside of a JSON list of widgets. They replace those of an earlier call.
    void Build(std::string_view children);

    SceneObject& At(std::string_view path) const { return *Handle(m_Root->Find(path)); }
    template <class T>
    T& Get(std::string_view path) const {
        return *Handle(At(path).GetComponent<T>());
    }
    Vec2 PositionOf(std::string_view path) const { return At(path).transform().localPosition(); }

    /// A test that expects errors clears the log.
    void TearDown() override { EXPECT_THAT(log.errors(), testing::IsEmpty()); }

    LogCapture log;
    UIMgr& ui = *UIMgr::S();

private:
    Handle<SceneObject> m_Root;
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << fmt::format("it is {} {}", arg.x, arg.y);
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.02F;
}

}  // namespace Zeb::Testing
