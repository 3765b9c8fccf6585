/*
 * Measures launches by running this same program again as a child process and reading the figures
 * that it prints. The parent side launches, parses and takes medians; the child side runs either
 * the real game with a probe in it or one empty window. The two sides share only the printed lines
 * and the steady clock: a child prints absolute clock readings, and the parent subtracts the
 * moment of launch. The names printed by a child must therefore match those that the parent looks
 * up.
 */
#include "game/Startup.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "app/ApplicationMgr.h"
#include "engine/Application.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"
#include "engine/system/EngineLog.h"
#include "game/Measures.h"
#include "support/Testing.h"
#include "ui/panels/UIMgr.h"

namespace Zeb::Bench {
namespace {

/// What the start-up process logs as its last word.
constexpr std::string_view STARTED = "OnAllExecuteNodeEnd";
/// A launch that has not reached the home screen by then has hung.
constexpr double PATIENCE = 60;

/// Watches the game from the first frame until the home screen is up, then reports and ends the loop.
class StartupProbe final : public Component {
public:
    // Shared by the log listener, which sets it, and the probe, which waits for it; zero means
    // that start-up has not ended yet.
    static double& started() {
        static double seconds = 0;
        return seconds;
    }

private:
    void Start() override { StartTask(AwaitFirstFrame()); }

    Task AwaitFirstFrame() {
        co_await EndOfFrame();
        m_FirstFrame = SteadySeconds();
    }

    void Update() override {
        // Existing() is asked first, because this runs from the first frames on, when the panel
        // manager may not be there yet.
        const bool homeIsUp = UIMgr::Existing() && UIMgr::S()->FindPanel(UIID::HomePanel);
        // The three conditions may come true in any order, so they are tested together in each
        // frame, and the deadline counts only while one is still open.
        if (m_FirstFrame > 0 && started() > 0 && homeIsUp) {
            Print("first-frame", m_FirstFrame, "s");
            Print("started", started(), "s");
            Print("peak", MemoryNow().peak, "MiB");
            Application::Quit();
        } else if (SteadySeconds() > m_Deadline) {
            Application::Abort("The home screen did not come up");
        }
    }

    double m_FirstFrame = 0;
    double m_Deadline = SteadySeconds() + PATIENCE;
};

using Report = std::map<std::string, double, std::less<>>;

/// Runs this program again with `mode`, and reads back what it printed; times are taken from just before the launch.
Report Launch(std::string_view mode, const std::filesystem::path& dataHome) {
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    // The quotes keep a path with spaces in one piece, and exec puts the program in the shell's
    // place, so that pclose gets the program's own exit status.
    const std::string command =
        "exec '" + std::filesystem::read_symlink("/proc/self/exe").string() + "' " + std::string(mode);
    const double launched = SteadySeconds();
    FILE* output = popen(command.c_str(), "r");
    if (!output) throw std::runtime_error("Cannot launch " + command);
    Report report;
    // Room for the 63 characters that the scan allows and the closing null. The scan returns 2 for
    // a good line, as the skipped unit is not counted, and reading ends at the first line that
    // does not fit. Each figure needs a unit, or the scan would swallow the next name instead.
    char name[64];
    double value = 0;
    while (std::fscanf(output, " %63[^:]: %lf %*s", name, &value) == 2) report[name] = value;
    if (pclose(output) != 0) throw std::runtime_error(std::string(mode) + " failed");
    for (const char* time : {"first-frame", "started"}) {
        if (report.contains(time)) report[time] -= launched;
    }
    return report;
}

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // For an even count this is the upper of the two middle values: four runs give index 2, as
    // five do.
    return values.empty() ? 0 : values[values.size() / 2];
}

void PrintMedians(std::string_view who, const std::vector<Report>& reports) {
    for (const auto& [name, unit] : {std::pair{"first-frame", "s"}, {"started", "s"}, {"peak", "MiB"}}) {
        std::vector<double> values;
        for (const Report& report : reports) {
            if (const auto found = report.find(name); found != report.end()) values.push_back(found->second);
        }
        // A bare window never reports "started", so that line is left out for it.
        if (!values.empty()) Print(std::string(who) + " " + name, Median(values), unit);
    }
}

}  // namespace

void MeasureStartup(int runs) {
    std::vector<Report> bare, fresh, returning;
    for (int run = 0; run < runs; ++run) {
        // One fresh folder per run, shared by its three launches. The order matters: the first
        // game launch finds no saved game, and the second finds what the first left behind.
        const Testing::TemporaryFolder home;
        bare.push_back(Launch("bare-child", home.path()));
        fresh.push_back(Launch("startup-child", home.path()));
        returning.push_back(Launch("startup-child", home.path()));
    }
    PrintMedians("bare window", bare);
    PrintMedians("new player", fresh);
    PrintMedians("returning player", returning);
}

void ReportStartup() {
    EngineLog::SetEcho(false);
    // Set up before the game runs, so that the message cannot pass unheard.
    EngineLog::AddListener([](Severity, std::string_view text) {
        if (text.find(STARTED) != std::string_view::npos) StartupProbe::started() = SteadySeconds();
    });
    Application::Run("Icon/WindowIcon", [] {
        LoadFirstScene();
        SceneObject& probe = SceneObject::Create("StartupProbe");
        probe.KeepAcrossScenes();
        probe.AddComponent<StartupProbe>();
    });
}

void ReportBareWindow() {
    Window::Get().Show();
    Graphics::DrawToWindow();
    Print("first-frame", SteadySeconds(), "s");
    Print("peak", MemoryNow().peak, "MiB");
}

}  // namespace Zeb::Bench
