#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/system/Files.h"

namespace Zeb {

/// The place of one data class's save file, and the promise that a file we could not use is never overwritten before
/// it is kept aside.
class DataClassFile {
public:
    /// The folder of all save files, made on first use.
    static const std::string& Folder();
    /// The file of the class with that full name; `hashed` hides the name behind a number.
    static std::string PathOf(std::string_view fullTypeName, bool hashed);

    explicit DataClassFile(std::string path) : m_Path(std::move(path)) {}

    const std::string& path() const { return m_Path; }

    /// The file's bytes; nothing when it is missing, or when it is damaged for being no plain file or larger than any
    /// save, and then it is kept aside. Throws Files::Unreadable, and leaves the file alone, when it cannot be read.
    std::optional<std::string> Read();

    /// Keeps the bytes that Read gave aside, unless there was no file, and reports the damage to `SaveFailures`:
    /// `fault` says what is wrong with them, `instead` what the game does about it. The file itself stays until the
    /// next save replaces it. A damaged file that Read found is reported too.
    void Reject(std::string_view fault, std::string_view instead);
    /// False while a rejected file could not be kept aside; each call tries again.
    bool MakeWritable() { return m_Damage.MakeWritable(); }

private:
    std::string m_Path;
    /// The bytes last read, while they have not been rejected.
    std::optional<std::string> m_Read;
    Files::DamagedFile m_Damage;
};

}  // namespace Zeb
