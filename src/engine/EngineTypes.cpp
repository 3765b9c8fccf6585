#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderTypes.h"
#include "engine/widgets/WidgetTypes.h"

namespace Zeb::Engine {

void RegisterEngineTypes() {
    Assets::RegisterBasicDecoders();
    RegisterRenderTypes();
    RegisterWidgetTypes();
    RegisterComponents<ParticleSystem>();
    RegisterComponents<BoxCollider, CylinderCollider, PlaneCollider, SphereCollider, RigidBody>();
    RegisterComponents<Animator, ClipPlayer, Skeleton>();
    SettingsAsset::Register<AnimationClip, SkeletonData>();
}

}  // namespace Zeb::Engine
