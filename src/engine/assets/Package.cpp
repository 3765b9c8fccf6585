/*
 * Opens a zip archive through libzip and hands out whole entries or parts of them, under one lock
 * because two threads must not use a zip handle at once. A second descriptor on the same file
 * serves only to compare its size and write time with those noted at opening. Both reading methods
 * compare after they have read, and once a difference is seen the package gives out no more
 * contents.
 */
#include "engine/assets/Package.h"

#include <algorithm>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"

namespace Zeb::Engine {

namespace {

constexpr std::string_view FILE_NAME = "zeb.apk";
/// An archive from a server can claim any size for an entry.
constexpr zip_uint64_t MAX_ENTRY_SIZE = 256 << 20;

using OpenEntry = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

// Widened to 64 bits before multiplying, so the nanoseconds fit: 2 s and 5 ns become 2000000005.
std::pair<std::int64_t, std::int64_t> StampOf(const struct stat& status) {
    return {status.st_size, (std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000) + status.st_mtim.tv_nsec};
}

}  // namespace

std::unique_ptr<Package> Package::Open(const std::filesystem::path& path) {
    // libzip opens the path for itself; this descriptor is for fstat alone. Package takes over
    // both, so only the failure path closes it here.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    zip_t* archive = descriptor < 0 ? nullptr : zip_open(path.c_str(), ZIP_RDONLY, nullptr);
    if (!archive) {
        if (descriptor >= 0) close(descriptor);
        return nullptr;
    }
    return std::make_unique<Package>(path, archive, descriptor);
}

std::function<void(const std::filesystem::path&)>& Package::onChanged() {
    static std::function<void(const std::filesystem::path&)> listener;
    return listener;
}

const Package* Package::Main() {
    // Never closed: a worker may still be reading a table while the process ends.
    static const Package* const package = Open(MainPath()).release();
    return package;
}

std::filesystem::path Package::MainPath() {
    return Device::ExecutableFolder() / FILE_NAME;
}

std::optional<std::string> Package::EntryOf(std::string_view path) {
    // Without ".apk/" the inner find starts at npos and so finds nothing. In
    // "/g/zeb.apk/!/assets/x" it finds the "!", and the search for ASSETS from there yields
    // "assets/x".
    const std::size_t entry = path.find("!/assets/", path.find(".apk/"));
    if (entry == std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(path.substr(path.find(ASSETS, entry)));
}

Package::Package(std::filesystem::path path, zip* archive, int descriptor)
    : m_Path(std::move(path)), m_Archive(archive, zip_discard), m_Descriptor(descriptor) {
    struct stat status {};
    fstat(m_Descriptor, &status);
    m_Opened = StampOf(status);
    for (zip_int64_t index = 0; index < zip_get_num_entries(archive, 0); ++index) {
        const char* name = zip_get_name(archive, index, 0);
        if (name && !std::string_view(name).ends_with('/')) {
            m_EntryNames.emplace_back(name);
        }
    }
}

Package::~Package() {
    close(m_Descriptor);
}

bool Package::Contains(const std::string& entry) const {
    return Has(entry, 0);
}

bool Package::ContainsIgnoringCase(const std::string& entry) const {
    return Has(entry, ZIP_FL_NOCASE);
}

bool Package::Has(const std::string& entry, unsigned flags) const {
    const std::scoped_lock lock(m_Lock);
    return zip_name_locate(m_Archive.get(), entry.c_str(), flags) >= 0;
}

bool Package::IsUnchanged() const {
    if (m_Changed) {
        return false;
    }
    struct stat status {};
    // Only the thread that turns the flag from false to true goes on to report; one that loses the
    // race returns false here. A failed fstat does not count as a change.
    if (fstat(m_Descriptor, &status) != 0 || StampOf(status) == m_Opened || m_Changed.exchange(true)) {
        return !m_Changed;
    }
    // Its directory, read at the start, no longer says where anything is: what it finds now is another file's.
    EngineLog::Error(fmt::format("The package {} was written over while the game ran", m_Path.string()));
    if (onChanged()) {
        // The callers hold m_Lock, so the listener must not call a method of this package that
        // takes it.
        onChanged()(m_Path);
    }
    return false;
}

std::optional<std::size_t> Package::SizeOf(const std::string& entry) const {
    const std::scoped_lock lock(m_Lock);
    zip_stat_t status;
    return zip_stat(m_Archive.get(), entry.c_str(), 0, &status) == 0 ? std::optional(status.size) : std::nullopt;
}

std::optional<Bytes> Package::Read(const std::string& entry) const {
    // SizeOf takes m_Lock itself and the mutex is not recursive, so it has to return before the
    // lock below is taken.
    const std::optional<std::size_t> size = SizeOf(entry);
    if (!size || *size > MAX_ENTRY_SIZE) {
        return std::nullopt;
    }
    const std::scoped_lock lock(m_Lock);
    // Declared after the lock, so it is destroyed first and the entry is closed while the lock is
    // still held.
    const OpenEntry file(zip_fopen(m_Archive.get(), entry.c_str(), 0), zip_fclose);
    Bytes bytes(*size);
    // The checksum is compared only by the read that meets the end.
    char beyond = 0;
    // zip_fread returns -1 on failure; cmp_equal compares it as a signed number, so it never
    // matches a size.
    const bool read = file && std::cmp_equal(zip_fread(file.get(), bytes.data(), bytes.size()), bytes.size()) &&
                      zip_fread(file.get(), &beyond, 1) == 0;
    // Checked after reading, so that a read that failed, or found bytes in the wrong place, learns why.
    if (!IsUnchanged() || !read) {
        return std::nullopt;
    }
    return bytes;
}

Bytes Package::ReadPart(const std::string& entry, std::size_t offset, std::size_t size) const {
    // For an entry of 100 bytes, offset 0 and size 100 go through Read and its checksum. A missing
    // entry has no size, so it never matches. Read locks for itself, hence this comes before the
    // lock.
    if (offset == 0 && size == SizeOf(entry)) {
        return Read(entry).value_or(Bytes());
    }
    const std::scoped_lock lock(m_Lock);
    const OpenEntry file(zip_fopen(m_Archive.get(), entry.c_str(), 0), zip_fclose);
    Bytes bytes(size);
    if (!file || zip_fseek(file.get(), static_cast<zip_int64_t>(offset), SEEK_SET) != 0) {
        bytes.clear();
    } else {
        // A failed read's -1 becomes 0 and leaves no bytes; a short read cuts the buffer to what
        // arrived.
        bytes.resize(std::max<zip_int64_t>(0, zip_fread(file.get(), bytes.data(), size)));
    }
    return IsUnchanged() ? bytes : Bytes();
}

}  // namespace Zeb::Engine
