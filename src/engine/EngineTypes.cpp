/*
 * Registers the engine's asset decoders, components and settings assets, and supplies the decoder
 * for sounds. That decoder reads the header first and decides from the playing time whether a clip
 * is decoded into memory or read piece by piece from storage.
 */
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

/// A sound longer than this, such as the music, stays where it is stored and is read as it plays.
constexpr double LONGEST_IN_MEMORY_SECONDS = 10;

AssetRef<Asset> DecodeSound(PackedAsset& packed) {
    const StoredEntry& entry = packed.entry;
    const SoundData::Header header = SoundData::DecodeHeader(entry.Read(0, SoundData::Header::SIZE), entry.size);
    // The sample count covers all channels. For example, 960000 samples in stereo are 480000
    // frames, which at 48000 a second last exactly 10 seconds; that is not over the limit, so the
    // clip is decoded whole.
    const auto frames = static_cast<std::int64_t>(header.sampleCount) / header.channels;
    if (static_cast<double>(frames) > LONGEST_IN_MEMORY_SECONDS * header.sampleRate) {
        // The clip gets its own copy of the read function, as the reference to the packed asset
        // may not outlive this call. The clip's offsets count from the first byte after the
        // header, so the header's size is added to each.
        return std::make_shared<AudioClip>(header.sampleRate, header.channels, frames,
                                           [read = entry.read](std::size_t offset, std::size_t size) {
                                               return read(SoundData::Header::SIZE + offset, size);
                                           });
    }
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
