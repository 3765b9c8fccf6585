#include "tables/service/TDAdConfigTable.h"

#include <stdexcept>

#include "core/helpers/Helper.h"
#include "core/helpers/TextUtil.h"

namespace Zeb {

TDAdConfig::ColumnList TDAdConfig::Columns() {
    return {
        {"Id", &TDAdConfig::id},
        {"AdType", &TDAdConfig::adType},
        {"AdInterface", &TDAdConfig::adInterface},
        {"AdPlatform", &TDAdConfig::adPlatform},
        {"Ecpm", &TDAdConfig::ecpm},
        {"Keyword", &TDAdConfig::keyword},
        {"Gender", &TDAdConfig::gender},
        {"Birthday", &TDAdConfig::birthday},
        {"ForFamilies", &TDAdConfig::forFamilies},
        {"ForChild", &TDAdConfig::forChild},
        {"UnitIDAndroid", &TDAdConfig::unitID},
        {"UnitIDIos", &TDAdConfig::unitIDIos},
    };
}

void TDAdConfig::Reset() {
    adPlatform = TextUtil::ToLower(adPlatform);
    const std::vector<int> date = Helper::String2IntArray(birthday, "_");
    if (date.size() < 3) {
        return;
    }
    const auto parsed = DateTime::Parse(Format("{0:D4}-{1:D2}-{2:D2}", date[0], date[1], date[2]));
    if (!parsed) {
        throw std::out_of_range(Format("The birthday {0} of {1} is no date", birthday, id));
    }
    birthdayTime = *parsed;
    isBirthDayConfiged = true;
}

TDAdConfigTable::RowList TDAdConfigTable::GetAdDataByInterface(std::string_view interfaceName) {
    return Where(&TDAdConfig::adInterface, interfaceName);
}

TDAdConfigTable::RowList TDAdConfigTable::GetAdDataByPlatform(std::string_view platform) {
    const std::string wanted = TextUtil::ToLower(TextUtil::Trim(platform));
    RowList rows = dataList();
    std::erase_if(rows,
                  [&](const RowPtr& row) { return TextUtil::ToLower(TextUtil::Trim(row->adPlatform)) != wanted; });
    return rows;
}

TDAdConfigTable::RowList TDAdConfigTable::GetAdDataByPlatformAndType(std::string_view platform, int type) {
    RowList rows = GetAdDataByPlatform(platform);
    std::erase_if(rows, [type](const RowPtr& row) { return row->adType != type; });
    return rows;
}

}  // namespace Zeb
