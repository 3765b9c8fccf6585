#include "support/Game.h"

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
    return *home();
}

Json SavedPlayer() {
    const auto saved = SerializeHelper::DeserializeJson<Json>(PlayerInfoMgr::dataFilePath(), PlayerInfoMgr::ENCRY);
    return saved ? *saved : Json();
}

}  // namespace Zeb::Testing
