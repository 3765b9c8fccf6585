#pragma once

#include <memory>
#include <string_view>

#include "ui/registry/UIData.h"

namespace Zeb {

/// The panel registry. Rows are only ever added.
class UIDataTable {
public:
    /// Whether the rows made from now on take their templates from bundles.
    static void SetABMode(bool abMode);
    static void AddPanelData(UIKey uiID, std::optional<PanelClassType> type, std::string name, bool singleton = true,
                             int cacheCount = 0);
    static void AddPageData(UIKey uiID, std::optional<PanelClassType> type, std::string name);
    static void Add(std::unique_ptr<UIData> data);

    /// Null when there is no such row.
    static UIData* Get(UIKey uiID);
    static UIData* Get(std::string_view shortName);
    /// NO_PANEL when there is no such row.
    static int PanelName2UIID(std::string_view shortName);
};

}  // namespace Zeb
