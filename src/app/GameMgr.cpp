/*
 * Holds back the start of play until two independent completions have arrived, in either order:
 * the logo panel's callback and the start-up process's finish listener. Each adds one to a shared
 * counter and then tries to begin; the first attempt finds the count at one and returns, the
 * second runs the opening steps of play. At quit, the last figures are recorded into the player
 * data.
 */
#include "app/GameMgr.h"

#include "ads/AdsMgr.h"
#include "ads/consent/GDPR.h"
#include "app/GuideModule.h"
#include "app/startup/ScarceMemory.h"
#include "app/startup/StartProcessModule.h"
#include "core/log/Log.h"
#include "core/singleton/TMonoSingleton.h"
#include "gameplay/GameplayMgr.h"
#include "gameplay/conveyor/FruitManager.h"
#include "gameplay/cutting/KnifeControl.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/remote/RemoteConfigMgr.h"
#include "ui/panels/UIMgr.h"
#include "ui/registry/UIDataModule.h"

namespace Zeb {
namespace {

constexpr int START_UP_COMPLETIONS = 2;

Handle<GameMgr> s_Instance;

}  // namespace

GameMgr* GameMgr::S() {
    if (!s_Instance) s_Instance = MonoSingleton::CreateMonoSingleton<GameMgr>();
    return s_Instance;
}

// Only logs: what matters to the caller is the S() in front of it, which brings the actor into
// being.
void GameMgr::InitGameMgr() {
    Log::i("Init[GameMgr]");
}

void GameMgr::ShowLogoPanel() {
    UIDataModule::RegisterStaticPanel();
    const Run<> onFinish = Bind(this, &GameMgr::OnLogoPanelFinish);
    UIMgr::S()->OpenTopPanel(UIID::LogoPanel, nullptr, EventArgs::Of(onFinish));
}

void GameMgr::OnActorStart() {
    AddMonoCom<StartProcessModule>()->SetFinishListener(Bind(this, &GameMgr::OnStartProcessFinish));
}

void GameMgr::OnLogoPanelFinish() {
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

void GameMgr::OnStartProcessFinish() {
    AdsMgr::S()->PreloadAllAd();
    ++m_GameplayInitSchedule;
    TryStartGameplay();
}

bool GameMgr::isStartUpOver() const {
    return m_GameplayInitSchedule >= START_UP_COMPLETIONS;
}

void GameMgr::TryStartGameplay() {
    if (!isStartUpOver()) return;
    // Whether the logo or the start-up process finished last, a game that cannot begin ends with word why.
    try {
        StartGameplay();
        // Comes last, so that memory running out inside StartGameplay still ends the program
        // through the handler set in Main.cpp. From here on a failed allocation throws
        // std::bad_alloc instead.
        EndStartUpWatch();
    } catch (const std::exception& error) {
        AbandonStartUp(error);
    }
}

void GameMgr::StartGameplay() {
    DataAnalysisMgr::S()->CustomEventLifeCircleSingle("first_game_open");
    GameplayMgr::S()->StartGame();
    FruitManager::S()->Excute();
    UIMgr::S()->ClosePanelAsUIID(UIID::LogoPanel);
    UIMgr::S()->OpenPanel(UIID::HomePanel);
    KnifeControl::S()->InitMgr();
    GetCom<GuideModule>()->StartGuide();
    RemoteConfigMgr::S()->StartChecker();
    GDPR::Create();
}

void GameMgr::OnApplicationQuit() {
    // Until play has begun, or when it could not, there is no player data to record anything in.
    if (!PlayerInfoMgr::data()) return;
    // Scene::SetQuitOrder names this class before ApplicationMgr, so these records are made before
    // that class sends its quit notice.
    EventSystem::S()->Send(EventID::RecordBoxesInfo);
    EventSystem::S()->Send(EventID::RecordBuffTime);
    PlayerInfoMgr::data()->ResetLeaveTime();
    Log::i("离开时记录时间");
}

}  // namespace Zeb
