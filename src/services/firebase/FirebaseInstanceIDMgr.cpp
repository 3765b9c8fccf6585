/*
 * Gets the messaging token once SDKMgr runs the registered callback, asking again after each empty
 * answer until one comes. Requests and timers call each other in a loop that carries its pause as
 * an argument, so the class holds no retry state. A token goes first to the event's listeners and
 * then, split, to analytics.
 */
#include "services/firebase/FirebaseInstanceIDMgr.h"

#include <algorithm>

#include "core/events/EventSystem.h"
#include "core/log/Log.h"
#include "core/time/Timer.h"
#include "platform/firebase/InstanceIdSdk.h"
#include "services/OnMainThread.h"
#include "services/SDKMgr.h"
#include "services/analytics/DataAnalysisMgr.h"

namespace Zeb {
namespace {

constexpr float FIRST_RETRY_SECONDS = 2;
constexpr float LONGEST_RETRY_SECONDS = 3600;
constexpr std::size_t FIRST_PART_LENGTH = 99;

}  // namespace

void FirebaseInstanceIDMgr::Init() {
    SDKMgr::S()->RegisterFilebaseDepInitCB([this] {
        GetInstanceID();
        Log::i("FirebaseInstanceID Init Success");
    });
}

void FirebaseInstanceIDMgr::GetInstanceID() {
    RequestToken(FIRST_RETRY_SECONDS);
}

void FirebaseInstanceIDMgr::RequestToken(float retrySeconds) {
    Platform::InstanceIdSdk::Current().GetToken(
        OnMainThread<std::optional<std::string>>(Bind(this, &FirebaseInstanceIDMgr::OnTokenAnswer, retrySeconds)));
}

void FirebaseInstanceIDMgr::OnTokenAnswer(float retrySeconds, const std::optional<std::string>& token) {
    if (!token) {
        // The pause doubles from one failure to the next: 2, 4, 8 and so on up to 2048 seconds,
        // then 3600 from there on.
        const float next = std::min(retrySeconds * 2, LONGEST_RETRY_SECONDS);
        Timer::S()->Post2Really(Bind(this, &FirebaseInstanceIDMgr::RequestToken, next), retrySeconds);
        return;
    }
    Log::i("FirebaseInstanceID token has arrived");
    EventSystem::S()->Send(SDKEventID::OnInstanceIDGet, *token);
    SpiltInstanceID(*token);
}

void FirebaseInstanceIDMgr::SpiltInstanceID(const std::string& token) {
    // A token of 150 characters gives parts of 99 and 51. Cutting the rest at `first.size()`
    // rather than at 99 keeps `substr` from throwing on a shorter token, whose second part is then
    // empty.
    const std::string first = token.substr(0, FIRST_PART_LENGTH);
    DataAnalysisMgr::S()->CustomEventDic(DataAnalysisDefine::W_TOKEN_ACQUIRE,
                                         {{"token1", first}, {"token2", token.substr(first.size())}});
    Log::i("SpiltInstanceID Success");
}

}  // namespace Zeb
