/*
 * Runs the star prompt from a tap to the store. Choosing a star records the rating, reports it and
 * starts a short timer; the timer or the submit button then acts on the choice, whichever comes
 * first. Both go through OpenStoreForTopRating, which takes the choice out of `m_StarIndex`, so
 * the store opens at most once for it.
 */
#include "services/rating/RatePanel.h"

#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/rating/RateMgr.h"
#include "services/social/SocialMgr.h"

namespace Zeb {
namespace {

// Stars count from 0, so this is the fifth.
constexpr int TOP_STAR_INDEX = 4;
/// How long the lit stars are seen before the panel goes.
constexpr float CHOICE_SECONDS = 0.3F;

}  // namespace

void RatePanel::Describe(Fields<RatePanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("m_StarToggles", &RatePanel::m_StarToggles);
    fields.Add("m_SubmitButton", &RatePanel::m_SubmitButton);
    fields.Add("m_DescribeLabel", &RatePanel::m_DescribeLabel);
    fields.Add("m_SlideBg", &RatePanel::m_SlideBg);
}

void RatePanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    for (int index = 0; index < std::ssize(m_StarToggles); ++index) {
        m_StarToggles[index]->onValueChanged += Bind(this, &RatePanel::OnStarToggle, index);
    }
    m_SubmitButton->onClick += Bind(this, &RatePanel::OnSubmitClick);
}

void RatePanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    OpenDependPanel(EngineUI::MaskPanel, -1);
    // The panel is cached, and still holds its last choice.
    Timer::Cancel(m_ChoiceTimer);
    // This is also the first star's index, but the two need no telling apart, as only the top one
    // leads to the store.
    m_StarIndex = 0;
    LightStars(0);
}

void RatePanel::OnStarToggle(int index, bool isOn) {
    if (!isOn) return;
    RateMgr::RecordRated();
    // The third star has index 2: analytics gets "2", and three stars light up.
    DataAnalysisMgr::S()->CustomEvent("RateStar", std::to_string(index));
    LightStars(index + 1);
    m_StarIndex = index;
    // A new choice restarts the wait, so the last star chosen counts.
    Timer::Cancel(m_ChoiceTimer);
    m_ChoiceTimer = Timer::S()->Post2Really(Bind(this, &RatePanel::OnChoiceShown), CHOICE_SECONDS);
}

void RatePanel::LightStars(int count) {
    for (int index = 0; index < std::ssize(m_StarToggles); ++index) {
        // Notifying would call OnStarToggle for each star that lights up, and record choices that
        // nobody made.
        m_StarToggles[index]->SetIsOnWithoutNotify(index < count);
    }
}

void RatePanel::OnChoiceShown() {
    OpenStoreForTopRating();
    // The panel may have been closed during the wait, for example through the submit button.
    if (hasOpen()) CloseSelfPanel();
}

void RatePanel::OnSubmitClick() {
    OpenStoreForTopRating();
    HideSelfWithAnim();
}

void RatePanel::OpenStoreForTopRating() {
    // The choice is used up, so that the button and the timer cannot both open the store.
    if (std::exchange(m_StarIndex, 0) != TOP_STAR_INDEX) return;
    Log::i("OpenMarketRatePage");
    SocialMgr::S()->OpenMarketRatePage();
}

BackKeyCodeResult RatePanel::OnBackKeyDown() {
    HideSelfWithAnim();
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void RatePanel::OnPanelHideComplete() {
    AbstractAnimPanel::OnPanelHideComplete();
    CloseDependPanel(EngineUI::MaskPanel);
    CloseSelfPanel();
}

}  // namespace Zeb
