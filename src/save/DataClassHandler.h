#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/log/Log.h"
#include "engine/system/DataFolderLock.h"
#include "engine/system/SaveFailures.h"
#include "resources/serialize/SerializeHelper.h"
#include "save/AutoSaver.h"
#include "save/DataClassFile.h"
#include "save/IDataClass.h"

namespace Zeb {

/// Holds the one object of the data class T and keeps it in T's save file. All state is static; a class derives from
/// this one and calls `Load` and `EnableAutoSave` when it is created. Main thread only.
template <class T>
class DataClassHandler {
public:
    /// Enciphers the file and hashes its name.
    static inline bool ENCRY = true;

    /// Null before `Load`.
    static T* data() { return s_Data.get(); }

    /// Reads the file, once. A value that cannot be used costs only its own field; without a usable file the player
    /// starts afresh. Either way the file as it was is kept aside. A file that cannot be read at all throws
    /// Files::Unreadable and stays as it is, since it may hold good progress.
    static void Load() {
        if (s_Data) {
            return;
        }
        // Read while the package is as it was at the start, and kept for every save to come.
        if (ENCRY) {
            SerializeHelper::PrepareCipher();
        }
        std::vector<SerializeHelper::BadValue> badValues;
        if (const std::optional<std::string> bytes = File().Read(); bytes && !bytes->empty()) {
            s_Data = SerializeHelper::DeserializeSave<T>(*bytes, ENCRY, badValues);
        }
        if (s_Data) {
            try {
                for (auto& [place, problem] : badValues) s_Data->NoteBadField(std::move(place), problem);
                s_Data->OnDataLoadFinish();
                KeepAsideIfRepaired();
                return;
            } catch (const std::exception& failure) {
                Log::e(failure);
            }
        }
        File().Reject("it holds no save of this game", "the player starts afresh");
        ResetAsNew();
    }

    /// Writes the object if it has changed. A failure is reported to `SaveFailures`, and the object stays dirty, so the
    /// next save tries again.
    static void Save(bool force = false) {
        if (!s_Data || !(force || s_Data->GetIsDataDirty())) {
            return;
        }
        // Never into a folder that another game may hold; the lock's watch tells the player, and writes all once the
        // folder is the game's again.
        if (!DataFolderLock::Check()) {
            s_Data->SetDataDirty();
            return;
        }
        if (File().MakeWritable() && SerializeHelper::SerializeJson(dataFilePath(), data(), ENCRY)) {
            s_Data->ResetDataDirty();
        } else {
            // Still dirty, so that the next save writes everything; meanwhile the player hears of it.
            s_Data->SetDataDirty();
            SaveFailures::Report(dataFilePath());
        }
    }

    static void ResetAsNew() {
        s_Data = std::make_unique<T>();
        s_Data->InitWithEmptyData();
        s_Data->SetDataDirty();
        s_Data->OnDataLoadFinish();
    }

    static void EnableAutoSave() { Saver().SetEnabled(true); }
    static void DisableAutoSave() { Saver().SetEnabled(false); }

    /// A suffix for the file's name; too late once the file has been used.
    static void SetFileNameKey(std::string key) { s_FileNameKey = std::move(key); }
    static const std::string& dataFilePath() { return File().path(); }
    static const std::string& persistentDataPath4Recorder() { return DataClassFile::Folder(); }

    static std::string GetDataFilePathByType(const std::type_info& type) {
        return DataClassFile::PathOf(FullClassName(type), ENCRY);
    }

private:
    static void KeepAsideIfRepaired() {
        const std::vector<std::string>& fields = s_Data->badFields();
        if (fields.empty()) return;
        std::string named;
        for (const std::string& field : fields) named += (named.empty() ? "" : ", ") + field;
        File().Reject("unusable values: " + named, "those take their first values and all else is kept");
        // So that the next save writes what was kept.
        s_Data->SetDataDirty();
    }

    static DataClassFile& File() {
        static_assert(std::derived_from<T, IDataClass>);
        static DataClassFile file(GetDataFilePathByType(typeid(T)) + s_FileNameKey);
        return file;
    }

    static AutoSaver& Saver() {
        static AutoSaver saver([] { Save(); });
        return saver;
    }

    static inline std::unique_ptr<T> s_Data;
    static inline std::string s_FileNameKey;
};

}  // namespace Zeb
