/*
 * Turns locale names into languages and languages into names through one table, whose row numbers
 * are the enum's values. A locale is looked up with its region first and then by its language
 * alone.
 */
#include "engine/system/SystemLanguage.h"

#include <algorithm>
#include <array>
#include <optional>

namespace Zeb::Engine {
namespace {

struct LanguageEntry {
    std::string_view name;
    // Slots a language does not need stay empty; Find turns an empty locale away so that it cannot
    // match them.
    std::array<std::string_view, 3> locales;
};

constexpr auto LANGUAGES = std::to_array<LanguageEntry>({
    {"Afrikaans", {"af"}},
    {"Arabic", {"ar"}},
    {"Basque", {"eu"}},
    {"Belarusian", {"be"}},
    {"Bulgarian", {"bg"}},
    {"Catalan", {"ca"}},
    {"Chinese", {"zh"}},
    {"Czech", {"cs"}},
    {"Danish", {"da"}},
    {"Dutch", {"nl"}},
    {"English", {"en", "C", "POSIX"}},
    {"Estonian", {"et"}},
    {"Faroese", {"fo"}},
    {"Finnish", {"fi"}},
    {"French", {"fr"}},
    {"German", {"de"}},
    {"Greek", {"el"}},
    {"Hebrew", {"he"}},
    {"Hungarian", {"hu"}},
    {"Icelandic", {"is"}},
    {"Indonesian", {"id"}},
    {"Italian", {"it"}},
    {"Japanese", {"ja"}},
    {"Korean", {"ko"}},
    {"Latvian", {"lv"}},
    {"Lithuanian", {"lt"}},
    {"Norwegian", {"nb", "nn", "no"}},
    {"Polish", {"pl"}},
    {"Portuguese", {"pt"}},
    {"Romanian", {"ro"}},
    {"Russian", {"ru"}},
    {"SerboCroatian", {"sr", "hr", "bs"}},
    {"Slovak", {"sk"}},
    {"Slovenian", {"sl"}},
    {"Spanish", {"es"}},
    {"Swedish", {"sv"}},
    {"Thai", {"th"}},
    {"Turkish", {"tr"}},
    {"Ukrainian", {"uk"}},
    {"Vietnamese", {"vi"}},
    {"ChineseSimplified", {"zh_CN", "zh_SG"}},
    {"ChineseTraditional", {"zh_TW", "zh_HK", "zh_MO"}},
    {"Unknown", {}},
});
// Catches a row or enumerator added on one side only, but not two rows that have changed places.
static_assert(LANGUAGES.size() == static_cast<size_t>(SystemLanguage::Unknown) + 1);

std::optional<SystemLanguage> Find(std::string_view locale) {
    for (size_t i = 0; i < LANGUAGES.size() && !locale.empty(); ++i) {
        if (std::ranges::count(LANGUAGES[i].locales, locale) > 0) {
            return static_cast<SystemLanguage>(i);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) {
    // A number past the table, or a negative one, which becomes huge as size_t, gives the last
    // row, "Unknown".
    return LANGUAGES[std::min(static_cast<size_t>(language), LANGUAGES.size() - 1)].name;
}

// The region must come first: "zh_TW.UTF-8" matches as "zh_TW" and gives ChineseTraditional, where
// "zh" would give plain Chinese. "pt_BR.UTF-8" has no row for "pt_BR" and falls back to "pt".
SystemLanguage LanguageOfLocale(std::string_view locale) {
    if (const auto regional = Find(locale.substr(0, locale.find_first_of(".@")))) {
        return *regional;
    }
    return Find(locale.substr(0, locale.find_first_of("_.@"))).value_or(SystemLanguage::Unknown);
}

}  // namespace Zeb::Engine
