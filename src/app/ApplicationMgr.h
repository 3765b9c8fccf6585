#pragma once

#include "app/AbstractApplicationMgr.h"
#include "engine/system/DataFolderLock.h"

namespace Zeb {

/// The game's application manager: starts the outside services, then the game.
class ApplicationMgr final : public AbstractApplicationMgr<ApplicationMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[App]/ApplicationMgr";

    /// For a build without ads or Firebase: starts the other services, in place of SDKMgr.
    static void InitSDK();

private:
    void InitThirdLibConfig() override;
    void InitAppEnvironment() override;
    void StartGame() override;
};

/// The first scene's only component: brings the application manager into being, and goes.
class AppLoader final : public Component {
private:
    void Awake() override;
    void Start() override;
};

/// Opens the first scene, from which everything else follows. Throws when the package cannot supply it.
void LoadFirstScene();

/// Where the player's progress is kept, for the data folder's check before the game starts.
DataFolderLock::Contents ProgressLocations();

}  // namespace Zeb
