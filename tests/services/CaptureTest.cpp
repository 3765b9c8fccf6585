/*
 * Runs captures of the screen and of a camera to their end and checks the callback's answer, the
 * file on disk and the events sent on the way. A capture is a task that needs frames, so Run
 * starts it on the UI camera and lets frames pass until it is done. The camera clears to a known
 * colour, which gives the pictures pixels that can be checked. Files stay between the captures of
 * a test, which lets it tell an overwritten file from a new one.
 */
#include <gmock/gmock.h>

#include "core/events/EventSystem.h"
#include "core/text/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/Images.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/system/Files.h"
#include "services/toolkit/CaptureHelper.h"
#include "support/Panels.h"
#include "ui/panels/UIRoot.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

// Sets up the panels and notes the capture events in m_Steps in the order in which they arrive.
class CaptureTest : public testing::Test {
protected:
    CaptureTest() {
        StartPanels();
        camera.SetClear(CameraClear::Color);
        camera.SetBackground(*Color::Parse("#FF5A4E"));
        EventSystem::S()->Register(EngineEventID::OnShareCaptureBegin, [this] { m_Steps.push_back("begin"); });
        EventSystem::S()->Register(EngineEventID::OnShareCaptureEnd, [this] {
            // Looks for the file at the moment of the event. The tests expect plain "end", which
            // means that the event is sent before the file is written, so a listener cannot count
            // on finding it. The path is that of the prefix "card", whichever capture sent the
            // event.
            m_Steps.push_back(std::filesystem::exists(CaptureHelper::GetTextureSavePath("card")) ? "end, written"
                                                                                                 : "end");
        });
    }

    /// Runs a capture to its end.
    static void Run(Task task) {
        const TaskHandle running = UIMgr::S()->uiCamera().StartTask(std::move(task));
        // A failed assertion leaves only this helper; the test that called it goes on with its
        // next line.
        ASSERT_TRUE(RunUntil([&] { return running.isDone(); }, 1));
    }

    Camera& camera = UIMgr::S()->uiCamera();
    std::vector<std::string> m_Steps;
    LogCapture m_Log;
};

TEST_F(CaptureTest, ARectangleOfTheScreenIsWrittenAsAJpgUnderItsPrefix) {
    std::vector<std::string> results;
    const auto callback = [&](bool success, const std::optional<std::string>& path) {
        results.push_back(Format("{0} {1}", success ? "true" : "false", path.value_or("none")));
    };
    // The numbers are x, y, width and height. Called directly, this sends the end event without a
    // begin; the begin in the next test comes with CaptureAsUITransform.
    Run(CaptureHelper::CaptureScreenTexture("card", 10, 20, 120, 60, callback, true));
    const std::string path = CaptureHelper::GetTextureSavePath("card");
    EXPECT_THAT(m_Steps, ElementsAre("end"));
    EXPECT_THAT(results, ElementsAre("true " + path));
    EXPECT_TRUE(path.starts_with(CaptureHelper::persistentDataPath4Capture()));
    EXPECT_TRUE(path.ends_with(".jpg"));

    const auto jpg = Images::Decode(AsBytes(*Files::Read(path)));
    ASSERT_TRUE(jpg);
    EXPECT_EQ(jpg->width, 120);
    EXPECT_EQ(jpg->height, 60);
    // The point (60, 30) is the middle of the 120 by 60 picture. JPG is lossy, so a channel may
    // differ from the background by up to 8.
    EXPECT_NEAR(static_cast<int>(Images::PixelAt(*jpg, 60, 30).r), 0xFF, 8);
    EXPECT_NEAR(static_cast<int>(Images::PixelAt(*jpg, 60, 30).g), 0x5A, 8);

    // The same prefix writes the same file; a rectangle off the screen fails without one.
    Run(CaptureHelper::CaptureScreenTexture("card", 0, 0, 5, 5, callback, false));
    // A width of 5000 does not fit the screen. The callback still runs, with false and no path, so
    // a caller waiting for it is not left hanging, and one error is logged.
    Run(CaptureHelper::CaptureScreenTexture("wide", 0, 0, 5000, 5, callback, false));
    EXPECT_THAT(results, ElementsAre("true " + path, "true " + path, "false none"));
    // A width of 5 instead of 120 proves that the second capture replaced the first file.
    EXPECT_EQ(Images::Decode(AsBytes(*Files::Read(path)))->width, 5);
    EXPECT_FALSE(std::filesystem::exists(CaptureHelper::GetTextureSavePath("wide")));
    EXPECT_EQ(m_Log.errors().size(), 1U);
}

TEST_F(CaptureTest, TwoUINodesMarkTheRectangleAndTheEventsSurroundTheReading) {
    const auto corner = [this](std::string name, Vec2 screenPoint) -> const Transform* {
        SceneObject& mark = SceneObject::Create(std::move(name), &UIMgr::S()->uiRoot()->panelRoot()->object());
        // The point is turned into a world position with the camera that takes the capture, so
        // converting it back gives the same screen point.
        mark.transform().SetPosition(camera.ScreenToWorldPoint({screenPoint, 0}));
        return &mark.transform();
    };
    bool success = false;
    Run(CaptureHelper::CaptureAsUITransform(
        "card", corner("From", {100, 200}), corner("To", {400, 350}),
        [&](bool done, const std::optional<std::string>&) { success = done; }, true));
    EXPECT_TRUE(success);
    EXPECT_THAT(m_Steps, ElementsAre("begin", "end"));
    const auto jpg = Images::Decode(AsBytes(*Files::Read(CaptureHelper::GetTextureSavePath("card"))));
    ASSERT_TRUE(jpg);
    // 400 - 100 = 300 wide and 350 - 200 = 150 high.
    EXPECT_EQ(jpg->width, 300);
    EXPECT_EQ(jpg->height, 150);
}

TEST_F(CaptureTest, ACameraCaptureIsSavedOnlyWhenAskedAndEachFrameHasItsOwnFile) {
    std::vector<std::string> paths;
    // Shares ownership of the texture, so it can still be examined after the capture task has
    // ended.
    std::shared_ptr<Texture> picture;
    const auto listener = [&](std::shared_ptr<Texture> texture, const std::optional<std::string>& path) {
        picture = std::move(texture);
        paths.push_back(path.value_or("none"));
    };
    Run(CaptureHelper::Capture(&camera, false, listener));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), Screen::width());
    Run(CaptureHelper::Capture(&camera, true, listener));
    Run(CaptureHelper::Capture(&camera, true, listener));
    ASSERT_EQ(paths.size(), 3U);
    EXPECT_EQ(paths[0], "none");
    // Two saved captures in a row must not overwrite each other, unlike the captures by prefix,
    // which reuse their file.
    EXPECT_NE(paths[1], paths[2]);
    EXPECT_TRUE(Images::Decode(AsBytes(*Files::Read(paths[2]))));
    EXPECT_EQ(m_Log.Count("Success Save Capture to:"), 2);
    // The camera must be drawing to the screen again; a target left in place would keep the UI off
    // it.
    EXPECT_EQ(camera.targetTexture(), nullptr);

    SceneObject& tester = SceneObject::Create("Tester", &UIMgr::S()->uiRoot()->panelRoot()->object());
    // Added before the tester, which shows its picture in the RawImage of its own object.
    const RawImage& shown = tester.AddComponent<RawImage>();
    tester.AddComponent<CaptureHelperTester>();
    EXPECT_TRUE(RunUntil([&] { return shown.texture() != nullptr; }, 1));
    EXPECT_EQ(shown.texture()->width(), Screen::width());
}

}  // namespace
}  // namespace Zeb::Testing
