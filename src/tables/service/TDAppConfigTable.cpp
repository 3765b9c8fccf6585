#include "tables/service/TDAppConfigTable.h"

#include "core/helpers/RandomHelper.h"
#include "core/text/Format.h"
#include "engine/system/Device.h"
#include "tables/language/I18Mgr.h"

namespace Zeb {

TDAppConfig::ColumnList TDAppConfig::Columns() {
    return {
        {"Id", &TDAppConfig::id},
        {"Value", &TDAppConfig::value},
    };
}

std::string TDAppConfigTable::ConfigHandler::Detail(std::string_view detail) const {
    const RowPtr row = GetData(Format("{0}.{1}", identifier, detail));
    return row ? row->value : std::string();
}

std::string TDAppConfigTable::ConfigHandler::LocalisedDetail(std::string_view detail) const {
    const RowPtr row = GetData(Format("{0}.{1}_{2}", identifier, detail, I18Mgr::S()->langugePrefix()));
    return row ? row->value : Detail(detail);
}

void TDAppConfigTable::InitConfigHandlerList() {
    if (s_ConfigHandlerList) {
        return;
    }
    s_ConfigHandlerList.emplace();
    for (const RowPtr& row : dataList()) {
        if (row->value == "Android" || row->value == "Universal") {
            s_ConfigHandlerList->push_back(std::make_shared<ConfigHandler>(ConfigHandler{row->id}));
        }
    }
}

const TDAppConfigTable::HandlerList& TDAppConfigTable::GetConfigHandlerList() {
    InitConfigHandlerList();
    return *s_ConfigHandlerList;
}

TDAppConfigTable::HandlerPtr TDAppConfigTable::GetConfigHandler(std::string_view bundleID) {
    const HandlerList& handlers = GetConfigHandlerList();
    const auto found = std::ranges::find(handlers, bundleID, &ConfigHandler::identifier);
    return found == handlers.end() ? nullptr : *found;
}

const TDAppConfigTable::HandlerList& TDAppConfigTable::GetExtensionConfigList() {
    if (!s_ExtensionConfig) {
        s_ExtensionConfig = GetConfigHandlerList();
        std::erase_if(*s_ExtensionConfig,
                      [](const HandlerPtr& handler) { return handler->identifier == Device::APPLICATION_ID; });
    }
    return *s_ExtensionConfig;
}

TDAppConfigTable::HandlerPtr TDAppConfigTable::GetRandomExtensionConfig() {
    const HandlerList& others = GetExtensionConfigList();
    if (others.empty()) {
        return nullptr;
    }
    return others[static_cast<std::size_t>(RandomHelper::Range(0, static_cast<int>(others.size())))];
}

void TDAppConfigTable::Reset() {
    s_ConfigHandlerList.reset();
    s_ExtensionConfig.reset();
}

}  // namespace Zeb
