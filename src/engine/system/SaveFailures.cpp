#include "engine/system/SaveFailures.h"

namespace Zeb::Engine::SaveFailures {

Callback<const std::filesystem::path&>& onFailed() {
    static Callback<const std::filesystem::path&> listeners;
    return listeners;
}

void Report(const std::filesystem::path& file) {
    onFailed()(file);
}

}  // namespace Zeb::Engine::SaveFailures
