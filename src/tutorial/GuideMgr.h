#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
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
    /// Starts watching every parked guide that waits for no other any more, the last in the table first.
    void ReCheckUnTrackGuide();
    /// Takes the guide over and starts watching it; one that is skipped is saved as finished. Null is ignored.
    void AddTrackingGuide(std::unique_ptr<Guide> guide);

private:
    using Row = std::shared_ptr<const TDGuide>;
    /// A row's place in the table, which decides the order in which guides freed together start.
    using Place = std::size_t;

    void LateUpdate() override;
    void Track(std::unique_ptr<Guide> guide);
    /// Marks the guide finished, without saving yet, and frees the guides that waited for it.
    void Retire(const Guide& guide);

    std::vector<std::unique_ptr<Guide>> m_TrackingGuideList;
    /// The guides that wait for another to finish, by the guide they wait for.
    std::unordered_map<int, std::vector<std::pair<Place, Row>>> m_UnTrackingGuide;
    /// Those that wait no more, to be started.
    std::map<Place, Row> m_DueGuides;
    /// While set, a guide that ends leaves the guides it frees to the loop that is already starting them, so that a
    /// chain of guides that end at once is walked, not recursed into, and stored once.
    bool m_IsRechecking = false;
    /// Freed only between calls: a guide ends from within its own commands and triggers.
    std::vector<std::unique_ptr<Guide>> m_EndedGuides;
};

}  // namespace Zeb
