/*
 * Parses and formats texts, colours, call expressions and paths. The list parsers share
 * String2List and differ in the function that converts a piece. Both colour parsers collect
 * channels from 0 to 255 and leave the defaults and the scaling to ColorFromChannels. SafeFormat
 * tries a format out with dummy arguments before it uses the real ones.
 */
#include "core/toolkit/helpers/TextHelpers.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "engine/system/Files.h"

namespace Zeb::Helper {
namespace {

constexpr size_t NOT_FOUND = std::string_view::npos;

Color ColorFromChannels(std::vector<int> channels) {
    constexpr int FULL = 255;
    if (channels.empty()) return Color::White();
    // Must come before the next resize, which would otherwise fill a missing green or blue with
    // 255. A single 255 becomes 255, 0, 0, 255, and channels beyond the fourth are dropped.
    if (channels.size() < 3) channels.resize(3);
    channels.resize(4, FULL);
    const Vec4 color = Vec4(channels[0], channels[1], channels[2], channels[3]) / float{FULL};
    return {color.r, color.g, color.b, color.a};
}

/// Format leaves what it cannot read as it stands, so a brace that survives a trial run is a fault.
bool FormatFits(std::string_view format, size_t argumentCount) {
    // Escaped braces are removed first, as they are meant to survive. The dummy arguments hold no
    // braces, so one in a real argument cannot count as a fault. With one argument, "{0} of {1}"
    // leaves "{1}" behind and does not fit.
    std::string trial(format);
    for (const std::string_view escape : {"{{", "}}"}) {
        for (size_t at = trial.find(escape); at != NOT_FOUND; at = trial.find(escape, at))
            trial.erase(at, escape.size());
    }
    return FormatTexts(trial, std::vector<std::string>(argumentCount, "0")).find_first_of("{}") == NOT_FOUND;
}

}  // namespace

double String2Double(std::string_view value) {
    // Text that cannot be parsed reads as 0.
    return TextUtil::TryParse<double>(value).value_or(0);
}

std::vector<bool> String2ListBool(std::string_view value, std::string_view splitter) {
    return String2List(value, splitter, String2Bool);
}

std::vector<std::string> String2ListString(std::string_view value, std::string_view splitter) {
    return String2List(value, splitter, StringClone);
}

std::string ListInt2String(std::span<const int> list, char split) {
    return fmt::format("{}", fmt::join(list, {&split, 1}));
}

Color String2Color(std::string_view value, char split) {
    return ColorFromChannels(String2ListInt(value, {&split, 1}));
}

Color String2ColorHex(std::string_view value) {
    constexpr int HEXADECIMAL = 16;
    std::vector<int> channels;
    // Takes two digits at a time, so "FF8000" gives 255, 128 and 0. An odd last digit stands
    // alone: "F" is 15.
    for (size_t i = 0; i < value.size(); i += 2) {
        const char* const end = value.data() + std::min(i + 2, value.size());
        uint8_t channel = 0;
        // Parsing has to reach the end of the pair, which also rejects "1G", where it stops after
        // the first digit.
        if (std::from_chars(value.data() + i, end, channel, HEXADECIMAL).ptr != end) {
            Log::e("Not a hexadecimal colour: {0}", value);
            return Color::White();
        }
        channels.push_back(channel);
    }
    return ColorFromChannels(std::move(channels));
}

std::map<std::string, std::string> GetUrlParmDict(std::string_view parmStr) {
    std::map<std::string, std::string> parameters;
    for (const std::string_view piece : TextUtil::Split(parmStr, '&')) {
        const auto parts = TextUtil::Split(piece, '=');
        // A piece that does not split into exactly two parts is skipped without an error. A
        // repeated key throws even if both values are equal.
        if (parts.size() == 2 && !parameters.emplace(parts[0], parts[1]).second) {
            throw std::invalid_argument(fmt::format("The parameter \"{}\" is given twice", parts[0]));
        }
    }
    return parameters;
}

std::string SafeFormat(std::string_view format, std::span<const std::string> args) {
    if (FormatFits(format, args.size())) return FormatTexts(format, args);
    Log::e("The format \"{0}\" does not fit its {1} arguments.", format, args.size());
    return std::string(format);
}

std::string SafeFormat(std::string_view format, std::string_view paramList) {
    const auto pieces = TextUtil::Split(paramList, ';');
    return SafeFormat(format, std::vector<std::string>(pieces.begin(), pieces.end()));
}

std::string FormatAmount(int64_t count) {
    // The rest is cut off, not rounded: 12999 gives "12K". Negative amounts are written in full,
    // however large.
    return count < 10000 ? std::to_string(count) : fmt::format("{}K", count / 1000);
}

int GetCharacterCount(std::string_view str) {
    constexpr unsigned char FIRST_CONTINUATION_BYTE = 0x80;
    constexpr unsigned char FIRST_LEAD_BYTE = 0xC0;
    int count = 0;
    for (const unsigned char byte : str) {
        // Bytes from 0x80 to 0xBF continue a character whose lead byte has already been counted,
        // so they add nothing. An "a" followed by a two-byte letter gives 1 + 2 = 3.
        if (byte < FIRST_CONTINUATION_BYTE) count += 1;
        if (byte >= FIRST_LEAD_BYTE) count += 2;
    }
    return count;
}

std::string GetFuncName(std::string_view func) {
    // Without a bracket the whole text is the name.
    std::string name(func.substr(0, func.find_first_of("()")));
    std::erase(name, ' ');
    return name;
}

std::vector<std::string> GetFuncParams(std::string_view func) {
    const size_t open = func.find('(');
    if (open == NOT_FOUND) return {};
    func.remove_prefix(open + 1);
    // The list ends at the first closing bracket, or at the end of the text if there is none.
    return String2List(func.substr(0, func.find(')')), ",",
                       [](std::string_view piece) { return std::string(TextUtil::Trim(piece)); });
}

std::string GetClassName(std::string_view name) {
    const size_t mark = name.find("_#");
    if (mark == NOT_FOUND) return {};
    // "Foo_#12.lua" becomes "Foo.lua". Without a point, the lower bound makes the suffix empty,
    // where substr would throw for a start past the end.
    return std::string(name.substr(0, mark)).append(name.substr(std::min(name.find('.'), name.size())));
}

std::string GetFileNameFromPath(std::string_view url) {
    // The folders go first, so that a point in a folder name is not taken for the start of the
    // suffix.
    if (const size_t slash = url.find_last_of("/\\"); slash != NOT_FOUND) url.remove_prefix(slash + 1);
    const size_t point = url.rfind('.');
    return std::string(url.substr(0, point == NOT_FOUND ? 0 : point));
}

std::string GetDirFromPath(std::string_view url) {
    std::string path(url);
    // BackDir splits at "/" only, so the result has forward slashes whatever the input used.
    std::ranges::replace(path, '\\', '/');
    if (path.find('/') == NOT_FOUND) throw std::out_of_range(fmt::format("The path \"{}\" has no folder", url));
    return BackDir(path, 1);
}

std::string BackDir(std::string_view dir, int floor) {
    // Once no slash is left, rfind gives npos and the text stays whole: three floors up from "a/b"
    // is still "a".
    for (int i = 0; i < floor; ++i) dir = dir.substr(0, dir.rfind('/'));
    return std::string(dir);
}

std::optional<std::vector<uint8_t>> LoadDataFromFile(std::string_view path) {
    if (const auto data = Files::Read(path)) return std::vector<uint8_t>(data->begin(), data->end());
    Log::e("Could not read the file {0}", path);
    return std::nullopt;
}

}  // namespace Zeb::Helper
