#include "tutorial/GuideMgr.h"

#include <algorithm>

#include "save/record/DataRecord.h"
#include "tables/game/TDGuideStepTable.h"
#include "tables/game/TDGuideTable.h"
#include "tutorial/Guide.h"
#include "tutorial/GuideDirectives.h"

namespace Zeb {

GuideMgr::GuideMgr() = default;
GuideMgr::~GuideMgr() = default;

void GuideMgr::OnSingletonInit() {
    RegisterGuideDirectives();
}

void GuideMgr::LateUpdate() {
    m_EndedGuides.clear();
}

std::string GuideMgr::GetGuideKey(int guideID) {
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
    const auto firstStep = TDGuideStepTable::GetGuideFirstStep(guideID);
    return firstStep ? firstStep->id - 1 : -1;
}

void GuideMgr::FinishStep(const GuideStep& step) {
    const std::string key = GetLastKeyStepKey(step.guide().guideID());
    const int stored = DataRecord::S()->GetInt(key, 0);
    int reached = stored;
    for (const auto& row : TDGuideStepTable::GetDataAsGuideID(step.guide().guideID())) {
        if (row->keyFrame && row->id <= step.stepID()) reached = std::max(reached, row->id);
    }
    if (reached == stored) return;
    DataRecord::S()->SetInt(key, reached);
    DataRecord::S()->Save();
}

void GuideMgr::StartGuideTrack() {
    for (const auto& row : TDGuideTable::dataList()) {
        if (!IsGuideFinish(row->id)) m_UnTrackingGuide.push_back(row);
    }
    ReCheckUnTrackGuide();
}

void GuideMgr::ReCheckUnTrackGuide() {
    // One at a time, since starting a guide may finish it, and free others in turn.
    while (auto guide = TakeDueGuide()) AddTrackingGuide(std::move(guide));
}

std::unique_ptr<Guide> GuideMgr::TakeDueGuide() {
    const auto due = std::find_if(m_UnTrackingGuide.rbegin(), m_UnTrackingGuide.rend(), [](const auto& row) {
        return row->requireGuideId <= 0 || IsGuideFinish(row->requireGuideId);
    });
    if (due == m_UnTrackingGuide.rend()) return nullptr;
    auto guide = std::make_unique<Guide>((*due)->id);
    m_UnTrackingGuide.erase(std::next(due).base());
    return guide;
}

void GuideMgr::AddTrackingGuide(std::unique_ptr<Guide> guide) {
    if (!guide) return;
    Guide& tracked = *m_TrackingGuideList.emplace_back(std::move(guide));
    if (!tracked.StartTrack()) Retire(tracked);
}

void GuideMgr::FinishGuide(const Guide& guide) {
    Retire(guide);
    ReCheckUnTrackGuide();
}

void GuideMgr::Retire(const Guide& guide) {
    SaveFinishGuideID(guide.guideID());
    const auto place = std::ranges::find(m_TrackingGuideList, &guide, &std::unique_ptr<Guide>::get);
    if (place == m_TrackingGuideList.end()) return;
    m_EndedGuides.push_back(std::move(*place));
    m_TrackingGuideList.erase(place);
}

}  // namespace Zeb
