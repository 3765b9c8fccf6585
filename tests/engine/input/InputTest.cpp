#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

/// The next frames, each as the letters of what was true in it: pressed, held, released.
std::string Poll(int frames, const auto& pressed, const auto& held, const auto& released) {
    std::string states;
    for (int frame = 0; frame < frames; ++frame) {
        RunFrames();
        states += fmt::format("{}{}{},", pressed() ? "p" : "", held() ? "h" : "", released() ? "r" : "");
    }
    return states;
}

TEST(InputTest, PollingMissesNoStrokeHoweverQuick) {
    for (const bool down : {true, false, true, false, true}) Input::PostPointerButton(down);
    EXPECT_EQ(Poll(4, Input::WasPointerPressed, Input::IsPointerHeld, Input::WasPointerReleased), "phr,phr,ph,h,");

    const auto pollEscape = [](int frames) {
        return Poll(frames, std::bind_front(Input::WasKeyPressed, Key::Escape),
                    std::bind_front(Input::IsKeyHeld, Key::Escape),
                    std::bind_front(Input::WasKeyReleased, Key::Escape));
    };
    for (const bool down : {true, false, true}) Input::PostKey(Key::Escape, down);
    EXPECT_EQ(pollEscape(2), "phr,ph,");

    // Auto-repeat is no new press: holding the back key must not quit the game.
    Input::PostKey(Key::Escape, true);
    EXPECT_EQ(pollEscape(1), "h,");
    Input::PostCancel();
    EXPECT_EQ(pollEscape(1), ",");
}

}  // namespace
}  // namespace Zeb::Testing
