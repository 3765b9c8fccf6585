#include "support/Runner.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/Testing.h"

extern char** environ;

namespace Zeb::Testing {
namespace {

using Moment = std::chrono::steady_clock::time_point;

constexpr int DEFAULT_JOBS = 3;
constexpr std::string_view JOBS_FLAG = "--jobs=";

[[noreturn]] void ThrowFromErrno(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
}

/// The name of the gtest flag that `argument` sets ("filter" for "--gtest_filter=Suite.*"), or nothing.
std::string_view GtestFlag(std::string_view argument) {
    constexpr std::string_view PREFIX = "gtest_";
    const std::size_t dashes = argument.find_first_not_of('-');
    if (dashes == 0 || dashes == std::string_view::npos || !argument.substr(dashes).starts_with(PREFIX)) return {};
    argument.remove_prefix(dashes + PREFIX.size());
    return argument.substr(0, argument.find('='));
}

/// What ctest passes: one case by its whole name, which no pattern can match twice.
bool NamesOneCase(std::string_view filter) {
    return !filter.empty() && filter.find_first_of("*?:-") == std::string_view::npos;
}

/// gtest leaves a help flag, or a gtest flag it does not know, in the arguments and answers it with its help.
bool AsksForHelp(int argc, char** argv) {
    for (const std::string_view argument : std::span(argv + 1, argc - 1)) {
        if (argument == "--help" || argument == "-h" || argument == "-?" || !GtestFlag(argument).empty()) return true;
    }
    return false;
}

int JobsAsked(const std::vector<std::string>& arguments) {
    int jobs = DEFAULT_JOBS;
    for (const std::string_view argument : arguments) {
        if (!argument.starts_with(JOBS_FLAG)) continue;
        const std::string_view value = argument.substr(JOBS_FLAG.size());
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), jobs);
        if (error != std::errc() || end != value.data() + value.size() || jobs < 1) {
            throw std::invalid_argument(fmt::format("{}{} is not a number of cases to run at once", JOBS_FLAG, value));
        }
    }
    return jobs;
}

std::string Count(std::size_t count, std::string_view thing) {
    return fmt::format("{} {}{}", count, thing, count == 1 ? "" : "s");
}

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// An unnamed file for what one child prints, which the children started beside it do not inherit.
File NewOutput() {
    File file(std::tmpfile());
    if (!file || fcntl(fileno(file.get()), F_SETFD, FD_CLOEXEC) < 0) ThrowFromErrno("tmpfile");
    return file;
}

std::string ReadAll(std::FILE* file) {
    std::rewind(file);
    std::string text;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), file)) text.append(buffer.data(), read);
    return text;
}

/// Starts this program again with `arguments`. Its output, and its errors if `errorsToo`, go to `output`.
pid_t StartAgain(const std::vector<std::string>& arguments, std::FILE* output, bool errorsToo) {
    std::vector<char*> argv(arguments.size() + 1, nullptr);
    std::ranges::transform(arguments, argv.begin(),
                           [](const std::string& text) { return const_cast<char*>(text.c_str()); });

    posix_spawn_file_actions_t files{};
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, fileno(output), STDOUT_FILENO);
    if (errorsToo) posix_spawn_file_actions_adddup2(&files, fileno(output), STDERR_FILENO);
    // The runner waits for SIGCHLD with it blocked; a case starts as ctest would start it.
    posix_spawnattr_t attributes{};
    posix_spawnattr_init(&attributes);
    sigset_t none{};
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);

    pid_t child = 0;
    const int error = posix_spawn(&child, "/proc/self/exe", &files, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::system_error(error, std::generic_category(), "posix_spawn");
    return child;
}

/// The whole names in the output of --gtest_list_tests: "Suite." lines, each followed by indented case names, either
/// of them perhaps followed by the parameter as a comment.
std::vector<std::string> ReadList(std::string_view listing) {
    std::vector<std::string> cases;
    std::string suite;
    while (!listing.empty()) {
        std::string_view line = listing.substr(0, listing.find('\n'));
        listing.remove_prefix(std::min(line.size() + 1, listing.size()));
        const std::size_t begin = line.find_first_not_of(' ');
        if (begin == std::string_view::npos) continue;
        const std::string_view name = line.substr(begin, line.find(' ', begin) - begin);
        if (begin > 0) {
            cases.push_back(suite + std::string(name));
        } else {
            suite = name;
        }
    }
    return cases;
}

class Runner {
public:
    Runner(std::vector<std::string> arguments, int jobs, std::chrono::seconds limit) : m_Jobs(jobs), m_Limit(limit) {
        // The runner chooses each child's case and repeats the whole run itself.
        for (std::string& argument : arguments) {
            const std::string_view flag = GtestFlag(argument);
            if (flag == "output") std::cerr << "--gtest_output is written only by a run that names one case.\n";
            if (flag != "filter" && flag != "repeat" && flag != "output" && !argument.starts_with(JOBS_FLAG)) {
                m_Arguments.push_back(std::move(argument));
            }
        }
    }

    std::vector<std::string> Select(const std::string& filter) const {
        std::vector<std::string> arguments = m_Arguments;
        arguments.push_back("--gtest_filter=" + filter);
        arguments.emplace_back("--gtest_list_tests");
        const File output = NewOutput();
        const pid_t child = StartAgain(arguments, output.get(), false);
        int status = 0;
        while (waitpid(child, &status, 0) < 0) {
            if (errno != EINTR) ThrowFromErrno("waitpid");
        }
        if (status != 0) throw std::runtime_error(fmt::format("Listing the cases failed: {}", ReadAll(output.get())));
        return ReadList(ReadAll(output.get()));
    }

    /// True when every case passed or was skipped.
    bool RunAll(const std::vector<std::string>& cases) {
        m_Cases = &cases;
        m_Verdicts.assign(cases.size(), {});
        std::set<std::string_view> suites;
        for (const std::string_view name : cases) suites.insert(name.substr(0, name.find('.')));
        fmt::print("[==========] Running {} from {}, each in a process of its own, {} at a time.\n",
                   Count(cases.size(), "test"), Count(suites.size(), "test suite"), m_Jobs);
        std::fflush(stdout);

        const Moment start = std::chrono::steady_clock::now();
        std::size_t next = 0;
        while (next < cases.size() || !m_Running.empty()) {
            while (next < cases.size() && m_Running.size() < static_cast<std::size_t>(m_Jobs)) Start(next++);
            AwaitAnEnd();
            std::erase_if(m_Running, [this](Child& child) { return Ended(child); });
        }
        return Sum(suites.size(), std::chrono::steady_clock::now() - start);
    }

private:
    enum Outcome { PASSED, SKIPPED, FAILED };
    /// gtest's own marks, which also tell how a case ended.
    static constexpr std::array<std::string_view, 3> TAGS = {"[       OK ]", "[  SKIPPED ]", "[  FAILED  ]"};
    struct Verdict {
        Outcome outcome = Outcome::PASSED;
        /// Why it failed, where gtest's own report cannot say: a signal, a time-out or an odd exit code.
        std::string cause;
    };
    struct Child {
        std::size_t index = 0;
        pid_t pid = 0;
        File output;
        Moment start;
        bool killed = false;
    };

    void Start(std::size_t index) {
        std::vector<std::string> arguments = m_Arguments;
        // Last, so that no flag file or variable given for the whole run overrides them.
        arguments.emplace_back("--gtest_repeat=1");
        arguments.push_back("--gtest_filter=" + (*m_Cases)[index]);
        File output = NewOutput();
        const pid_t pid = StartAgain(arguments, output.get(), true);
        m_Running.push_back({index, pid, std::move(output), std::chrono::steady_clock::now()});
    }

    /// Sleeps until a child ends, or for a second at most, so that one past its time is seen.
    static void AwaitAnEnd() {
        sigset_t childEnded{};
        sigemptyset(&childEnded);
        sigaddset(&childEnded, SIGCHLD);
        const timespec second{1, 0};
        sigtimedwait(&childEnded, nullptr, &second);
    }

    /// Reports the child if it has ended, and kills it if it is past its time.
    bool Ended(Child& child) {
        int status = 0;
        const pid_t ended = waitpid(child.pid, &status, WNOHANG);
        if (ended < 0) ThrowFromErrno("waitpid");
        const auto took = std::chrono::steady_clock::now() - child.start;
        if (ended == 0) {
            if (!child.killed && took > m_Limit) {
                kill(child.pid, SIGKILL);
                child.killed = true;
            }
            return false;
        }

        const std::string output = ReadAll(child.output.get());
        const std::string& name = (*m_Cases)[child.index];
        Verdict& verdict = m_Verdicts[child.index];
        if (child.killed) {
            verdict = {Outcome::FAILED, fmt::format("timed out after {} s", m_Limit.count())};
        } else if (WIFSIGNALED(status)) {
            verdict = {Outcome::FAILED,
                       fmt::format("killed by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)))};
        } else if (WEXITSTATUS(status) != 0) {
            verdict = {Outcome::FAILED,
                       WEXITSTATUS(status) == 1 ? "" : fmt::format("exit code {}", WEXITSTATUS(status))};
        } else if (output.find(fmt::format("{} {} (", TAGS[Outcome::SKIPPED], name)) != std::string::npos) {
            verdict = {Outcome::SKIPPED, ""};
        } else if (output.find(fmt::format("{} {} (", TAGS[Outcome::PASSED], name)) == std::string::npos) {
            // A case that quits the program early, or a name the program did not know, must not pass unseen.
            verdict = {Outcome::FAILED, "ended without a verdict"};
        }

        if (verdict.outcome == Outcome::FAILED) fmt::print("{}", output);
        fmt::print("{} {} ({} ms){}{}\n", TAGS[verdict.outcome], name,
                   std::chrono::duration_cast<std::chrono::milliseconds>(took).count(),
                   verdict.cause.empty() ? "" : ", ", verdict.cause);
        std::fflush(stdout);
        return true;
    }

    bool Sum(std::size_t suites, std::chrono::steady_clock::duration took) const {
        const auto with = [this](Outcome outcome) {
            std::vector<std::size_t> found;
            for (std::size_t index = 0; index < m_Verdicts.size(); ++index) {
                if (m_Verdicts[index].outcome == outcome) found.push_back(index);
            }
            return found;
        };
        const std::vector<std::size_t> skipped = with(Outcome::SKIPPED);
        const std::vector<std::size_t> failed = with(Outcome::FAILED);

        fmt::print("\n[==========] {} from {} ran. ({} ms total)\n", Count(m_Verdicts.size(), "test"),
                   Count(suites, "test suite"), std::chrono::duration_cast<std::chrono::milliseconds>(took).count());
        fmt::print("[  PASSED  ] {}.\n", Count(with(Outcome::PASSED).size(), "test"));
        if (!skipped.empty()) {
            fmt::print("[  SKIPPED ] {}, listed below:\n", Count(skipped.size(), "test"));
            for (const std::size_t index : skipped) fmt::print("[  SKIPPED ] {}\n", (*m_Cases)[index]);
        }
        if (!failed.empty()) {
            fmt::print("[  FAILED  ] {}, listed below:\n", Count(failed.size(), "test"));
            for (const std::size_t index : failed) {
                const std::string& cause = m_Verdicts[index].cause;
                fmt::print("[  FAILED  ] {}{}{}\n", (*m_Cases)[index], cause.empty() ? "" : ", ", cause);
            }
            fmt::print("\n {} FAILED {}\n", failed.size(), failed.size() == 1 ? "TEST" : "TESTS");
        }
        std::fflush(stdout);
        return failed.empty();
    }

    std::vector<std::string> m_Arguments;
    int m_Jobs;
    std::chrono::seconds m_Limit;
    const std::vector<std::string>* m_Cases = nullptr;
    std::vector<Verdict> m_Verdicts;
    std::vector<Child> m_Running;
};

int RunHere(const std::function<void()>& prepare) {
    const TemporaryFolder dataHome;
    Isolate(dataHome.path());
    prepare();
    return RUN_ALL_TESTS();
}

int RunApart(std::vector<std::string> arguments, const std::string& filter, int repeat, std::chrono::seconds limit) {
    const int jobs = JobsAsked(arguments);
    Runner runner(std::move(arguments), jobs, limit);
    // Blocked, a child's end waits for the runner to take it, even when it comes while the runner is busy.
    sigset_t childEnded{};
    sigemptyset(&childEnded);
    sigaddset(&childEnded, SIGCHLD);
    pthread_sigmask(SIG_BLOCK, &childEnded, nullptr);

    const std::vector<std::string> cases = runner.Select(filter);
    bool passed = true;
    for (int iteration = 1; repeat < 0 || iteration <= repeat; ++iteration) {
        if (repeat != 1) fmt::print("\nRepeating all tests (iteration {}) . . .\n\n", iteration);
        passed = runner.RunAll(cases) && passed;
    }
    return passed ? 0 : 1;
}

}  // namespace

int RunCases(int argc, char** argv, const std::function<void()>& prepare, std::chrono::seconds limit) {
    std::vector<std::string> arguments(argv, argv + argc);
    testing::InitGoogleTest(&argc, argv);
    const std::string filter = GTEST_FLAG_GET(filter);
    if (AsksForHelp(argc, argv)) {
        const int status = RunHere(prepare);
        fmt::print(
            "\nEach case runs in a process of its own, unless one case is named to run once:\n\n  {}N\n"
            "      Run N cases at once ({} by default).\n",
            JOBS_FLAG, DEFAULT_JOBS);
        return status;
    }
    // A case repeated in one process would meet what its first run left behind.
    if (GTEST_FLAG_GET(list_tests) || (NamesOneCase(filter) && GTEST_FLAG_GET(repeat) == 1)) return RunHere(prepare);
    try {
        return RunApart(std::move(arguments), filter, GTEST_FLAG_GET(repeat), limit);
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

}  // namespace Zeb::Testing
