#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/thread/ThreadMgr.h"
#include "engine/system/Preferences.h"
#include "platform/desktop/ServiceJournal.h"
#include "services/BuglyMgr.h"
#include "services/SDKMgr.h"
#include "services/analytics/DataAnalysisMgr.h"
#include "services/config/SDKConfig.h"
#include "support/Testing.h"

namespace Zeb::Testing {

/// The services on the shipped settings, and what reaches the desktop's SDKs.
class ServiceFixture : public testing::Test {
protected:
    using Lines = std::vector<std::string>;

    ServiceFixture() {
        Platform::ServiceJournal::Shared().observer = [this](const Json& line) { m_Calls.push_back(line); };
    }
    ~ServiceFixture() override { Platform::ServiceJournal::Shared().observer = nullptr; }

    static DataAnalysisMgr& hub() { return *DataAnalysisMgr::S(); }

    /// Starts them as a new run would; the SDKs' own answers are still to come.
    static void Launch() {
        ThreadMgr::S()->Init();
        if (DataAnalysisMgr::Existing()) DestroyNow(&hub().object());
        if (SDKMgr::Existing()) DestroyNow(&SDKMgr::S()->object());
        SDKMgr::S()->Init([] {
            BuglyMgr::S()->Init();
            hub().Init();
        });
    }

    void LaunchAndSettle() {
        Launch();
        RunFrames(2);
        m_Calls.clear();
    }

    /// The calls since the last look, each as its journal line's values less the time and all quotes.
    Lines TakeCalls(std::string_view service = {}) {
        Lines lines;
        for (Json& call : std::exchange(m_Calls, {})) {
            if (!service.empty() && call.At("service").AsString() != service) continue;
            call.Erase("time");
            if (!service.empty()) {
                call.Erase("service");
                call.Erase("call");
            }
            std::string line;
            for (const auto& [name, value] : call.AsObject()) line += (line.empty() ? "" : " ") + value.ToString();
            std::erase(line, '"');
            lines.push_back(line);
        }
        return lines;
    }

    /// Events as "name label", by the one service that gets them all.
    Lines TakeEvents() { return TakeCalls("umeng"); }

    LogCapture m_Log;

private:
    std::vector<Json> m_Calls;
};

}  // namespace Zeb::Testing
