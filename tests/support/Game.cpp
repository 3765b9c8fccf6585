/*
 * Starts the game in this process up to its home panel, prepares or reads a player's stored data,
 * and waits for child processes. SkipTutorial has to run before StartGame to affect that start.
 */
#include "support/Game.h"

#include <csignal>
#include <thread>

#include <sys/wait.h>

#include "app/ApplicationMgr.h"
#include "engine/system/Preferences.h"
#include "gameplay/player/PlayerInfoMgr.h"

namespace Zeb::Testing {

void SkipTutorial() {
    Preferences::SetString("DataRecord", "|guide_1:1|guide_2:1|guide_3:1");
    Preferences::Save();
}

AbstractPanel& StartGame() {
    LoadFirstScene();
    const auto home = [] { return UIMgr::Existing() ? UIMgr::S()->FindPanel(UIID::HomePanel) : nullptr; };
    if (!RunUntil(home)) throw std::runtime_error("The game did not start");
    RunFor(0.5);
    // Looked up afresh, since half a second of play has passed since the panel was first found.
    return *home();
}

Json SavedPlayer() {
    const auto saved = SerializeHelper::DeserializeJson<Json>(PlayerInfoMgr::dataFilePath(), PlayerInfoMgr::ENCRY);
    return saved ? *saved : Json();
}

int WaitForEnd(pid_t process, std::chrono::duration<double> limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(process, &status, WNOHANG)) == 0) {
        // The loop goes on after the kill, so that waitpid still collects the process; its status
        // is then a signal, which gives -1.
        if (std::chrono::steady_clock::now() > deadline) kill(process, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ended > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace Zeb::Testing
