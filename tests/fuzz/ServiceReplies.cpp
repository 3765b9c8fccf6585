// What the services answer. The first byte chooses the service: the geolocation reply that decides whether consent
// is asked for, the remote values as the remote-configuration service hands them over, or the attribution report.

#include <atomic>
#include <thread>

#include "FuzzSupport.h"
#include "ads/consent/GDPR.h"
#include "engine/system/Device.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "platform/firebase/RemoteConfigSdk.h"
#include "services/analytics/AppsFlyerTrackerCallbacks.h"
#include "support/LoopbackServer.h"
#include "support/Testing.h"

using namespace Zeb;

namespace {

void AnswerGeolocation(std::string_view reply) {
    static Testing::LoopbackServer server;
    server.Serve("/where", std::string(reply));
    Preferences::Clear();
    GDPR& consent = GDPR::Create();
    FieldsOf<GDPR>().Read(&consent, Json::Object{{"CheckIpUrl", server.Url("/where")}}, {});
    Testing::RunFrames(3);
    DestroyNow(&consent.object());
    Testing::RunFrames(1);
}

void FetchRemoteValues(std::string_view values) {
    using namespace Platform;
    if (!Files::WriteSafely(Device::DataFolder() / "firebase" / "remote_config.json", values)) std::abort();
    std::atomic<bool> ended = false;
    RemoteConfigSdk& remote = RemoteConfigSdk::Current();
    remote.Fetch(0, [&](LastFetchStatus) { ended = true; });
    while (!ended) std::this_thread::yield();
    remote.ActivateFetched();
    // The keys that the game reads, and one it does not.
    for (const char* key : {"adconfig", "lives", ""}) remote.GetValue(key);
    try {
        const Json parsed = Json::Parse(values);
        for (const auto& [key, value] : parsed.AsObject()) remote.GetValue(key);
    } catch (const JsonError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Fuzz::StartGameParts();
    const std::string_view reply = Fuzz::Text(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0: AnswerGeolocation(reply); break;
        case 1: FetchRemoteValues(reply); break;
        default: AppsFlyerTrackerCallbacks::S()->didReceiveConversionData(std::string(reply));
    }
    return 0;
}
