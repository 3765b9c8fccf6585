#include "save/DataClassFile.h"

#include <cstdint>
#include <filesystem>

#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/Files.h"
#include "resources/files/FilePath.h"

namespace Zeb {
namespace {

bool HoldsNothing(const std::string& path) {
    std::error_code error;
    return std::filesystem::file_size(path, error) == 0 || error == std::errc::no_such_file_or_directory;
}

}  // namespace

const std::string& DataClassFile::Folder() {
    static const std::string FOLDER = FilePath::GetPersistentPath("/cache/");
    return FOLDER;
}

std::string DataClassFile::PathOf(std::string_view fullTypeName, bool hashed) {
    return Folder() + (hashed ? std::to_string(TextUtil::StableHash(fullTypeName)) : std::string(fullTypeName));
}

std::optional<std::string> DataClassFile::Read() {
    using State = Files::Stored::State;
    Files::Stored stored = Files::ReadStored(m_Path);
    switch (stored.state) {
        case State::Read: return std::move(stored.bytes);
        case State::Missing: return std::nullopt;
        case State::Damaged: Log::e("The save {0} is damaged: {1}", m_Path, stored.problem); return std::nullopt;
        case State::Unreadable: break;
    }
    throw DataFolderLock::Unreadable(m_Path, stored.problem);
}

void DataClassFile::Reject() {
    m_HoldsRejected = true;
    MakeWritable();
}

bool DataClassFile::MakeWritable() {
    if (m_HoldsRejected && !HoldsNothing(m_Path)) {
        const auto kept = Files::KeepAside(m_Path);
        if (!kept) {
            Log::e("Not saving: the unreadable save {0} can't be moved aside", m_Path);
            return false;
        }
        Log::w("The unreadable save is kept as {0}", kept->string());
    }
    m_HoldsRejected = false;
    return true;
}

}  // namespace Zeb
