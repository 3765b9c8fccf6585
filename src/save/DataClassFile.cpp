/*
 * Finds the path of a save file, reads its bytes and keeps them until they are rejected. Read
 * remembers what it returned, so that a later Reject can set exactly those bytes aside even though
 * the caller has parsed them meanwhile.
 */
#include "save/DataClassFile.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "core/helpers/TextUtil.h"
#include "core/log/Log.h"
#include "engine/system/Files.h"
#include "engine/system/SaveFailures.h"
#include "resources/files/FilePath.h"

namespace Zeb {
namespace {

constexpr std::string_view AFRESH = "the player starts afresh";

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
    Files::Stored stored = Files::ReadProgress(m_Path);
    // DataClassHandler::Load calls Reject after this too, but that does nothing while `m_Read` is
    // empty, so the damage has to be noted and reported here.
    if (stored.state == State::Damaged) {
        m_Damage.Note(m_Path, std::move(stored.problem), std::string(AFRESH));
        SaveFailures::ReportDamaged(m_Path);
        return std::nullopt;
    }
    // A missing file leaves `m_Read` without a value, so a new player causes no report; an empty
    // file leaves an empty string, which Reject does report.
    m_Read = stored.state == State::Read ? std::optional(std::move(stored.bytes)) : std::nullopt;
    return m_Read;
}

void DataClassFile::Reject(std::string_view fault, std::string_view instead) {
    if (!m_Read) return;
    // An empty file is as much a loss as a garbled one: a save is never written empty.
    const std::string_view why = m_Read->empty() ? "it is empty" : fault;
    // The exchange also clears `m_Read`, so a second Reject for the same read returns early.
    m_Damage.Note(m_Path, std::string(why), std::string(instead), std::exchange(m_Read, std::nullopt));
    SaveFailures::ReportDamaged(m_Path);
}

}  // namespace Zeb
