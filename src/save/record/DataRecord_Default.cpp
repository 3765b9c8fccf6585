/*
 * Keeps records as text in memory and writes them as one string to the preferences. The typed
 * setters turn their value into text and go through SetString, which marks the map dirty; the
 * getters look the text up and convert it back. A list holds the cells and an index holds their
 * positions, so the two must change together.
 */
#include "save/record/DataRecord_Default.h"

#include <fmt/format.h>

#include "core/Prelude.h"
#include "core/helpers/Helper.h"
#include "core/helpers/TextUtil.h"
#include "engine/system/Preferences.h"
#include "resources/files/FilePath.h"

namespace Zeb {
namespace {

constexpr std::string_view PREFERENCE_KEY = "DataRecord";

}  // namespace

void DataRecord_Default::Reset() {
    m_DataMap.clear();
    m_Index.clear();
    // Dirty although empty, so that the next Save overwrites the stored records with an empty
    // text.
    m_IsMapDirty = true;
}

void DataRecord_Default::Save() {
    if (m_IsMapDirty) {
        Preferences::SetString(PREFERENCE_KEY, GetSerializeData());
        // A failed write leaves the map dirty, so the next Save tries again.
        m_IsMapDirty = !Preferences::Save();
    }
}

bool DataRecord_Default::GetBool(std::string_view key, bool defaultValue) const {
    const std::string* value = Find(key);
    // Only the exact text "1" is true; a stored "true" or "2" reads as false, and the default
    // serves only a key that is absent.
    return value ? *value == "1" : defaultValue;
}

std::string DataRecord_Default::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* value = Find(key);
    return value ? *value : std::string(defaultValue);
}

float DataRecord_Default::GetFloat(std::string_view key, float defaultValue) const {
    const std::string* value = Find(key);
    return value ? Helper::String2Float(*value) : defaultValue;
}

int DataRecord_Default::GetInt(std::string_view key, int defaultValue) const {
    const std::string* value = Find(key);
    return value ? Helper::String2Int(*value) : defaultValue;
}

void DataRecord_Default::SetString(std::string_view key, std::string_view value) {
    Store(key, value);
    m_IsMapDirty = true;
}

void DataRecord_Default::SetBool(std::string_view key, bool value) {
    SetString(key, value ? "1" : "0");
}

void DataRecord_Default::SetFloat(std::string_view key, float value) {
    // Seven significant digits at most: 0.5 is stored as "0.5", but 16777216 as "1.677722E+07",
    // which loses its last digit.
    SetString(key, fmt::format("{:.7G}", value));
}

void DataRecord_Default::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void DataRecord_Default::AddInt(std::string_view key, int offset) {
    // Wraps around rather than overflows, whatever the stored text held.
    SetInt(key, static_cast<int>(static_cast<unsigned>(GetInt(key, 0)) + static_cast<unsigned>(offset)));
}

std::string DataRecord_Default::GetLocalFilePath() {
    return FilePath::GetPersistentPath("Record/") + "dataRecord.bin";
}

void DataRecord_Default::LoadFromFile() {
    m_DataMap.clear();
    m_Index.clear();
    const std::string text = Preferences::GetString(PREFERENCE_KEY);
    for (const std::string_view cell : TextUtil::Split(text, '|')) {
        // Cuts at the first colon, so "a:1:2" gives key "a" and value "1:2". A cell without a
        // colon, such as an empty one before the leading "|", is skipped.
        if (const std::size_t colon = cell.find(':'); colon != std::string_view::npos) {
            // Store rather than SetString, since loading is no change to save.
            Store(cell.substr(0, colon), cell.substr(colon + 1));
        }
    }
}

std::string DataRecord_Default::GetSerializeData() const {
    std::string text;
    for (const RecordCell& cell : m_DataMap) {
        text += fmt::format("|{}:{}", cell.key, cell.value);
    }
    return text;
}

const std::string* DataRecord_Default::Find(std::string_view key) const {
    const auto found = m_Index.find(key);
    // Points into the cell list, so it holds only until a new key is stored or the list is
    // cleared.
    return found == m_Index.end() ? nullptr : &m_DataMap[found->second].value;
}

void DataRecord_Default::Store(std::string_view key, std::string_view value) {
    // The size before the push is the new cell's position: with two cells stored, a new key gets
    // 2. For a known key emplace changes nothing and yields the old position, so a repeated key
    // keeps its place and takes the later value.
    const auto [found, added] = m_Index.emplace(key, m_DataMap.size());
    if (added) {
        m_DataMap.push_back({std::string(key), std::string(value)});
    } else {
        m_DataMap[found->second].value = value;
    }
}

}  // namespace Zeb
