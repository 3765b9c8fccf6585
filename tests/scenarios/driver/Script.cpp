/*
 * Turns a scenario file into a list of steps that a Playthrough can carry out. Script::Read goes
 * line by line: ParseAction looks the first word up in COMMANDS, checks that it fits the state of
 * the run at that point, and lets the command's parser take the remaining words. A parser raises
 * Nonsense while the file is read and returns a closure that may raise Failure when played, so a
 * malformed line surfaces before anything is played. Read tells from the words alone where a run
 * starts and ends, as nothing runs yet.
 */
#include "scenarios/driver/Script.h"

#include <csignal>
#include <fstream>
#include <iostream>
#include <map>

#include <sys/resource.h>

#include "core/helpers/TextUtil.h"
#include "engine/assets/Package.h"
#include "engine/render/Graphics.h"
#include "engine/render/Images.h"
#include "engine/render/Screen.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "scenarios/driver/Conditions.h"
#include "scenarios/driver/Playthrough.h"
#include "scenarios/driver/RandomPlayer.h"
#include "scenarios/driver/Target.h"
#include "support/Touch.h"
#include "ui/panels/UIMgr.h"
#include "ui/registry/UIDataTable.h"

namespace Zeb::Scenario {
namespace {

using Action = std::function<void(Playthrough&)>;

// Seconds that `until` waits when the line has no `within`.
constexpr double DEFAULT_PATIENCE = 30;

template <class Number>
Number TakeWhole(Words& words) {
    const std::string text = words.Take().text;
    if (const auto number = TextUtil::TryParse<Number>(text)) return *number;
    throw Nonsense(text + " is not a whole number");
}

// A word that is neither of the two is reported, not read as a no.
bool TakeEither(Words& words, std::string_view yes, std::string_view no) {
    if (words.Accept(yes)) return true;
    if (words.Accept(no)) return false;
    throw Nonsense(fmt::format("expected {} or {}", yes, no));
}

Action ParseSeed(Words& words) {
    // The capture is filled while the file is read, so a bad number is reported then and not when
    // the step is played; many parsers below do the same. A negative seed wraps round, -1 to 2^64
    // - 1.
    return [seed = TakeWhole<std::int64_t>(words)](Playthrough& playthrough) { playthrough.SetSeed(seed); };
}

Action ParseClock(Words& words) {
    const auto time = DateTime::Parse(words.Take().text);
    if (!time) throw Nonsense("a time is written as 2026-03-14T09:00:00");
    return [time](Playthrough&) { Testing::SimulatedTime::S().SetCalendar(*time); };
}

Action ParsePref(Words& words) {
    const std::string key = words.Take().text;
    // Quotes decide the type: 5 is stored as an int and "5" as a string. Peek has to look before
    // Take uses up the word.
    const Json value = words.Peek().quoted ? Json(words.Take().text) : Json(TakeWhole<int>(words));
    return [key, value](Playthrough&) {
        value.isInt() ? Preferences::SetInt(key, static_cast<int>(value.AsInt()))
                      : Preferences::SetString(key, value.AsString());
        if (!Preferences::Save()) throw Failure("the preference could not be stored");
    };
}

Action ParsePublish(Words& words) {
    // Taken in separate statements, because C++ leaves the order in which call arguments are
    // evaluated open, and the words must be read from left to right.
    const std::string table = words.Take().text;
    const std::string before = words.Take().text;
    const std::string after = words.Take().text;
    return
        [table, before, after](Playthrough& playthrough) { playthrough.contentServer().Publish(table, before, after); };
}

Action ParseTrickle(Words& words) {
    return [table = words.Take().text](Playthrough& playthrough) { playthrough.contentServer().Trickle(table); };
}

Action ParseForget(Words& words) {
    // The player's saves are the data class files; the preferences hold the tutorial's progress, among others.
    const bool prefs = TakeEither(words, "prefs", "save");
    return [prefs](Playthrough&) {
        const std::filesystem::path path = Device::DataFolder() / (prefs ? "preferences.txt" : "cache");
        std::error_code error;
        // Removing what does not exist is no error, so a `forget` with nothing saved passes.
        std::filesystem::remove_all(path, error);
        if (error) throw Failure("cannot remove " + path.string());
    };
}

Action ParseDisk(Words& words) {
    // As on a full disk, every write that would add a byte to a file fails; the game goes on around it.
    return [full = TakeEither(words, "full", "free")](Playthrough&) {
        // By default this signal ends the process at the first write past the limit. Once it is
        // ignored, the write fails with an error instead, and the process lives on.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit moves, so `disk free` can raise it again up to the hard one. It
        // holds for the whole process, and so for what `keep` and `shot` write too.
        limit.rlim_cur = full ? 0 : limit.rlim_max;
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) throw Failure("cannot fill the disk");
    };
}

/// Puts a file into the data folder, with the text given or as a copy of a packaged file.
Action ParsePlace(Words& words) {
    const std::string path = words.Take().text;
    // Two dots are refused anywhere in the path, so a name such as a..b is turned away as well.
    if (std::filesystem::path(path).is_absolute() || path.find("..") != std::string::npos) {
        throw Nonsense("a file is placed inside the data folder");
    }
    const bool packaged = words.Accept("packaged");
    const std::string source = words.Take().text;
    return [path, packaged, source](Playthrough&) {
        // After `packaged` the last word names a file in the package; without it, the word is
        // itself the content.
        const std::optional<Bytes> copy =
            packaged ? Package::Main()->Read(std::string(Package::ASSETS) + source) : ToBytes(source);
        if (!copy) throw Failure("the package has no file " + source);
        if (!Files::WriteSafely(Device::DataFolder() / path, AsText(*copy))) throw Failure("cannot write " + path);
    };
}

Action ParseAds(Words& words) {
    return [on = TakeEither(words, "on", "off")](Playthrough& playthrough) { playthrough.SetAds(on); };
}

Action ParseAd(Words& words) {
    return [finish = TakeEither(words, "finish", "skip")](Playthrough& playthrough) { playthrough.CloseAd(finish); };
}

Action ParseWait(Words& words) {
    return [seconds = words.TakeSeconds()](Playthrough& playthrough) { playthrough.Wait(seconds); };
}

Action ParseAway(Words& words) {
    return [seconds = words.TakeSeconds()](Playthrough& playthrough) { playthrough.Away(seconds); };
}

Action ParseTap(Words& words) {
    // A first word that reads as a number means a point, anything else a target. The point is
    // given in shares of the screen, with y counted from the top: `tap 0.25 0.1` on a 1000 x 2000
    // screen lands at (250, 1800).
    if (!TextUtil::TryParse<double>(words.Peek().text)) {
        return [target = Target(words.Take().text)](Playthrough&) { Testing::Tap(target.Require()); };
    }
    const double x = words.TakeNumber();
    const double y = words.TakeNumber();
    return [x, y](Playthrough&) { Testing::TapAt(Vec2(x, 1 - y) * Screen::size()); };
}

Action ParseDrag(Words& words) {
    const Target target(words.Take().text);
    const double right = words.TakeNumber();
    const double down = words.TakeNumber();
    // The script counts downwards and the pointer upwards, hence the sign.
    return [target, right, down](Playthrough&) { Testing::Drag(target.Require(), Vec2(right, -down)); };
}

/// Opens a panel as a tutorial table can, for those that no tap reaches.
Action ParseOpen(Words& words) {
    return [name = words.Take().text](Playthrough&) {
        // The name is looked up only when the step is played, so an unknown panel is a Failure
        // here and not Nonsense, as it is in a Target.
        const int uiID = UIDataTable::PanelName2UIID(name);
        if (uiID < 0) throw Failure("there is no panel called " + name);
        UIMgr::S()->OpenPanel(uiID);
    };
}

Action ParseKey(Words& words) {
    static const std::map<std::string, Key> KEYS{{"Escape", Key::Escape}, {"F1", Key::F1}, {"F2", Key::F2},
                                                 {"F3", Key::F3},         {"F4", Key::F4}, {"F5", Key::F5},
                                                 {"F6", Key::F6}};
    const std::string name = words.Take().text;
    if (!KEYS.contains(name)) throw Nonsense("there is no key called " + name);
    return [key = KEYS.at(name)](Playthrough& playthrough) {
        for (const bool down : {true, false}) {
            Input::PostKey(key, down);
            playthrough.PlayFrame();
        }
    };
}

Action ParsePlay(Words& words) {
    if (!words.Accept("randomly")) throw Nonsense("a player plays randomly");
    return [seconds = words.TakeSeconds()](Playthrough& playthrough) {
        // Each run of a file plays differently, and the same on every replay of it.
        RandomPlayer player(playthrough, playthrough.seed() ^ static_cast<std::uint64_t>(Clock::UtcNow().ticks()));
        const RandomPlayer::Tally tally = player.Play(seconds);
        std::cout << fmt::format(
                         "random player: {} actions, {} ads finished and {} skipped, {} clock changes, "
                         "{:.0f} s played and {:.0f} s away{}\n",
                         tally.actions, tally.adsFinished, tally.adsSkipped, tally.clockChanges, tally.secondsPlayed,
                         tally.secondsAway, playthrough.hasQuit() ? ", and the game quit" : "")
                  << std::flush;
    };
}

Action ParseExpect(Words& words) {
    // Judged once, as things stand, with no frame played; `until` is the one that gives the game
    // time.
    return [condition = ParseCondition(words)](Playthrough& playthrough) {
        if (const Verdict verdict = condition(playthrough); !verdict.holds) throw Failure("saw " + verdict.seen);
    };
}

Action ParseUntil(Words& words) {
    const Condition condition = ParseCondition(words);
    const double limit = words.Accept("within") ? words.TakeSeconds() : DEFAULT_PATIENCE;
    return [condition, limit](Playthrough& playthrough) {
        if (playthrough.PlayUntil([&] { return condition(playthrough).holds; }, limit)) return;
        // The condition is asked once more for its wording. No frame has passed since the last
        // check, so it describes the state that failed.
        throw Failure(fmt::format("after {} s, saw {}", limit, condition(playthrough).seen));
    };
}

// An absent value ends the step, while an empty one goes through.
std::string Require(const Value& value, const Playthrough& playthrough) {
    if (const auto text = value(playthrough)) return *text;
    throw Failure("there is no such value");
}

Action ParsePrint(Words& words) {
    return [value = ParseValue(words)](Playthrough& playthrough) {
        std::string text = Require(value, playthrough);
        std::ranges::replace(text, '\n', ' ');
        std::cout << "value: " << text << std::endl;
    };
}

Action ParseKeep(Words& words) {
    const std::string name = words.Take().text;
    return [name, value = ParseValue(words)](Playthrough& playthrough) {
        playthrough.Keep(name, Require(value, playthrough));
    };
}

Action ParseShot(Words& words) {
    return [path = words.Take().text](Playthrough&) {
        const Bytes png = Images::EncodePng(Graphics::CaptureScreen());
        if (!(std::ofstream(path, std::ios::binary) << AsText(png))) throw Failure("cannot write " + path);
    };
}

// Declared ahead because ParseRepeat parses the command it repeats, while ParseAction needs
// COMMANDS, which lists ParseRepeat.
Action ParseAction(Words& words, bool& running);

Action ParseRepeat(Words& words) {
    const int times = TakeWhole<int>(words);
    const double period = words.Accept("every") ? words.TakeSeconds() : 0;
    // `repeat` is accepted only in a run, so the inner command is checked as in one. `quit` and
    // `kill` clear this local flag, which is how they are told apart and refused.
    bool running = true;
    const Action action = ParseAction(words, running);
    if (!running) throw Nonsense("a run ends only once");
    return [times, period, action](Playthrough& playthrough) {
        for (int done = 0; done < times; ++done) {
            // The period counts from start to start: with `every 10`, an action of 4 s is followed
            // by a wait of 6 s, and one of 12 s by none, as Wait plays no frame for a negative
            // time.
            const double next = Clock::realTime() + period;
            action(playthrough);
            playthrough.Wait(next - Clock::realTime());
        }
    };
}

/// When a line makes sense.
enum class When { Always, InRun, BetweenRuns };

struct Command {
    When when;
    Action (*parse)(Words&);
};

// Member functions such as &Playthrough::Start serve as Actions directly, since std::function
// calls them on its Playthrough argument.
const std::map<std::string, Command> COMMANDS{
    {"seed", {When::Always, ParseSeed}},
    {"clock", {When::Always, ParseClock}},
    {"pref", {When::BetweenRuns, ParsePref}},
    {"publish", {When::BetweenRuns, ParsePublish}},
    {"trickle", {When::BetweenRuns, ParseTrickle}},
    {"forget", {When::BetweenRuns, ParseForget}},
    {"place", {When::BetweenRuns, ParsePlace}},
    {"ads", {When::Always, ParseAds}},
    {"disk", {When::InRun, ParseDisk}},
    {"start", {When::BetweenRuns, [](Words&) -> Action { return &Playthrough::Start; }}},
    {"quit", {When::InRun, [](Words&) -> Action { return &Playthrough::Quit; }}},
    {"kill", {When::InRun, [](Words&) -> Action { return &Playthrough::Kill; }}},
    {"wait", {When::Always, ParseWait}},
    {"away", {When::Always, ParseAway}},
    {"tap", {When::InRun, ParseTap}},
    {"drag", {When::InRun, ParseDrag}},
    {"key", {When::InRun, ParseKey}},
    {"open", {When::InRun, ParseOpen}},
    {"ad", {When::InRun, ParseAd}},
    {"play", {When::InRun, ParsePlay}},
    {"repeat", {When::InRun, ParseRepeat}},
    {"expect", {When::Always, ParseExpect}},
    {"until", {When::InRun, ParseUntil}},
    {"print", {When::Always, ParsePrint}},
    {"keep", {When::Always, ParseKeep}},
    {"shot", {When::InRun, ParseShot}},
};

Action ParseAction(Words& words, bool& running) {
    const std::string name = words.Take().text;
    const auto command = COMMANDS.find(name);
    if (command == COMMANDS.end()) throw Nonsense("there is no command " + name);
    // Compares with the one value that is out of place now, so Always passes in either state.
    if (command->second.when == (running ? When::BetweenRuns : When::InRun)) {
        throw Nonsense(name + (running ? " makes no sense while the game runs" : " needs a running game"));
    }
    // `start` begins a run, `quit` and `kill` end it, and any other command leaves the state as it
    // was.
    running = name == "start" || (running && name != "quit" && name != "kill");
    return command->second.parse(words);
}

}  // namespace

Script Script::Read(std::istream& file) {
    Script script;
    bool running = false;
    // The back key can end a run, so after a key a `start` needs no `quit` before it.
    bool backKeyPressed = false;
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        ++lineNumber;
        try {
            Words words(line);
            // A fresh Words looks at the first word without using up any of `words`. The run is
            // taken as ended here, so that `start` passes the check in ParseAction; when played,
            // ExpectQuit verifies that the game did quit.
            if (running && backKeyPressed && Words(line).Accept("start")) {
                script.steps.push_back({lineNumber, line, &Playthrough::ExpectQuit});
                running = false;
            }
            // Remembered until the run ends, however many lines lie between the key and the
            // `start`.
            backKeyPressed = running && (backKeyPressed || Words(line).Accept("key"));
            if (words.Accept("allow")) {
                // Collected for the file as a whole: the line makes no step, so its place does not
                // matter.
                script.allowed.push_back(words.Take().text);
            } else if (!words.isEmpty()) {
                script.steps.push_back({lineNumber, line, ParseAction(words, running)});
            }
            // Catches words left over after a complete command.
            words.ExpectEnd();
        } catch (const Nonsense& error) {
            throw Nonsense(fmt::format("{}: {}", lineNumber, error.what()));
        }
    }
    // Quit copes with a game that a key has already ended, so backKeyPressed need not be looked
    // at.
    if (running) script.steps.push_back({lineNumber, "quit (at the end of the file)", &Playthrough::Quit});
    return script;
}

}  // namespace Zeb::Scenario
