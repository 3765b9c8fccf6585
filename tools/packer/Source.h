#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Zeb::Packer {

/// A fault in a source file. It fails the build, and reads "file:place: message".
class SourceError : public std::runtime_error {
public:
    /// `place` is "line:column", a path inside a recipe, or empty for the file as a whole.
    SourceError(const std::filesystem::path& file, std::string_view place, std::string_view message);
};

/// One file of assets/, as a converter gets it.
struct Source {
    std::filesystem::path file;
    /// The path below Resources/ or below its bundle's folder, less the suffix: "Models/Apple".
    std::string name;
    std::string text;

    /// The name of an asset in the same folder: "Models/" + `leaf`.
    std::string Sibling(std::string_view leaf) const;
    /// Raises a SourceError at the line and column of an offset into the text.
    [[noreturn]] void FailAt(std::size_t offset, std::string_view message) const;
};

std::string ReadFile(const std::filesystem::path& file);

}  // namespace Zeb::Packer
