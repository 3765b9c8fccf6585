#include "FuzzSupport.h"

#include "app/AppTypes.h"
#include "engine/system/EngineLog.h"
#include "support/Panels.h"
#include "support/Testing.h"

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // Lives until the process ends; libFuzzer leaves by exit().
    static const Zeb::Testing::TemporaryFolder dataHome;
    Zeb::Testing::Isolate(dataHome.path());
    Zeb::Engine::EngineLog::SetEcho(false);
    Zeb::RegisterAllTypes();
    return 0;
}

void Zeb::Fuzz::StartGameParts() {
    static const bool started = (Testing::StartPanels(), true);
    (void)started;
}
