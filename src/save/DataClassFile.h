#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Zeb {

/// The place of one data class's save file, and the promise that a file we could not use is never overwritten.
class DataClassFile {
public:
    /// The folder of all save files, made on first use.
    static const std::string& Folder();
    /// The file of the class with that full name; `hashed` hides the name behind a number.
    static std::string PathOf(std::string_view fullTypeName, bool hashed);

    explicit DataClassFile(std::string path) : m_Path(std::move(path)) {}

    const std::string& path() const { return m_Path; }

    /// The file's bytes; nothing when it is missing, or is logged as damaged for being no plain file or larger than any
    /// save. Throws DataFolderLock::Unusable, and leaves the file alone, when it cannot be read.
    std::optional<std::string> Read();

    /// Moves the file, unless it is missing or empty, to another name, where it can still be recovered.
    void Reject();
    /// False while a rejected file cannot be moved out of the way; each call tries again.
    bool MakeWritable();

private:
    std::string m_Path;
    bool m_HoldsRejected = false;
};

}  // namespace Zeb
