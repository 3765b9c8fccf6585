/*
 * Opens bundle files from the package or from disk and serves their assets by folded name. Every
 * way of opening goes through OpenBundle, which turns damaged data into a warning and null. Each
 * Bundle enters itself in a shared list of open bundles while it lives, and FindHolder searches
 * that list when an asset refers to one outside its own bundle.
 */
#include "engine/assets/Bundle.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/assets/AssetName.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/system/EngineLog.h"
#include "engine/system/FileDescriptor.h"
#include "engine/system/Immortal.h"

namespace Zeb::Engine {

namespace {

/// The newest first.
using OpenBundles = std::vector<Bundle*>;

std::optional<BundleFile> OpenPackaged(const std::string& entry) {
    const std::optional<std::size_t> size = Package::Main() ? Package::Main()->SizeOf(entry) : std::nullopt;
    if (!size) {
        // A missing file gives null without a warning; only damaged data is logged.
        return std::nullopt;
    }
    return BundleFile(std::bind_front(&Package::ReadPart, Package::Main(), entry), *size);
}

std::optional<BundleFile> OpenPlain(std::shared_ptr<const FileDescriptor> file) {
    struct stat status {};
    if (!file->isOpen() || fstat(file->number(), &status) != 0) {
        return std::nullopt;
    }
    // Held open, so that an update may replace the file while this version is in use.
    const auto read = [file = std::move(file)](std::size_t offset, std::size_t size) {
        Bytes bytes(size);
        // A failed pread returns -1, which becomes an empty result, and a short read shrinks the
        // buffer. BundleFile and StoredEntry compare the length with what they asked for and raise
        // the error. pread also leaves the descriptor's position alone, so reads do not depend on
        // each other.
        bytes.resize(std::max<ssize_t>(0, pread(file->number(), bytes.data(), size, static_cast<off_t>(offset))));
        return bytes;
    };
    return BundleFile(read, status.st_size);
}

template <class Open>
AssetRef<Bundle> OpenBundle(const std::string& path, Open open) {
    try {
        std::optional<BundleFile> file = open();
        return file ? std::make_shared<Bundle>(*std::move(file)) : nullptr;
    } catch (const BadDataError& error) {
        EngineLog::Warning(fmt::format("The bundle {} is damaged: {}", path, error.what()));
        return nullptr;
    }
}

}  // namespace

AssetRef<Bundle> Bundle::LoadFromFile(const std::string& path) {
    return OpenBundle(path, [&path] {
        const std::optional<std::string> entry = Package::EntryOf(path);
        return entry ? OpenPackaged(*entry) : OpenPlain(std::make_shared<const FileDescriptor>(path, O_RDONLY));
    });
}

AssetRef<Bundle> Bundle::LoadFromOpenFile(std::shared_ptr<const FileDescriptor> file, const std::string& path) {
    return OpenBundle(path, [&file] { return OpenPlain(std::move(file)); });
}

std::shared_ptr<LoadRequest> Bundle::LoadFromFileAsync(std::string path) {
    return LoadRequest::Start([path = std::move(path)] { return LoadFromFile(path); });
}

Bundle::Bundle(BundleFile file) : m_File(std::move(file)) {
    SetName(m_File.name());
    for (const BundleFile::Item& item : m_File.items()) {
        // The map points at the items of m_File, which is const and is declared before it; copying
        // a Bundle is ruled out, so the pointers stay valid. Of names that differ only in case,
        // the first is kept.
        m_Items.emplace(FoldCase(item.name), &item);
    }
    Immortal<OpenBundles>().insert(Immortal<OpenBundles>().begin(), this);
}

Bundle::~Bundle() {
    // The list holds plain pointers, so a bundle must leave it before it is gone.
    std::erase(Immortal<OpenBundles>(), this);
}

std::shared_ptr<LoadRequest> Bundle::LoadAssetAsync(std::string name) {
    return LoadRequest::Start([self = shared_from_this(), name = std::move(name)] { return self->LoadAsset(name); });
}

bool Bundle::Contains(std::string_view name) const {
    return m_Items.contains(FoldCase(name));
}

std::vector<std::string> Bundle::assetNames() const {
    std::vector<std::string> names;
    for (const BundleFile::Item& item : m_File.items()) {
        names.push_back(item.name);
    }
    return names;
}

StoredEntry Bundle::FindEntry(std::string_view name) const {
    const BundleFile::Item& item = *m_Items.at(FoldCase(name));
    // The reader from PartsOf carries its own copy of the bundle's reader, so an asset can go on
    // reading after the bundle is destroyed.
    return {item.name, item.kind, item.size, m_File.PartsOf(item)};
}

// Looks in this bundle, then in open bundles it names as dependencies, the newest first, then
// among the built-in assets. Only direct dependencies count here; a dependency's own references
// are resolved by its own FindHolder, because the holder does the decoding.
AssetStore* Bundle::FindHolder(std::string_view name) {
    if (Contains(name)) {
        return this;
    }
    for (Bundle* other : Immortal<OpenBundles>()) {
        if (std::ranges::count(m_File.dependencies(), other->name()) > 0 && other->Contains(name)) {
            return other;
        }
    }
    return Assets::BuiltIn().Contains(name) ? &Assets::BuiltIn() : nullptr;
}

}  // namespace Zeb::Engine
