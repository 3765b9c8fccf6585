/*
 * Checks the start of the game and the engine's notices to it. Two tests start the whole game,
 * then read its log or listen on the event bus. The other two run a small start process of their
 * own on a bare actor, where nodes of known length make the progress reports and the failure
 * exact. All of them share the game's singletons and move time on by running frames.
 */
#include <gmock/gmock.h>

#include "app/GameMgr.h"
#include "app/startup/StartProcessModule.h"
#include "core/events/EventSystem.h"
#include "core/text/Format.h"
#include "engine/Application.h"
#include "support/Game.h"

namespace Zeb::Testing {
namespace {

using testing::ElementsAre;

TEST(StartUp, RunsItsStepsInOrderAndOpensTheGameAfterTheLogo) {
    const LogCapture log;
    StartGame();
    const auto lines = log.lines();
    // The search goes on from the last match, so the steps must come in this order, though other
    // lines may stand between them.
    auto next = lines.begin();
    for (const char* step : {"Init[ApplicationMgr]", "Init[I18Mgr]", "Init[SDKMgr]", "Init[GameMgr]",
                             "ExecuteNode:InitEnvironmentNode", "Init[ResMgr]", "Init[AppConfig]",
                             "ExecuteNode:LoadTableNode", "ExecuteNode:InitModuleNode", "Init ColorModule.",
                             "ExecuteNode:LoginNode", "#BaseStartProcess: OnAllExecuteNodeEnd", "HomePanel show in"}) {
        next = std::find(next, lines.end(), step);
        ASSERT_NE(next, lines.end()) << step;
    }
    EXPECT_THAT(log.lines(Severity::Warning), testing::IsEmpty());
    EXPECT_FALSE(GameMgr::S()->GetCom<StartProcessModule>());
    EXPECT_FALSE(UIMgr::S()->FindPanel(UIID::LogoPanel));
}

TEST(StartUp, TheEnginesNoticesReachTheBusInPairsAndTheQuitFlagComesFirst) {
    StartGame();
    std::vector<std::string> heard;
    const auto listen = [&heard](EngineEventID key, std::string_view name) {
        EventSystem::S()->Register(key, [&heard, name](int, const EventArgs& args) {
            // The quit flag is read while the handler runs, so "quit True" shows that it was set
            // before the event went out. The other events carry their state as the first argument.
            const bool flag = name == "quit" ? MonoSingleton::isApplicationQuit() : args.GetOr(0, false);
            heard.push_back(Format("{0} {1}", name, flag));
        });
    };
    listen(EngineEventID::OnApplicationPauseChange, "pause");
    listen(EngineEventID::OnAfterApplicationPauseChange, "after pause");
    listen(EngineEventID::OnApplicationFocusChange, "focus");
    listen(EngineEventID::OnAfterApplicationFocusChange, "after focus");
    listen(EngineEventID::OnApplicationQuit, "quit");
    Scene::NotifyPause(true);
    Scene::NotifyFocus(false);
    Scene::NotifyQuit();
    EXPECT_THAT(heard, ElementsAre("pause True", "after pause True", "focus False", "after focus False", "quit True"));
}

/// Takes two updates, or fails at the second.
struct SlowNode : ExecuteNode {
    explicit SlowNode(bool fails = false) : fails(fails) {}
    void OnExecute() override {
        if (fails && progress() > 0) throw std::runtime_error("no juice");
        setProgress(progress() + 0.5F);
        setIsFinish(progress() >= 1);
    }
    bool fails;
};

// The choice is a template parameter because AddMonoCom is given a type and no arguments.
template <bool FAILS>
struct TwoStepProcess : AbstractStartProcess {
    void InitExechuteContainer() override {
        Append(std::make_unique<SlowNode>());
        Append(std::make_unique<SlowNode>(FAILS));
    }
};

TEST(StartUp, AProcessReportsItsProgressAndFinishesOnce) {
    auto* process = SceneObject::Create("Actor").AddComponent<AbstractActor>().AddMonoCom<TwoStepProcess<false>>();
    std::vector<float> reports;
    process->executeContainer()->On_ExecuteScheduleEvent += [&](float share) { reports.push_back(share); };
    process->SetFinishListener([&] { reports.push_back(-1); });
    RunFrames(10);
    // Each of the two nodes counts for half: the first at 0.5 gives 0.25, and the second at 0.5
    // gives 0.75. The -1 marks the finish, and the frames left over would show a second one.
    EXPECT_THAT(reports, ElementsAre(0.25F, 0.5F, 0.75F, 1.0F, -1.0F));
}

TEST(StartUp, ANodeThatThrowsEndsTheGameWithItsReason) {
    const LogCapture log;
    auto* process = SceneObject::Create("Actor").AddComponent<AbstractActor>().AddMonoCom<TwoStepProcess<true>>();
    // The first node completes and the second throws at 0.5, so the finish must never be
    // announced.
    process->SetFinishListener([] { ADD_FAILURE(); });
    RunFrames(10);
    EXPECT_TRUE(Application::isQuitRequested());
    EXPECT_THAT(log.errors(), ElementsAre("Zeb could not start: no juice"));
}

}  // namespace
}  // namespace Zeb::Testing
