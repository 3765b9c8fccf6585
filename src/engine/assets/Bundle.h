#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/LoadRequest.h"
#include "engine/system/FileDescriptor.h"

namespace Zeb::Engine {

/// Assets that are shipped, or downloaded, as one file and found by their bare name in any case of letters. They may
/// refer to each other, to those of the bundles this one depends on, which must be open, and to built-in assets.
/// An asset taken from a bundle outlives it for as long as it is held.
class Bundle final : public Asset, public AssetStore, public std::enable_shared_from_this<Bundle> {
public:
    /// Opens a file, or an inner path of the game's package. Null when it is missing or, with a warning, damaged.
    static AssetRef<Bundle> LoadFromFile(const std::string& path);
    /// Opens a plain file that the caller holds open, so that the bundle is the very file the caller looked at,
    /// whatever takes its name meanwhile. `path` is only for the log.
    static AssetRef<Bundle> LoadFromOpenFile(std::shared_ptr<const FileDescriptor> file, const std::string& path);
    /// The request's asset is the bundle.
    static std::shared_ptr<LoadRequest> LoadFromFileAsync(std::string path);

    explicit Bundle(BundleFile file);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle() override;

    /// The bundle stays open until the request is done.
    std::shared_ptr<LoadRequest> LoadAssetAsync(std::string name);

    bool Contains(std::string_view name) const override;
    std::vector<std::string> assetNames() const;

private:
    StoredEntry FindEntry(std::string_view name) const override;
    AssetStore* FindHolder(std::string_view name) override;

    const BundleFile m_File;
    /// By folded name.
    std::map<std::string, const BundleFile::Item*> m_Items;
};

}  // namespace Zeb::Engine
