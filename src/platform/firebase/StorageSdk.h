#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/PlatformService.h"

namespace Zeb::Platform {

/// Firebase Storage. Progress and ends are reported on a thread of the SDK.
class StorageSdk : public PlatformService<StorageSdk> {
public:
    struct Reference {
        std::string url;
    };
    using OnProgress = std::function<void(std::int64_t transferred, std::int64_t total)>;

    static std::unique_ptr<StorageSdk> CreateNative();

    virtual Reference GetReferenceFromUrl(const std::string& url) = 0;
    /// Downloads an object of the default bucket. A download that fails may leave a part of it in the file.
    virtual void GetFile(const std::string& objectPath, const std::filesystem::path& file, OnProgress onProgress,
                         std::function<void(bool success)> onEnd) = 0;
};

}  // namespace Zeb::Platform
