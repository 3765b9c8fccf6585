/*
 * Decides which guides are tracked and stores how far each has come. StartGuideTrack sorts the
 * unfinished guides into those that are due and those that wait for another. ReCheckUnTrackGuide
 * starts the due ones, and Retire, reached when a guide ends or is skipped, marks it finished and
 * makes those that waited for it due.
 */
#include "tutorial/GuideMgr.h"

#include <algorithm>

#include "save/record/DataRecord.h"
#include "tables/game/TDGuideStepTable.h"
#include "tables/game/TDGuideTable.h"
#include "tutorial/Guide.h"
#include "tutorial/GuideDirectives.h"

namespace Zeb {

// Defined here, where Guide is a complete type; the header only declares it, and a unique_ptr
// cannot destroy an incomplete type.
GuideMgr::GuideMgr() = default;
GuideMgr::~GuideMgr() = default;

void GuideMgr::OnSingletonInit() {
    RegisterGuideDirectives();
}

void GuideMgr::LateUpdate() {
    m_EndedGuides.clear();
}

std::string GuideMgr::GetGuideKey(int guideID) {
    // Part of the saved data: with another prefix, guides already finished would count as
    // unfinished.
    return "guide_" + std::to_string(guideID);
}

std::string GuideMgr::GetLastKeyStepKey(int guideID) {
    return "guidekey_" + std::to_string(guideID);
}

bool GuideMgr::IsGuideFinish(int guideID) {
    return DataRecord::S()->GetBool(GetGuideKey(guideID), false);
}

void GuideMgr::SaveFinishGuideID(int guideID) {
    DataRecord::S()->SetBool(GetGuideKey(guideID), true);
    DataRecord::S()->Save();
}

int GuideMgr::GetGuideLastStep(int guideID) {
    if (const int stored = DataRecord::S()->GetInt(GetLastKeyStepKey(guideID), 0); stored > 0) return stored;
    // One below the first step, so that this step still counts as open: a first id of 10 gives 9.
    const auto firstStep = TDGuideStepTable::GetGuideFirstStep(guideID);
    return firstStep ? firstStep->id - 1 : -1;
}

void GuideMgr::FinishStep(const GuideStep& step) {
    const std::string key = GetLastKeyStepKey(step.guide().guideID());
    const int stored = DataRecord::S()->GetInt(key, 0);
    int reached = stored;
    for (const auto& row : TDGuideStepTable::GetDataAsGuideID(step.guide().guideID())) {
        // With key frames 3 and 6, finishing step 5 stores 3, and the guide later resumes after 3.
        // The maximum keeps the stored point from moving back.
        if (row->keyFrame && row->id <= step.stepID()) reached = std::max(reached, row->id);
    }
    if (reached == stored) return;
    DataRecord::S()->SetInt(key, reached);
    DataRecord::S()->Save();
}

void GuideMgr::StartGuideTrack() {
    const auto& rows = TDGuideTable::dataList();
    for (Place place = 0; place < rows.size(); ++place) {
        const Row& row = rows[place];
        if (IsGuideFinish(row->id)) continue;
        if (row->requireGuideId <= 0 || IsGuideFinish(row->requireGuideId)) {
            m_DueGuides.emplace(place, row);
        } else {
            m_UnTrackingGuide[row->requireGuideId].emplace_back(place, row);
        }
    }
    ReCheckUnTrackGuide();
}

void GuideMgr::ReCheckUnTrackGuide() {
    if (m_IsRechecking) return;
    m_IsRechecking = true;
    // The destructor lowers the flag however the function is left; if it stayed set, later calls
    // would return at once.
    struct Rechecking {
        bool& flag;
        ~Rechecking() { flag = false; }
    } const rechecking{m_IsRechecking};
    // One at a time, since starting a guide may finish it, and free others in turn.
    while (!m_DueGuides.empty()) {
        // The highest place goes first: with 2, 5 and 9 due, 9 starts, and if that frees 12, then
        // 12 comes before 5.
        const auto last = std::prev(m_DueGuides.end());
        auto guide = std::make_unique<Guide>(last->second->id);
        // Removed before tracking, which may add new entries; left in, the guide would be started
        // again.
        m_DueGuides.erase(last);
        Track(std::move(guide));
    }
    // Guides that end together are stored together: a long table would write the store once for each otherwise.
    DataRecord::S()->Save();
}

void GuideMgr::AddTrackingGuide(std::unique_ptr<Guide> guide) {
    if (!guide) return;
    Track(std::move(guide));
    ReCheckUnTrackGuide();
}

void GuideMgr::Track(std::unique_ptr<Guide> guide) {
    // Refers to the guide and not to its slot in the list, so it stays valid when the list grows
    // or the pointer moves. The guide is listed before it starts because Retire looks for it
    // there.
    Guide& tracked = *m_TrackingGuideList.emplace_back(std::move(guide));
    if (!tracked.StartTrack()) Retire(tracked);
}

void GuideMgr::FinishGuide(const Guide& guide) {
    Retire(guide);
    ReCheckUnTrackGuide();
}

void GuideMgr::Retire(const Guide& guide) {
    DataRecord::S()->SetBool(GetGuideKey(guide.guideID()), true);
    // Taking the entry out means that the waiting guides are made due only once.
    if (auto freed = m_UnTrackingGuide.extract(guide.guideID())) {
        for (auto& [place, row] : freed.mapped()) m_DueGuides.emplace(place, std::move(row));
    }
    const auto place = std::ranges::find(m_TrackingGuideList, &guide, &std::unique_ptr<Guide>::get);
    if (place == m_TrackingGuideList.end()) return;
    m_EndedGuides.push_back(std::move(*place));
    m_TrackingGuideList.erase(place);
}

}  // namespace Zeb
