/*
 * Queues the start-up as four nodes: environment, tables, modules, login. Each node reports its
 * end through `setIsFinish`. Three of them do so unconditionally, while the table node repeats the
 * table module's own answer. What a node needs must be set up by those appended before it, so the
 * order in `InitExechuteContainer` matters.
 */
#include "app/startup/StartProcessModule.h"

#include <stdexcept>

#include "ads/AdsMgr.h"
#include "app/GameMgr.h"
#include "app/GuideModule.h"
#include "app/input/InputModule.h"
#include "core/helpers/RandomHelper.h"
#include "core/log/Log.h"
#include "gameplay/GameplayMgr.h"
#include "resources/loading/ResHolder.h"
#include "resources/loading/ResMgr.h"
#include "screens/signin/SignSystem.h"
#include "tables/config/AppConfig.h"
#include "tables/loading/TableModule.h"
#include "ui/color/ColorModule.h"
#include "ui/registry/UIDataModule.h"

namespace Zeb {
namespace {

void Announce(const ExecuteNode& node) {
    Log::i("ExecuteNode:{0}", ClassName(typeid(node)));
}

class InitEnvironmentNode final : public ExecuteNode {
    void OnBegin() override {
        Announce(*this);
        ResMgr::S()->InitResMgr();
        const AppConfig* config = AppConfig::S();
        // Checked before use, so that a missing configuration ends in a readable error and not in
        // a call through null.
        if (!config) throw std::runtime_error("The package holds no application configuration");
        config->InitAppConfig();
        RandomHelper::SeedFromClock();
        setIsFinish(true);
    }
};

class LoadTableNode final : public ExecuteNode {
    void OnBegin() override {
        Announce(*this);
        m_TableModule = GameMgr::S()->AddCom<TableModule>();
    }

    // Stores false for as long as the tables are loading, so the node stays unfinished until a
    // later call finds them complete.
    void OnExecute() override { setIsFinish(m_TableModule->isTableLoadFinish()); }

    Handle<TableModule> m_TableModule;
};

class InitModuleNode final : public ExecuteNode {
    void OnBegin() override {
        Announce(*this);
        AdsMgr::S()->InitAllAdData();
        GameMgr& game = *GameMgr::S();
        game.AddCom<UIDataModule>();
        game.AddCom<InputModule>();
        game.AddCom<CommonResModule>();
        game.AddCom<GuideModule>();
        ColorModule::S()->Init();
        game.AddCom<GameplayMgr>();
        SignSystem::S()->InitSignSystem();
        setIsFinish(true);
    }
};

// Signs nobody in: it only logs its name and finishes on its first `OnExecute`.
class LoginNode final : public ExecuteNode {
    void OnExecute() override {
        Announce(*this);
        setIsFinish(true);
    }
};

}  // namespace

void StartProcessModule::InitExechuteContainer() {
    Append(std::make_unique<InitEnvironmentNode>());
    Append(std::make_unique<LoadTableNode>());
    Append(std::make_unique<InitModuleNode>());
    Append(std::make_unique<LoginNode>());
}

}  // namespace Zeb
