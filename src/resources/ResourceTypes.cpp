/*
 * Makes the resource layer's own classes known to the engine, settings assets in one call and
 * scene components in two.
 */
#include "resources/ResourceTypes.h"

#include "resources/ProjectPathConfig.h"
#include "resources/audio/SoundButton.h"
#include "resources/download/NetImageView.h"
#include "resources/pool/AutoRecycleGameObject.h"
#include "resources/pool/GameObjectPool.h"
#include "resources/serialize/SaveConfig.h"
#include "resources/sprites/SpritesData.h"
#include "resources/toolkit/AsyncSpriteRenderer.h"
#include "resources/toolkit/AudioClipData.h"
#include "resources/toolkit/MemoryMgr.h"
#include "resources/toolkit/ObjectPoolObserver.h"
#include "resources/toolkit/ShaderFinder.h"

namespace Zeb {

void RegisterResourceTypes() {
    // These are loaded as assets, as ProjectPathConfig is through Assets::Load, and not attached
    // to scene objects, so a new settings class belongs here and a new component below.
    SettingsAsset::Register<AudioClipData, ProjectPathConfig, SaveConfig, SpritesData>();
    RegisterComponents<AutoRecycleGameObject, PoolObjectComponent, NetImageView, SoundButton>();
    RegisterComponents<AsyncSpriteRenderer, MySFinder, MyShaderFinder, CustomShaderFinder, ObjectPoolObserver,
                       MemoryMgr>();
}

}  // namespace Zeb
