#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace Zeb {

/// A setting that the content server may change.
struct TDRemoteConfig : TableRow<TDRemoteConfig> {
    static constexpr TableTraits TRAITS{"remote_config", "TDRemoteConfig"};
    static ColumnList Columns();

    std::string id;
    std::string value;
};

/// A missing key gives the default; a value that is no number gives 0. Lists are separated by "#".
class TDRemoteConfigTable : public Table<TDRemoteConfig, &TDRemoteConfig::id> {
public:
    static int QueryInt(std::string_view type, int defaultValue);
    static float QueryFloat(std::string_view type, float defaultValue);
    static std::string QueryString(std::string_view type, const std::string& defaultValue);
    static std::vector<int> QueryIntList(std::string_view type, const std::vector<int>& defaultValue);
    static std::vector<float> QueryFloatList(std::string_view type, const std::vector<float>& defaultValue);
};

}  // namespace Zeb
