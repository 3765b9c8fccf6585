/*
 * Converts a WAV file to 16-bit mono or stereo through SDL, encodes the result as a packed sound,
 * and loads that from a store made for this one asset. The sound thus passes through the same
 * decoding as one from a bundle.
 */
#include "engine/assets/WaveFile.h"

#include <algorithm>
#include <optional>

#include <SDL.h>

#include "engine/assets/AssetKind.h"
#include "engine/assets/AssetStore.h"

namespace Zeb::Engine {
namespace {

// SoundData::DecodeHeader refuses more than two channels.
constexpr Uint8 MAX_CHANNELS = 2;

/// Holds one asset, to have it made by the decoder of its kind.
class SingleAssetStore final : public AssetStore {
public:
    explicit SingleAssetStore(AssetEntry entry)
        : m_Entry{std::move(entry.name), std::move(entry.kind), entry.bytes.size(), PartsOf(std::move(entry.bytes))} {}
    bool Contains(std::string_view name) const override { return name == m_Entry.name; }

private:
    StoredEntry FindEntry(std::string_view /*name*/) const override { return m_Entry; }

    StoredEntry m_Entry;
};

std::optional<SoundData> ReadSamples(ByteSpan file) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    // The 1 has SDL close the memory stream, on failure too. The samples are SDL's own allocation,
    // so SDL_FreeWAV must release them.
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1, &format, &data, &size)) {
        return std::nullopt;
    }
    const std::unique_ptr<Uint8, void (*)(Uint8*)> owned(data, SDL_FreeWAV);

    // Six channels are mixed down to two, while mono stays mono. The rate is the same on both
    // sides of the converter, so the pitch and length are kept.
    const Uint8 channels = std::min(format.channels, MAX_CHANNELS);
    const std::unique_ptr<SDL_AudioStream, void (*)(SDL_AudioStream*)> converter(
        SDL_NewAudioStream(format.format, format.channels, format.freq, AUDIO_S16SYS, channels, format.freq),
        SDL_FreeAudioStream);
    if (!converter || SDL_AudioStreamPut(converter.get(), data, static_cast<int>(size)) != 0) return std::nullopt;
    // The stream may hold back its last samples until it is flushed, and the end of the sound
    // would then be missing from the count below.
    SDL_AudioStreamFlush(converter.get());

    SoundData sound{.sampleRate = format.freq, .channels = channels};
    const int bytes = SDL_AudioStreamAvailable(converter.get());
    sound.samples.resize(bytes / sizeof(std::int16_t));
    SDL_AudioStreamGet(converter.get(), sound.samples.data(), bytes);
    return sound;
}

}  // namespace

AssetRef<Asset> LoadWaveFile(const std::string& name, ByteSpan file) {
    const auto sound = ReadSamples(file);
    if (!sound) return nullptr;
    // The store ends with this call, but the bytes do not have to: copies of its part reader share
    // them.
    SingleAssetStore store({.name = name, .kind = std::string(AssetKind::SOUND), .bytes = sound->Encode()});
    return store.LoadAsset(name);
}

}  // namespace Zeb::Engine
