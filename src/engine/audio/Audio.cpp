/*
 * Owns the one audio device and its mixer, and keeps a clock that stands still while sound is
 * paused. OpenMixer tries the device once; from then on SDL's audio thread calls FillBuffer, which
 * pulls samples from the mixer. The mixer must therefore exist before the device starts and
 * outlast it. Pausing and the clock work without a device.
 */
#include "engine/audio/Audio.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include <SDL.h>

#include "engine/audio/Mixer.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {
namespace {

constexpr int PREFERRED_SAMPLE_RATE = 44100;
/// About 12 ms: a chop must be heard as the blade lands.
constexpr int BUFFER_FRAMES = 512;

bool s_HasTriedToOpen = false;
SDL_AudioDeviceID s_Device = 0;
// The real time at which the current pause began; empty while running.
std::optional<double> s_PausedSince;
double s_SecondsPaused = 0;

std::optional<Mixer>& TheMixer() {
    return Immortal<std::optional<Mixer>>();
}

void FillBuffer(void* /*user*/, Uint8* buffer, int bytes) {
    // The size arrives in bytes: 4096 of them are 1024 floats. The mixer is not tested for here,
    // so opening and closing must keep their order.
    TheMixer()->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

/// Without a sound card ALSA can only fail, and it writes its faults to the terminal on the way; the sound servers,
/// which may play elsewhere, are still tried. SDL_AUDIODRIVER still chooses any driver.
void PassOverAlsaWithoutCards() {
    const std::optional<std::string> cards = Files::Read("/proc/asound/cards");
    // A list that cannot be read counts as no cards.
    if (!cards || cards->find("no soundcards") != std::string::npos) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,jack");
    }
}

void OpenDevice() {
    PassOverAlsaWithoutCards();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    const SDL_AudioSpec wanted{.freq = PREFERRED_SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = Mixer::CHANNELS,
                               .samples = BUFFER_FRAMES,
                               .callback = FillBuffer};
    SDL_AudioSpec given{};
    // The device may choose another rate, so the mixer is built with the one given; SDL converts
    // the rest of the format itself.
    s_Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (s_Device == 0) return SDL_QuitSubSystem(SDL_INIT_AUDIO);

    // Takes on a pause that was set before the device opened.
    TheMixer().emplace(given.freq).SetPaused(s_PausedSince.has_value());
    // A device opens silent, and the callback starts only here, when the mixer is in place.
    SDL_PauseAudioDevice(s_Device, 0);
    std::atexit(Audio::Close);
}

}  // namespace

Mixer* Audio::OpenMixer() {
    // The flag is set before the attempt and never cleared, so neither a failure nor Close leads
    // to a second opening.
    if (!std::exchange(s_HasTriedToOpen, true)) OpenDevice();
    return mixer();
}

Mixer* Audio::mixer() {
    return TheMixer() ? &*TheMixer() : nullptr;
}

void Audio::Close() {
    if (s_Device == 0) return;
    // Closing the device ends the callback before the mixer is destroyed below. Clearing the id
    // makes a second Close, such as the one at exit, do nothing.
    SDL_CloseAudioDevice(std::exchange(s_Device, 0));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    TheMixer().reset();
}

void Audio::SetPaused(bool paused) {
    // Repeating a pause would otherwise move its start and lose the time already paused.
    if (paused == s_PausedSince.has_value()) return;
    if (paused) {
        s_PausedSince = Clock::realTime();
    } else {
        s_SecondsPaused += Clock::realTime() - *std::exchange(s_PausedSince, std::nullopt);
    }
    if (mixer()) mixer()->SetPaused(paused);
}

void Audio::Feed() {
    if (mixer()) mixer()->Feed();
}

double Audio::time() {
    // Paused at 10 s and resumed at 14 s, the clock shows 10 throughout the pause and 16 at 20 s
    // of real time.
    return s_PausedSince.value_or(Clock::realTime()) - s_SecondsPaused;
}

Callback<const AudioClip&>& Audio::onPlay() {
    return Immortal<Callback<const AudioClip&>>();
}

}  // namespace Zeb::Engine
