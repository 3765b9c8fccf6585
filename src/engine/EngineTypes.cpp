#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/assets/Assets.h"
#include "engine/assets/PackedFormats.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/RenderTypes.h"
#include "engine/widgets/WidgetTypes.h"

namespace Zeb::Engine {
namespace {

AssetRef<Asset> DecodeSound(PackedAsset& packed) {
    SoundData sound = SoundData::Decode(packed.bytes());
    return std::make_shared<AudioClip>(sound.sampleRate, sound.channels, std::move(sound.samples));
}

}  // namespace

void RegisterEngineTypes() {
    Assets::RegisterBasicDecoders();
    Assets::RegisterDecoder(AssetKind::SOUND, DecodeSound);
    RegisterRenderTypes();
    RegisterWidgetTypes();
    RegisterComponents<AudioSource, ParticleSystem>();
    RegisterComponents<BoxCollider, CylinderCollider, PlaneCollider, SphereCollider, RigidBody>();
    RegisterComponents<Animator, ClipPlayer, Skeleton>();
    SettingsAsset::Register<AnimationClip, SkeletonData>();
}

}  // namespace Zeb::Engine
