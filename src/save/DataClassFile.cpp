#include "save/DataClassFile.h"

#include <cstdint>
#include <filesystem>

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
    if (stored.state == State::Damaged) {
        m_Move = true;
        m_Fault = stored.problem;
        m_Instead = AFRESH;
        KeepAside();
        SaveFailures::ReportDamaged(m_Path);
        return std::nullopt;
    }
    m_Read = stored.state == State::Read ? std::optional(std::move(stored.bytes)) : std::nullopt;
    return m_Read;
}

void DataClassFile::Reject(std::string_view fault, std::string_view instead) {
    if (!m_Read) return;
    m_Move = false;
    // An empty file is as much a loss as a garbled one: a save is never written empty.
    m_Fault = m_Read->empty() ? "it is empty" : fault;
    m_Instead = instead;
    KeepAside();
    SaveFailures::ReportDamaged(m_Path);
}

bool DataClassFile::MakeWritable() {
    if (m_Fault) {
        KeepAside();
        if (m_Fault) Log::e("Not saving: {0} would be written over before it is kept aside", m_Path);
    }
    return !m_Fault;
}

void DataClassFile::KeepAside() {
    const auto asRead = m_Move ? std::nullopt : std::optional<std::string_view>(*m_Read);
    if (Files::SetAside(m_Path, *m_Fault, m_Instead, asRead)) {
        m_Fault.reset();
        m_Read.reset();
    }
}

}  // namespace Zeb
