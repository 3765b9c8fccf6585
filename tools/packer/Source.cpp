/*
 * Reads source files whole, derives asset names beside a source, and turns offsets into the line
 * and column of a fault.
 */
#include "packer/Source.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

namespace Zeb::Packer {

SourceError::SourceError(const std::filesystem::path& file, std::string_view place, std::string_view message)
    : std::runtime_error(fmt::format("{}{}{}: {}", file.string(), place.empty() ? "" : ":", place, message)) {}

std::string Source::Sibling(std::string_view leaf) const {
    return (std::filesystem::path(name).parent_path() / leaf).string();
}

void Source::FailAt(std::size_t offset, std::string_view message) const {
    const std::string_view before = std::string_view(text).substr(0, offset);
    // Without a line break rfind gives npos, and adding 1 wraps it to 0, the start of the text. In
    // "ab\ncd", offset 4 has its line start at 3 and is reported as 2:2.
    const std::size_t lineStart = before.rfind('\n') + 1;
    const auto line = std::ranges::count(before, '\n') + 1;
    throw SourceError(file, fmt::format("{}:{}", line, before.size() - lineStart + 1), message);
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary | std::ios::ate);
    std::string content(stream ? static_cast<std::size_t>(stream.tellg()) : 0, '\0');
    // A stream that failed to open fails here too, while an empty file reads zero bytes and
    // passes.
    if (!stream.seekg(0).read(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw SourceError(file, "", "cannot be read");
    }
    return content;
}

}  // namespace Zeb::Packer
