/*
 * Starts music and sounds on audio units and steers them afterwards by play id. Music keeps to one
 * permanent unit, while each sound takes one from the pool and gives it back when it stops. Sounds
 * limited to one instance are also kept in a map by name, and the unit's stop listener removes
 * them from it. The two switches are stored in the preferences and applied to the audio sources.
 */
#include "resources/audio/AudioMgr.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/system/Preferences.h"
#include "resources/audio/AudioUnit.h"

namespace Zeb {
namespace {

using AudioUnit = AudioMgr::AudioUnit;

// Runs the operation on the unit that plays under the id and tells whether there was one. Live ids
// start at 1, so NO_ID finds nothing and gives false.
template <class Operation, class... Args>
bool CallUnit(int id, Operation operation, Args&&... args) {
    AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (unit) (unit->*operation)(std::forward<Args>(args)...);
    return unit != nullptr;
}

}  // namespace

void AudioMgr::OnSingletonInit() {
    // With nothing stored yet, the default of 1 leaves the switch on.
    m_IsSoundEnable = Preferences::GetInt(SOUND_STATE_RECORD_KEY, 1) > 0;
    m_IsMusicEnable = Preferences::GetInt(MUSIC_STATE_RECORD_KEY, 1) > 0;
    ObjectPool<AudioUnit>::S()->Init(m_MaxCacheSoundCount, 1);
    m_MainUnit = AudioUnit::Allocate();
    // Stop then cleans this unit but does not recycle it, so the pointer stays usable for the next
    // music.
    m_MainUnit->m_UsedCache = false;
}

void AudioMgr::OnDestroy() {
    AudioUnit::StopAll();
}

int AudioMgr::PlayBg(std::string_view name, bool loop, Run<int> callBack, int customEventID) {
    return Begin(*m_MainUnit, name, loop, m_IsMusicEnable, std::move(callBack), customEventID);
}

int AudioMgr::PlaySound(std::string_view name, bool loop, Run<int> callBack, int customEventID) {
    // An empty name is turned away before allocation, because SetAudio would return early and
    // leave the unit out of the pool. Allocation may also yield null, which gives NO_ID.
    AudioUnit* unit = name.empty() ? nullptr : AudioUnit::Allocate();
    return unit ? Begin(*unit, name, loop, m_IsSoundEnable, std::move(callBack), customEventID) : NO_ID;
}

int AudioMgr::Begin(AudioUnit& unit, std::string_view name, bool loop, bool isEnable, Run<int> callBack,
                    int customEventID) {
    const int id = unit.SetAudio(object(), name, loop, isEnable);
    if (id != NO_ID) {
        // Set only after SetAudio, which clears the listener and the event id when it starts a new
        // play. If the music asked for is already playing, its id is unchanged but these two are
        // replaced.
        unit.SetOnFinishListener(std::move(callBack));
        unit.setCustomEventID(customEventID);
    }
    return id;
}

int AudioMgr::PlaySoundShoot(std::string_view name) {
    const auto running = m_SingletonSoundMap.find(name);
    if (running == m_SingletonSoundMap.end()) return PlaySingleAudio(name);
    running->second->PlayShoot();
    return running->second->id();
}

int AudioMgr::PlaySoundSingleton(std::string_view name, bool replace) {
    if (const auto running = m_SingletonSoundMap.find(name); running != m_SingletonSoundMap.end()) {
        if (!replace) return NO_ID;
        // Stopping calls OnSingleAudioFinish, which removes the map entry. Without that, the
        // emplace in PlaySingleAudio would keep the old unit.
        running->second->Stop();
    }
    return PlaySingleAudio(name);
}

int AudioMgr::PlaySingleAudio(std::string_view name) {
    const int id = PlaySound(name);
    if (AudioUnit* unit = AudioUnit::GetAudioUnitByID(id)) {
        unit->SetOnStopListener(Bind(this, &AudioMgr::OnSingleAudioFinish));
        m_SingletonSoundMap.emplace(name, unit);
    }
    return id;
}

void AudioMgr::OnSingleAudioFinish(int id) {
    const AudioUnit* unit = AudioUnit::GetAudioUnitByID(id);
    if (!unit) return Log::e("WTF! Not Impossible.");
    // The unit calls its stop listener before it clears its id and name, so both can still be used
    // here.
    m_SingletonSoundMap.erase(unit->audioName());
}

int AudioMgr::GetBGID() const {
    return m_MainUnit->id();
}

bool AudioMgr::Pause(int id) {
    return CallUnit(id, &AudioUnit::Pause);
}

bool AudioMgr::Resume(int id) {
    return CallUnit(id, &AudioUnit::Resume);
}

bool AudioMgr::Stop(int id) {
    return CallUnit(id, &AudioUnit::Stop);
}

bool AudioMgr::SetVolume(int id, float volume) {
    return CallUnit(id, &AudioUnit::SetVolume, volume);
}

bool AudioMgr::SetPitch(int id, float pitch) {
    return CallUnit(id, &AudioUnit::SetPitch, pitch);
}

bool AudioMgr::SetOnFinishListener(int id, Run<int> listener) {
    return CallUnit(id, &AudioUnit::SetOnFinishListener, std::move(listener));
}

void AudioMgr::setIsSoundEnable(bool enable) {
    if (std::exchange(m_IsSoundEnable, enable) == enable) return;
    Preferences::SetInt(SOUND_STATE_RECORD_KEY, enable ? 1 : 0);
    for (AudioSource* source : object().GetComponents<AudioSource>()) {
        // The music's source sits on the same object and follows its own switch, so it is left
        // out.
        if (source != m_MainUnit->audioSource()) source->SetEnabled(enable);
    }
}

void AudioMgr::setIsMusicEnable(bool enable) {
    if (std::exchange(m_IsMusicEnable, enable) == enable) return;
    Preferences::SetInt(MUSIC_STATE_RECORD_KEY, enable ? 1 : 0);
    // The source is created with the first music, so before that there is none to switch.
    if (AudioSource* source = m_MainUnit->audioSource()) source->SetEnabled(enable);
}

void AudioMgr::setMaxPlaySoundCount(int count) {
    if (std::exchange(m_MaxPlaySoundCount, count) == count) return;
    m_MaxCacheSoundCount = std::max(m_MaxCacheSoundCount, count);
    ObjectPool<AudioUnit>::S()->setMaxCreateCount(count);
}

}  // namespace Zeb
