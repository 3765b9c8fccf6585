// The desktop's analytics, attribution and crash reporting: each call becomes a line of the journal, and nothing
// leaves the machine. Keys are never written down.

#include <thread>

#include "engine/system/BackgroundWork.h"
#include "engine/system/Preferences.h"
#include "platform/analytics/AppsFlyerSdk.h"
#include "platform/analytics/CrashReporter.h"
#include "platform/analytics/FirebaseAnalytics.h"
#include "platform/analytics/UmengSdk.h"
#include "platform/desktop/ServiceJournal.h"

namespace Zeb::Platform {
namespace {

using Engine::Json;

/// An SDK that writes to the journal under its service's name.
template <class Sdk>
class Journaled : public Sdk {
protected:
    explicit Journaled(std::string_view service) : m_Service(service) {}

    void Record(std::string_view call, Json::Object arguments = {}) const {
        ServiceJournal::Shared().Record(m_Service, call, std::move(arguments));
    }

    // Gives the events of different SDKs one shape in the journal: the name under "event", and
    // what Describe makes of the pairs under "parameters".
    void RecordEvent(std::string_view call, std::string_view event, const EventParams& parameters) const {
        Record(call, {{"event", event}, {"parameters", ServiceJournal::Describe(parameters)}});
    }

private:
    // A view, not a copy, so the text must outlive the object. The subclasses here pass string
    // literals, which last as long as the process.
    std::string_view m_Service;
};

class DesktopCrashReporter final : public Journaled<CrashReporter> {
public:
    DesktopCrashReporter() : Journaled("crashes") {}

    void SetDebugMode(bool debug) override { Record("SetDebugMode", {{"debug", debug}}); }
    void Start(std::string_view appId) override { Record("Start", {{"appId", appId}}); }
};

// The one service here that answers through a callback, which is why it owns a thread as well.
class DesktopAppsFlyer final : public Journaled<AppsFlyerSdk> {
public:
    DesktopAppsFlyer() : Journaled("appsflyer") {}

    // The parameter stays unnamed and the entry has no arguments; only the fact of the call is
    // recorded.
    void setAppsFlyerKey(std::string_view /*key*/) override { Record("setAppsFlyerKey"); }
    void setIsDebug(bool debug) override { Record("setIsDebug", {{"debug", debug}}); }
    void setAppID(std::string_view appId) override { Record("setAppID", {{"appId", appId}}); }
    void init(std::string_view /*key*/) override { Record("init"); }

    void loadConversionData(std::function<void(std::string)> onReport) override {
        Record("loadConversionData");
        // No campaign brings a desktop install. But the service stands by a verdict once given, so data that came from
        // a phone keeps its own.
        const Json report(Json::Object{{"af_status", Engine::Preferences::GetString("AppsFlyerAttr", "Organic")}});
        // The report is built before the thread starts, so the preference is read on the caller's
        // thread; with nothing stored it is {"af_status":"Organic"}. The BackgroundWork is
        // likewise created here, in the capture list, so it exists before the new thread runs, and
        // it is finished only after onReport has returned. Assigning to m_Reply joins the thread
        // of an earlier call, so a second call waits for the first reply to end.
        m_Reply = std::jthread([onReport = std::move(onReport), report, work = Engine::BackgroundWork()]() mutable {
            onReport(report.ToString());
            work.Finish();
        });
    }

    std::string getAppsFlyerId() override { return "desktop"; }

    void trackRichEvent(std::string_view event, const EventParams& values) override {
        RecordEvent("trackRichEvent", event, values);
    }

private:
    // A jthread joins when it is destroyed, so the end of this object waits for a reply still
    // under way.
    std::jthread m_Reply;
};

class DesktopUmeng final : public Journaled<UmengSdk> {
public:
    DesktopUmeng() : Journaled("umeng") {}

    void StartWithAppKeyAndChannelId(std::string_view /*appKey*/, std::string_view channelId) override {
        // Journaled under the shorter name "Start", with the channel but without the app key.
        Record("Start", {{"channel", channelId}});
    }

    void ProfileSignIn(std::string_view userId) override { Record("ProfileSignIn", {{"user", userId}}); }

    std::string GetTestDeviceInfo() override {
        return "Analytics stay on this machine, in " + ServiceJournal::Shared().file().string();
    }

    void StartLevel(std::string_view level) override { Record("StartLevel", {{"level", level}}); }
    void FinishLevel(std::string_view level) override { Record("FinishLevel", {{"level", level}}); }
    void FailLevel(std::string_view level) override { Record("FailLevel", {{"level", level}}); }
    void SetUserLevel(int level) override { Record("SetUserLevel", {{"level", level}}); }

    void EventWithLabel(std::string_view event, std::optional<std::string_view> label) override {
        // Keeps a missing label apart from an empty one: no label gives a default Json, while ""
        // gives an empty text. Both kinds of event are journaled as "Event", and differ in having
        // "label" or "parameters".
        Record("Event", {{"event", event}, {"label", label ? Json(*label) : Json()}});
    }

    void EventWithAttributes(std::string_view event, const EventParams& attributes) override {
        RecordEvent("Event", event, attributes);
    }
};

class DesktopFirebaseAnalytics final : public Journaled<FirebaseAnalytics> {
public:
    DesktopFirebaseAnalytics() : Journaled("firebase") {}

    void SetAnalyticsCollectionEnabled(bool enabled) override {
        Record("SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
    }

    void SetUserProperty(std::string_view name, std::string_view value) override {
        // Wraps the single pair in a list, so that Describe can take it as it takes the parameters
        // of an event.
        Record("SetUserProperty", {{"property", ServiceJournal::Describe({{std::string(name), std::string(value)}})}});
    }

    void LogEvent(std::string_view event, const EventParams& parameters) override {
        RecordEvent("LogEvent", event, parameters);
    }

    void LogEvent(std::string_view event, std::string_view parameter, std::int64_t value) override {
        // Builds the object here instead of through RecordEvent, to keep the value a number:
        // ("level_up", "level", 5) gives the parameters {"level": 5}.
        Record("LogEvent", {{"event", event}, {"parameters", Json::Object{{std::string(parameter), value}}}});
    }
};

}  // namespace

// The classes above are local to this file, so these factory functions are the only way to them;
// callers see the interface alone.
std::unique_ptr<CrashReporter> CrashReporter::CreateNative() {
    return std::make_unique<DesktopCrashReporter>();
}

std::unique_ptr<AppsFlyerSdk> AppsFlyerSdk::CreateNative() {
    return std::make_unique<DesktopAppsFlyer>();
}

std::unique_ptr<UmengSdk> UmengSdk::CreateNative() {
    return std::make_unique<DesktopUmeng>();
}

std::unique_ptr<FirebaseAnalytics> FirebaseAnalytics::CreateNative() {
    return std::make_unique<DesktopFirebaseAnalytics>();
}

}  // namespace Zeb::Platform
