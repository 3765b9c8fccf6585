#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Zeb {

/// A small persistent store of values by key. Changes stay in memory until `Save`.
class IDataRecord {
public:
    virtual ~IDataRecord() = default;

    virtual void Init() = 0;
    virtual void Reset() = 0;
    virtual void Save() = 0;

    virtual bool GetBool(std::string_view key, bool defaultValue) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue) const = 0;
    virtual int GetInt(std::string_view key, int defaultValue) const = 0;

    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetBool(std::string_view key, bool value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void AddInt(std::string_view key, int offset) = 0;
};

/// The record store in use, where the tutorial keeps its progress.
class DataRecord {
public:
    /// Loads the default store at the first call.
    static IDataRecord* S();
    /// Null is ignored.
    static void SetInstance(std::unique_ptr<IDataRecord> record);

private:
    static inline std::unique_ptr<IDataRecord> s_Record;
};

}  // namespace Zeb
