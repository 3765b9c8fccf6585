/*
 * Stores the registry rows in a map by id, which owns them, and indexes them in a second map by
 * short name. Both kinds of row pass through Add, which fills the two maps together.
 */
#include "ui/registry/UIDataTable.h"

#include <map>

#include "core/log/Log.h"

namespace Zeb {
namespace {

std::map<int, std::unique_ptr<UIData>> s_UIDataMap;
// Borrows from the map above; the pointers stay valid because rows are never removed. The
// transparent comparison allows a lookup by string_view without building a string.
std::map<std::string, UIData*, std::less<>> s_UINameDataMap;
bool s_IsABMode = false;

}  // namespace

void UIDataTable::SetABMode(bool abMode) {
    // Affects later rows only, as each row copies the mode when it is made.
    s_IsABMode = abMode;
}

void UIDataTable::AddPanelData(UIKey uiID, std::optional<PanelClassType> type, std::string name, bool singleton,
                               int cacheCount) {
    Add(std::make_unique<PanelData>(uiID, type, std::move(name), singleton, cacheCount, s_IsABMode));
}

void UIDataTable::AddPageData(UIKey uiID, std::optional<PanelClassType> type, std::string name) {
    Add(std::make_unique<PageData>(uiID, type, std::move(name), s_IsABMode));
}

void UIDataTable::Add(std::unique_ptr<UIData> data) {
    if (!data) return;
    const int uiID = data->uiID();
    // The first row of an id wins; a second one is logged and destroyed, and its name is not
    // indexed.
    if (s_UIDataMap.contains(uiID)) {
        Log::w("Already Add UIData:{0}", uiID);
        return;
    }
    // Of two rows with one short name, the first keeps it.
    s_UINameDataMap.emplace(data->shortName(), data.get());
    // Comes after the name index is filled, because the move leaves `data` empty.
    s_UIDataMap[uiID] = std::move(data);
}

UIData* UIDataTable::Get(UIKey uiID) {
    const auto found = s_UIDataMap.find(uiID.value());
    return found == s_UIDataMap.end() ? nullptr : found->second.get();
}

UIData* UIDataTable::Get(std::string_view shortName) {
    const auto found = s_UINameDataMap.find(shortName);
    return found == s_UINameDataMap.end() ? nullptr : found->second;
}

int UIDataTable::PanelName2UIID(std::string_view shortName) {
    const UIData* data = Get(shortName);
    return data ? data->uiID() : NO_PANEL;
}

}  // namespace Zeb
