/*
 * Takes one sound through loading, playing, pausing and release. SetAudio gives the play a fresh
 * id and starts the load, whose callback sets the clip, posts the end timer and starts the source.
 * The timer, not the source, ends a round, and a sound that does not loop then stops itself. A map
 * from id to unit shows which plays are alive, so code that may have released the unit looks its
 * id up again before going on.
 */
#include "resources/audio/AudioUnit.h"

#include <map>

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "engine/system/EngineLog.h"

namespace Zeb {
namespace {

using AudioUnit = AudioMgr::AudioUnit;

/// The sound card lags behind the clock, and must not lose the clip's end.
constexpr float END_MARGIN_SECONDS = 0.2F;

// Ids only count up, so the id of a finished play does not find the unit's next one.
int s_NextID = 0;

std::map<int, AudioUnit*>& AudioUnitMap() {
    return Immortal<std::map<int, AudioUnit*>>();
}

}  // namespace

AudioUnit::~AudioUnit() {
    Destroy(m_Source.get());
}

AudioUnit* AudioUnit::Allocate() {
    return ObjectPool<AudioUnit>::S()->Allocate();
}

AudioUnit* AudioUnit::GetAudioUnitByID(int id) {
    const auto found = AudioUnitMap().find(id);
    return found == AudioUnitMap().end() ? nullptr : found->second;
}

// Each Stop removes its unit from the map, so the loop ends. It takes the first entry anew each
// time because listeners called by Stop may change the map.
void AudioUnit::StopAll() {
    while (!AudioUnitMap().empty()) AudioUnitMap().begin()->second->Stop();
}

int AudioUnit::SetAudio(SceneObject& root, std::string_view name, bool loop, bool isEnable) {
    // A released unit has an empty name, so the match only concerns a play still under way, which
    // simply goes on.
    if (name.empty() || name == m_Name) return m_ID;
    if (!m_Source) {
        m_Source = &root.AddComponent<AudioSource>();
        // Needed only for a new source, which outlives the play; later changes come from the
        // switches in AudioMgr.
        m_Source->SetEnabled(isEnable);
    }

    // Held until the new request is in, so that what both need stays loaded.
    Pooled<ResLoader> previousLoader = std::move(m_Loader);
    CleanResources();
    // The local copy is needed below, since a release sets m_ID back to NO_ID.
    const int id = m_ID = ++s_NextID;
    AudioUnitMap().emplace(id, this);
    m_Name = name;
    m_IsLoop = loop;
    m_Loader.reset(ResLoader::Allocate("AudioUnit"));
    if (!m_Loader->Add2Load(name, Bind(this, &AudioUnit::OnResLoadFinish))) Stop();
    previousLoader.reset();

    // Either step may have the outcome at once, and a failure releases the unit.
    if (GetAudioUnitByID(id)) m_Loader->LoadAsync();
    return GetAudioUnitByID(id) ? id : NO_ID;
}

void AudioUnit::OnResLoadFinish(bool ok, IRes* res) {
    if (!ok) return Stop();
    m_AudioClip = res->asset<AudioClip>();
    if (!m_AudioClip) Log::e("Asset Is Invalid AudioClip:{0}", m_Name);
    PlayAudioClip();
}

void AudioUnit::PlayAudioClip() {
    if (!m_Source || !m_AudioClip) return Stop();
    m_Source->SetClip(m_AudioClip);
    m_Source->SetLoop(m_IsLoop);
    if (m_IsPause) {
        // Paused while still loading, so the whole round is left: a clip of 3 seconds stores 3.2
        // for Resume.
        m_LeftDelayTime = roundSeconds();
        return;
    }
    PostEndTimer();
    StartSource();
}

void AudioUnit::StartSource() {
    // Music and other loops come back with their switch; a sound that it cut off does not.
    m_Source->SetPlayOnEnable(m_IsLoop);
    m_Source->Play();
}

void AudioUnit::PlayShoot() {
    if (!m_AudioClip) return;
    // The end counts from the latest shot. A 1 second clip shot again after 0.5 seconds ends at
    // 1.7 instead of 1.2.
    PostEndTimer();
    m_Source->PlayOneShot(m_AudioClip);
}

void AudioUnit::Pause() {
    if (std::exchange(m_IsPause, true)) return;
    m_LeftDelayTime.reset();
    if (const Timer::TimeItem* item = Timer::TimeItem::GetTimeItemByID(m_TimeItemID)) {
        // A round due at 10.0 and paused at 7.5 has 2.5 seconds left. While the clip is loading
        // there is no timer, and the value stays empty.
        m_LeftDelayTime = static_cast<float>(item->sortScore() - Timer::S()->currentUnScaleTime());
        CancelTimer();
    }
    // Otherwise turning the switch off and on would start a paused loop.
    m_Source->SetPlayOnEnable(false);
    m_Source->Pause();
}

void AudioUnit::Resume() {
    if (!std::exchange(m_IsPause, false)) return;
    if (m_LeftDelayTime) {
        CancelTimer();
        m_TimeItemID = Timer::S()->Post2Really(Bind(this, &AudioUnit::OnResumeTimeTick), *m_LeftDelayTime);
    }
    StartSource();
}

void AudioUnit::SetVolume(float volume) {
    m_Source->SetVolume(volume);
}

void AudioUnit::SetPitch(float pitch) {
    m_Source->SetPitch(pitch);
}

float AudioUnit::roundSeconds() const {
    return m_AudioClip->length() + END_MARGIN_SECONDS;
}

void AudioUnit::PostEndTimer() {
    CancelTimer();
    m_TimeItemID = Timer::S()->Post2Really(Bind(this, &AudioUnit::OnSoundPlayFinish), roundSeconds(),
                                           m_IsLoop ? Timer::FOREVER : 1);
}

void AudioUnit::CancelTimer() {
    Timer::Cancel(std::exchange(m_TimeItemID, -1));
}

void AudioUnit::OnResumeTimeTick() {
    // The resume timer fires once, so a loop needs its regular timer back. It is posted first
    // because the listeners called next may stop the unit, and that must cancel it.
    if (m_IsLoop) PostEndTimer();
    OnSoundPlayFinish();
}

void AudioUnit::OnSoundPlayFinish() {
    // Whoever is told may stop the unit, which then is gone or plays something else.
    const int id = m_ID;
    ++m_PlayCount;
    Guarded([this, id] { m_OnFinishListener(id); });
    if (GetAudioUnitByID(id) && m_CustomEventID > 0) EventSystem::S()->Send(m_CustomEventID, this);
    if (GetAudioUnitByID(id) && !m_IsLoop) Stop();
}

void AudioUnit::Stop() {
    CleanResources();
    if (m_UsedCache) Recycle2Cache();
}

void AudioUnit::Recycle2Cache() {
    ObjectPool<AudioUnit>::S()->Recycle(this);
}

void AudioUnit::CleanResources() {
    // Taken out before the call, so a nested Stop cannot tell the listener twice. The id and name
    // must still be valid here, as AudioMgr looks the unit up by them.
    std::exchange(m_OnStopListener, nullptr)(m_ID);
    AudioUnitMap().erase(std::exchange(m_ID, NO_ID));

    m_Name.clear();
    m_IsPause = false;
    m_OnFinishListener = nullptr;
    m_LeftDelayTime.reset();
    m_PlayCount = 0;
    m_CustomEventID = NO_EVENT;
    CancelTimer();
    if (m_Source) {
        m_Source->SetClip(nullptr);
        // The source is reused by the unit's next sound, which must not inherit these.
        m_Source->SetVolume(1);
        m_Source->SetPitch(1);
    }
    m_AudioClip = nullptr;
    m_Loader.reset();
}

}  // namespace Zeb
