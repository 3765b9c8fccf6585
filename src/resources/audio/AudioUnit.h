#pragma once

#include <optional>
#include <string>

#include "engine/audio/AudioSource.h"
#include "resources/audio/AudioMgr.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

/// One sound from its loading to its end. A timer tells it of the end, so it runs its course even while silenced.
class AudioMgr::AudioUnit final : public ICacheAble, public ICacheType {
public:
    ~AudioUnit() override;

    static AudioUnit* Allocate();
    /// Null once that play is over.
    static AudioUnit* GetAudioUnitByID(int id);
    static void StopAll();

    int id() const { return m_ID; }
    const std::string& audioName() const { return m_Name; }
    AudioSource* audioSource() const { return m_Source; }
    bool usedCache() const { return m_UsedCache; }
    int playCount() const { return m_PlayCount; }
    int customEventID() const { return m_CustomEventID; }
    void setCustomEventID(int id) { m_CustomEventID = id; }
    /// Told at the end of each round.
    void SetOnFinishListener(Run<int> listener) { m_OnFinishListener = std::move(listener); }
    /// Told when the unit lets its sound go, for whatever reason.
    void SetOnStopListener(Run<int> listener) { m_OnStopListener = std::move(listener); }

    /// Loads the clip and plays it from a source on `root`. Returns the play's id, or `NO_ID` when the name stands
    /// for no sound and the unit has been released again.
    int SetAudio(SceneObject& root, std::string_view name, bool loop, bool isEnable);
    /// Plays the clip once more, over itself.
    void PlayShoot();
    void Pause();
    void Resume();
    /// Releases the unit, which must not be touched afterwards.
    void Stop();
    void SetVolume(float volume);
    void SetPitch(float pitch);

    void OnCacheReset() override { CleanResources(); }
    void Recycle2Cache() override;

private:
    friend class AudioMgr;

    void OnResLoadFinish(bool ok, IRes* res);
    void PlayAudioClip();
    void StartSource();
    float roundSeconds() const;
    void PostEndTimer();
    void CancelTimer();
    void OnResumeTimeTick();
    void OnSoundPlayFinish();
    void CleanResources();

    int m_ID = NO_ID;
    Pooled<ResLoader> m_Loader;
    Handle<AudioSource> m_Source;
    std::string m_Name;
    bool m_IsLoop = false;
    AssetRef<AudioClip> m_AudioClip;
    int m_TimeItemID = -1;
    bool m_UsedCache = true;
    Run<int> m_OnFinishListener;
    Run<int> m_OnStopListener;
    bool m_IsPause = false;
    /// What was left of the round when it was paused.
    std::optional<float> m_LeftDelayTime;
    int m_PlayCount = 0;
    int m_CustomEventID = NO_EVENT;
};

}  // namespace Zeb
