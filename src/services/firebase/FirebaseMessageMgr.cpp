/*
 * Starts cloud messaging when the configuration enables it, and moves the device from one date
 * topic to the next. Init only registers StartMessaging, which SDKMgr calls later; until then
 * `m_IsInit` makes subscribing and unsubscribing return without a request. The date last
 * subscribed to is kept in the preferences, so it outlives the run and tells the next start which
 * topic to leave.
 */
#include "services/firebase/FirebaseMessageMgr.h"

#include "core/log/Log.h"
#include "engine/system/Clock.h"
#include "engine/system/Preferences.h"
#include "platform/firebase/MessagingSdk.h"
#include "services/OnMainThread.h"
#include "services/SDKMgr.h"
#include "services/config/SDKConfig.h"

namespace Zeb {
namespace {

using Platform::CloudMessage;
using Platform::MessagingSdk;

constexpr std::string_view DAILY_TOPIC_KEY = "DailyTopicKey";

void OnMessageReceived(const CloudMessage& message) {
    if (!message.hasNotification) Log::e("Notification is null");
    if (!message.sender.empty()) Log::i("Notification from {0}", message.sender);
}

}  // namespace

void FirebaseMessageMgr::Init() {
    if (!SDKConfig::Effective().firebaseConfig.messageConfig.isEnable) return;
    SDKMgr::S()->RegisterFilebaseDepInitCB(Bind(this, &FirebaseMessageMgr::StartMessaging));
}

void FirebaseMessageMgr::StartMessaging() {
    MessagingSdk& sdk = MessagingSdk::Current();
    sdk.SetTokenRegistrationOnInit(false);
    sdk.SetMessageHandler(OnMainThread<CloudMessage>(&OnMessageReceived));
    sdk.RequestPermission();
    // Must be set before RegisterDailyTopic. Otherwise both topic requests would return early, yet
    // today's date would be stored and the topic skipped for the rest of the day.
    m_IsInit = true;
    RegisterDailyTopic();
    Log::i("FirebaseMessageConfig init success");
}

void FirebaseMessageMgr::RegisterDailyTopic() const {
    const std::string stored = Preferences::GetString(DAILY_TOPIC_KEY);
    Log::i("Already Register Topic{0}", stored);
    const DateTime now = Clock::Now();
    const std::string today = Format("{0}-{1}-{2}", now.year(), now.month(), now.day());
    // The whole date: a device that comes back on the same day of a later month still follows today's topic.
    if (stored == today) return;

    // Empty when no topic has been stored yet, so there is none to leave.
    if (!stored.empty()) UnSubcribeTopic(stored);
    SubscribeTopic(today);
    Preferences::SetString(DAILY_TOPIC_KEY, today);
    Log::i("register success");
}

void FirebaseMessageMgr::SubscribeTopic(const std::string& topic, const Run<bool>& onResult) const {
    // `onResult` is not called on this path.
    if (!m_IsInit) return;
    MessagingSdk::Current().Subscribe(topic, OnMainThread<bool>(onResult));
    Log::i("Register topic Success");
}

void FirebaseMessageMgr::UnSubcribeTopic(const std::string& topic, const Run<bool>& onResult) const {
    if (!m_IsInit) return;
    MessagingSdk::Current().Unsubscribe(topic, OnMainThread<bool>(onResult));
    Log::i("UnSubcribeTopic topic Success");
}

}  // namespace Zeb
