#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/singleton/TMonoSingleton.h"

namespace Zeb {

class Guide;
class GuideStep;
struct TDGuide;

/// The tutorial: watches the guides whose turn it is, and remembers in the record store how far the player has come.
class GuideMgr final : public TMonoSingleton<GuideMgr> {
public:
    static constexpr std::string_view SCENE_PATH = "[Game]/GuideMgr";

    GuideMgr();
    ~GuideMgr() override;
    /// Registers the triggers and commands that know nothing of this game.
    void OnSingletonInit() override;

    /// Also answers when the tutorial is switched off.
    static bool IsGuideFinish(int guideID);
    static void SaveFinishGuideID(int guideID);
    /// The id after which the guide resumes; -1 for a guide without steps.
    static int GetGuideLastStep(int guideID);
    /// Moves the guide's resume point up to the last key frame that this step has reached.
    static void FinishStep(const GuideStep& step);
    static std::string GetGuideKey(int guideID);
    static std::string GetLastKeyStepKey(int guideID);

    void StartGuideTrack();
    /// Saves the guide as finished, and starts watching those that waited for it.
    void FinishGuide(const Guide& guide);
    void ReCheckUnTrackGuide();
    /// Takes the guide over and starts watching it; one that is skipped is saved as finished. Null is ignored.
    void AddTrackingGuide(std::unique_ptr<Guide> guide);

private:
    void LateUpdate() override;
    void Retire(const Guide& guide);
    /// Takes the last parked guide that waits for no other any more; null when there is none.
    std::unique_ptr<Guide> TakeDueGuide();

    std::vector<std::unique_ptr<Guide>> m_TrackingGuideList;
    std::vector<std::shared_ptr<const TDGuide>> m_UnTrackingGuide;
    /// Freed only between calls: a guide ends from within its own commands and triggers.
    std::vector<std::unique_ptr<Guide>> m_EndedGuides;
};

}  // namespace Zeb
