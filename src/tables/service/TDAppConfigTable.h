#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tables/Table.h"

namespace Zeb {

/// Names an application, when its value is a platform, or holds a detail of one under "<identifier>.<detail>".
struct TDAppConfig : TableRow<TDAppConfig> {
    static constexpr TableTraits TRAITS{"app_config", "TDAppConfig"};
    static ColumnList Columns();

    std::string id;
    std::string value;
};

class TDAppConfigTable : public Table<TDAppConfig, &TDAppConfig::id> {
public:
    /// One application, ours or one that we promote. A detail without a row is empty.
    struct ConfigHandler {
        std::string identifier;

        std::string version() const { return Detail("version"); }
        std::string name() const { return LocalisedDetail("name"); }
        std::string desc() const { return LocalisedDetail("desc"); }
        std::string app_id() const { return Detail("app_id"); }
        std::string download_url() const { return Detail("download_android"); }
        std::string icon() const { return Detail("icon"); }
        std::string preview_image() const { return Detail("preview_image"); }

    private:
        std::string Detail(std::string_view detail) const;
        std::string LocalisedDetail(std::string_view detail) const;
    };

    using HandlerPtr = std::shared_ptr<const ConfigHandler>;
    using HandlerList = std::vector<HandlerPtr>;

    /// The lists are built on first use, and kept until `Reset` even if the table changes.
    static const HandlerList& GetConfigHandlerList();
    static HandlerPtr GetConfigHandler(std::string_view bundleID);
    /// The applications other than this one.
    static const HandlerList& GetExtensionConfigList();
    static HandlerPtr GetRandomExtensionConfig();
    static void InitConfigHandlerList();
    static void Reset();

private:
    static inline std::optional<HandlerList> s_ConfigHandlerList;
    static inline std::optional<HandlerList> s_ExtensionConfig;
};

}  // namespace Zeb
