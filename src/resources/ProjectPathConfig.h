#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/assets/SettingsAsset.h"

namespace Zeb {

/// Where the project keeps its settings, bundles and tables. Main thread only.
class ProjectPathConfig final : public SettingsAsset {
public:
    static constexpr std::string_view PROJECT_CONFIG_PATH = "Resources/Config/ProjectConfig";
    static constexpr std::string_view DEFAULT_PROJECT_CONFIG_PATH = "Resources/Config/DefaultProjectConfig";
    static constexpr std::string_view DEFAULT_APP_CONFIG_PATH = "Resources/Config/DefaultAppConfig";
    static constexpr std::string_view DEFAULT_TABLE_EXPORT_PATH = "StreamingAssets/config";

    static constexpr std::string_view DEFAULT_AB_RELATIVE_PATH = "Assets/";
    static constexpr std::string_view DEFAULT_AB_CONFIG_FILE = "asset_bindle_config.bin";

    static void Describe(Fields<ProjectPathConfig>& fields);

    /// Null when neither the asset nor its default can be loaded; the paths below then raise an error.
    static const ProjectPathConfig* S();
    static const ProjectPathConfig* LoadInstance();
    static void Reset();

    /// "Resources/UI/UIRoot" gives "UI/UIRoot".
    static std::string ResourcesPath2Path(std::string_view path);

    static std::string appConfigPath() { return Loaded().m_AppConfigPath; }
    static std::string uiRootPath() { return Loaded().m_UIRootPath; }
    static std::string tableFolder() { return Loaded().m_TableFolder; }
    static std::string abRelativePath() { return Loaded().m_ABRelativePath; }
    static std::string abConfigfileName() { return Loaded().m_ExportABConfigFile; }
    static std::string exportRootFolder();
    static std::string absExportRootFolder();

    /// The downloaded copy of a bundle when there is one, else the packaged one.
    static std::string AssetBundleName2Url(std::string_view name);
    /// Where a downloaded copy of a bundle goes.
    static std::string AssetBundleName2ExterUrl(std::string_view name);
    static std::string AssetBundleUrl2Name(std::string_view url);

private:
    static const ProjectPathConfig& Loaded();

    static inline AssetRef<ProjectPathConfig> s_Instance;

    std::string m_AppConfigPath = "Resources/Config/AppConfig";
    std::string m_UIRootPath = "Resources/UI/UIRoot";
    std::string m_ABRelativePath{DEFAULT_AB_RELATIVE_PATH};
    std::string m_ExportABConfigFile{DEFAULT_AB_CONFIG_FILE};
    std::string m_TableFolder = "config/";
};

}  // namespace Zeb
