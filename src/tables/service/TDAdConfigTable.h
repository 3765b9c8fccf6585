#pragma once

#include <string>

#include "engine/system/DateTime.h"
#include "tables/Table.h"

namespace Zeb {

/// One ad unit of one network.
struct TDAdConfig : TableRow<TDAdConfig> {
    static constexpr TableTraits TRAITS{"ad_config", "TDAdConfig", MissingKey::Warning, "TDConfig"};
    static ColumnList Columns();

    std::string id;
    int adType = 0;
    /// The slot that the unit belongs to.
    std::string adInterface;
    /// The network's name, in lower case.
    std::string adPlatform;
    /// Expected revenue, by which units are ranked.
    int ecpm = 0;
    std::string keyword;
    int gender = 0;
    /// Year, month and day, joined by "_".
    std::string birthday;
    bool forFamilies = false;
    bool forChild = false;
    std::string unitID;
    std::string unitIDIos;
    bool isBirthDayConfiged = false;
    DateTime birthdayTime;

    /// Throws when the birthday is no date.
    void Reset();
    DateTime GetBirthDayTime() const { return birthdayTime; }
    void setUnitID(const std::string& value) { unitID = unitIDIos = value; }
};

class TDAdConfigTable : public Table<TDAdConfig, &TDAdConfig::id> {
public:
    static RowList GetAdDataByInterface(std::string_view interfaceName);
    /// Letter case and blanks around the name do not matter.
    static RowList GetAdDataByPlatform(std::string_view platform);
    static RowList GetAdDataByPlatformAndType(std::string_view platform, int type);
};

}  // namespace Zeb
