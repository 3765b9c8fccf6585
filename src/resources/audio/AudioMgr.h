#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/Run.h"
#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

/// Plays the music and the sounds by resource name, and keeps their two switches. Each play has an id.
///
/// `callBack` gets that id at the end of each round, when the event `customEventID`, if above 0, is sent too.
class AudioMgr final : public TMonoSingleton<AudioMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[Tools]/AudioMgr";
    static constexpr std::string_view SOUND_STATE_RECORD_KEY = "sound_state_key_1087";
    static constexpr std::string_view MUSIC_STATE_RECORD_KEY = "music_state_key_1088";
    /// The id of nothing: no sound was started.
    static constexpr int NO_ID = -1;
    static constexpr int NO_EVENT = -1;

    class AudioUnit;

    /// Asking for the music that is playing does not restart it.
    int PlayBg(std::string_view name, bool loop = true, Run<int> callBack = nullptr, int customEventID = NO_EVENT);
    int PlaySound(std::string_view name, bool loop = false, Run<int> callBack = nullptr, int customEventID = NO_EVENT);
    /// A sound with one instance, which starts again over itself when it is playing already.
    int PlaySoundShoot(std::string_view name);
    /// A sound with one instance. When it is playing already it is replaced, or else nothing is started.
    int PlaySoundSingleton(std::string_view name, bool replace);
    int GetBGID() const;

    // Each is false when nothing is playing under that id.
    bool Pause(int id);
    bool Resume(int id);
    bool Stop(int id);
    bool SetVolume(int id, float volume);
    bool SetPitch(int id, float pitch);
    bool SetOnFinishListener(int id, Run<int> listener);

    bool isSoundEnable() const { return m_IsSoundEnable; }
    void setIsSoundEnable(bool enable);
    bool isMusicEnable() const { return m_IsMusicEnable; }
    void setIsMusicEnable(bool enable);

    /// Once set, how many units may ever be created: 0 is any number, below 0 no more.
    int maxPlaySoundCount() const { return m_MaxPlaySoundCount; }
    void setMaxPlaySoundCount(int count);

private:
    void OnSingletonInit() override;
    void OnDestroy() override;

    int Begin(AudioUnit& unit, std::string_view name, bool loop, bool isEnable, Run<int> callBack, int customEventID);
    int PlaySingleAudio(std::string_view name);
    void OnSingleAudioFinish(int id);

    int m_MaxCacheSoundCount = 5;
    int m_MaxPlaySoundCount = -1;
    /// Plays the music, and never goes back to the pool.
    AudioUnit* m_MainUnit = nullptr;
    std::map<std::string, AudioUnit*, std::less<>> m_SingletonSoundMap;
    bool m_IsSoundEnable = true;
    bool m_IsMusicEnable = true;
};

}  // namespace Zeb
