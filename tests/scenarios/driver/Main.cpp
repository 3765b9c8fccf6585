// zeb-scenario: plays a scenario file on the real game, off screen and on a simulated clock.

#include <cstring>
#include <fstream>
#include <iostream>
#include <span>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/AppTypes.h"
#include "scenarios/driver/Playthrough.h"
#include "scenarios/driver/Script.h"
#include "scenarios/driver/Words.h"

namespace Zeb::Scenario {
namespace {

// The process's exit status. NONSENSE also covers any other exception that reaches main, such as a
// failed fork.
enum Status { HELD = 0, FAILED = 1, NONSENSE = 2 };

struct Options {
    std::string file;
    std::filesystem::path dataFolder;
    bool showLog = false;
};

Options ReadOptions(std::span<char*> arguments) {
    Options options;
    int files = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A last --data with no folder after it falls through and counts as a file, which leads to
        // the usage message if a file is named too.
        if (argument == "--data" && i + 1 < arguments.size()) {
            // A relative target of a symbolic link would be resolved from the link's own folder,
            // so the path is made absolute.
            options.dataFolder = std::filesystem::absolute(arguments[++i]);
        } else if (argument == "--log") {
            options.showLog = true;
        } else {
            options.file = argument;
            ++files;
        }
    }
    if (files != 1) throw Nonsense("Usage: zeb-scenario [--data DIR] [--log] FILE");
    return options;
}

Script ReadScript(const std::string& path) {
    std::ifstream file(path);
    // Opening a folder as a stream can succeed, so it is ruled out separately.
    if (!file || std::filesystem::is_directory(path)) throw Nonsense(path + ": cannot be read");
    try {
        return Script::Read(file);
    } catch (const Nonsense& error) {
        throw Nonsense(path + ":" + error.what());
    }
}

void Report(const Options& options, const Script::Step& step, std::string_view problem) {
    std::cerr << fmt::format("{}:{}: {}: {}\n", options.file, step.lineNumber, step.line, problem);
}

/// Plays from the next step to the end of the next run, and ends the process.
[[noreturn]] void PlayOneRun(const Options& options, const Script& script, Continuity& continuity,
                             const std::filesystem::path& scratch) {
    EngineLog::SetEcho(options.showLog);
    RegisterAllTypes();
    Playthrough playthrough(continuity, script.allowed, scratch);
    // nextStep lives in shared memory and moves on after each finished step, including the one
    // that ends the run. The next process thus starts behind it, and after a crash it still names
    // the step at fault.
    for (; continuity.nextStep < script.steps.size() && !playthrough.isOver(); ++continuity.nextStep) {
        const Script::Step& step = script.steps[continuity.nextStep];
        try {
            step.play(playthrough);
            // Checked after each step, so that a problem in the log is reported with the line that
            // caused it.
            playthrough.CheckLog();
        } catch (const std::exception& error) {
            Report(options, step, error.what());
            _exit(FAILED);
        }
    }
    // Set before either way out, so that the time reached is there for the next run.
    continuity.calendarTicks = Clock::UtcNow().ticks();
    if (playthrough.wasKilled()) _exit(HELD);
    // The whole way out, so that the sanitizers see what the game leaves behind.
    std::exit(HELD);
}

Status Play(const Options& options) {
    const Script script = ReadScript(options.file);
    const Testing::TemporaryFolder home;
    if (!options.dataFolder.empty()) {
        std::filesystem::create_directories(options.dataFolder);
        // What is written below zeb in the temporary home lands in the given folder and outlasts
        // it.
        std::filesystem::create_directory_symlink(options.dataFolder, home.path() / "zeb");
    }
    // Done before the first fork, so that every run inherits the same surroundings.
    Testing::Isolate(home.path());

    // This process never touches the game, so each fork is as fresh as a new launch.
    void* shared = mmap(nullptr, sizeof(Continuity), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    // Each child writes here and the next one reads it, so Continuity must hold plain values: a
    // pointer into one child's heap would mean nothing in another.
    Continuity& continuity = *std::construct_at(static_cast<Continuity*>(shared));
    while (continuity.nextStep < script.steps.size()) {
        const pid_t child = fork();
        if (child == 0) PlayOneRun(options, script, continuity, home.path());
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0)
            throw std::system_error(errno, std::generic_category(), "fork");
        if (WIFSIGNALED(status)) {
            // A crash on the way out comes after the last step, when nextStep equals the number of
            // steps. With 5 steps it is 5, and the report names index 4.
            const Script::Step& step = script.steps[std::min(continuity.nextStep, script.steps.size() - 1)];
            Report(options, step, fmt::format("the game crashed ({})", strsignal(WTERMSIG(status))));
        }
        // Covers both a signal and a failing exit, so later runs do not build on a broken one.
        if (status != 0) return FAILED;
    }
    return HELD;
}

}  // namespace
}  // namespace Zeb::Scenario

int main(int argc, char** argv) {
    using namespace Zeb::Scenario;
    try {
        return Play(ReadOptions({argv + 1, argv + argc}));
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return NONSENSE;
    }
}
