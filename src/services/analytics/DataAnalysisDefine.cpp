/*
 * Translates network names and the mediation SDK's numbers into positions in PLATFORMLIST, and
 * holds the table of ad value by language.
 */
#include "services/analytics/DataAnalysisDefine.h"

#include <algorithm>

namespace Zeb::DataAnalysisDefine {

int PlatformIndexOf(std::string_view name) {
    const auto* found = std::ranges::find(PLATFORMLIST, name);
    return found == std::end(PLATFORMLIST) ? -1 : static_cast<int>(found - std::begin(PLATFORMLIST));
}

// Goes by way of the name, as the two lists are ordered differently: index 1 is "adcolony", which
// is 9 in PLATFORMLIST. A negative index, or one of 30 and above, gives 37, the position of
// "unknown".
int GetPlatformIndexByWesdkIndex(int index) {
    const bool isListed = index >= 0 && index < std::ssize(WesdkPlatformList);
    const int position = isListed ? PlatformIndexOf(WesdkPlatformList[index]) : -1;
    return position >= 0 ? position : PlatformIndexOf("unknown");
}

std::span<const CountryRatio> countryRatioDic() {
    // Static, so the returned span stays valid after the call.
    static const CountryRatio rows[] = {
        {1.0F, {"Dutch", "English", "German", "Swedish", "German", "Dutch", "Japanese", "Norwegian", "Danish"}},
        {0.6F, {"ChineseTraditional", "Icelandic", "English", "French", "Finnish", "Spanish"}},
        {0.36F,
         {"Korean", "Spanish", "Portuguese", "Estonian", "Slovenian", "Latvian", "Italian", "Greek", "Bulgarian"}},
        {0.1F,
         {"Romanian", "Belarusian", "Polish", "Slovak", "Czech", "SerboCroatian", "Indonesian", "Hungarian", "Russian",
          "Ukrainian"}},
    };
    return rows;
}

}  // namespace Zeb::DataAnalysisDefine
