#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "save/record/DataRecord.h"

namespace Zeb {

/// Keeps every record in the one preference "DataRecord", as "|key:value|key:value".
/// So a key must not contain "|" or ":", nor a value "|". A text that is no number reads as 0.
class DataRecord_Default final : public IDataRecord {
public:
    void Init() override { LoadFromFile(); }
    void Reset() override;
    void Save() override;

    bool GetBool(std::string_view key, bool defaultValue) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue) const override;
    float GetFloat(std::string_view key, float defaultValue) const override;
    int GetInt(std::string_view key, int defaultValue) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetBool(std::string_view key, bool value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetInt(std::string_view key, int value) override;
    void AddInt(std::string_view key, int offset) override;

    void OnApplicationQuit() { Save(); }
    /// Where a store kept in a file would lie; this one does not use it.
    static std::string GetLocalFilePath();

private:
    struct RecordCell {
        std::string key;
        std::string value;
    };

    void LoadFromFile();
    std::string GetSerializeData() const;
    const std::string* Find(std::string_view key) const;
    void Store(std::string_view key, std::string_view value);

    /// In the order in which the keys first came, which the stored text keeps.
    std::vector<RecordCell> m_DataMap;
    /// Where each key's cell is in `m_DataMap`: the tutorial alone keeps a record for every guide.
    std::map<std::string, std::size_t, std::less<>> m_Index;
    bool m_IsMapDirty = false;
};

}  // namespace Zeb
