/*
 * Loads the project's path settings on first use and builds bundle paths from them. The static
 * path getters go through Loaded, which calls S, which loads the asset or its default and keeps it
 * until Reset. Folders and names are joined as plain text, so the configured bundle folder has to
 * end with its own slash.
 */
#include "resources/ProjectPathConfig.h"

#include "core/log/Log.h"
#include "engine/assets/Assets.h"
#include "resources/files/FilePath.h"

namespace Zeb {

void ProjectPathConfig::Describe(Fields<ProjectPathConfig>& fields) {
    fields.Add("m_AppConfigPath", &ProjectPathConfig::m_AppConfigPath);
    fields.Add("m_UIRootPath", &ProjectPathConfig::m_UIRootPath);
    fields.Add("m_ABRelativePath", &ProjectPathConfig::m_ABRelativePath);
    fields.Add("m_ExportABConfigFile", &ProjectPathConfig::m_ExportABConfigFile);
    fields.Add("m_TableFolder", &ProjectPathConfig::m_TableFolder);
}

const ProjectPathConfig* ProjectPathConfig::S() {
    // A failed load is not remembered, so the next call tries again.
    return s_Instance ? s_Instance.get() : LoadInstance();
}

const ProjectPathConfig* ProjectPathConfig::LoadInstance() {
    // Straight from the engine: the resource manager needs these paths before it can load anything.
    AssetRef<Asset> asset = Assets::Load(ResourcesPath2Path(PROJECT_CONFIG_PATH));
    if (!asset) {
        Log::w("Not Find Project Config File, Try Load Default Config.");
        asset = Assets::Load(ResourcesPath2Path(DEFAULT_PROJECT_CONFIG_PATH));
    }
    if (!asset) {
        Log::e("Not Find Default Project Config File!");
        return nullptr;
    }
    // An asset of another type casts to null, and the caller then gets null as well.
    s_Instance = std::dynamic_pointer_cast<ProjectPathConfig>(asset);
    return s_Instance.get();
}

void ProjectPathConfig::Reset() {
    s_Instance.reset();
}

std::string ProjectPathConfig::ResourcesPath2Path(std::string_view path) {
    // Cuts the first 10 characters without comparing them. The path has to start with
    // "Resources/"; one shorter than that makes substr throw std::out_of_range.
    return std::string(path.substr(std::string_view("Resources/").size()));
}

std::string ProjectPathConfig::exportRootFolder() {
    return "StreamingAssets/" + abRelativePath();
}

std::string ProjectPathConfig::absExportRootFolder() {
    return FilePath::streamingAssetsPath() + abRelativePath();
}

std::string ProjectPathConfig::AssetBundleName2Url(std::string_view name) {
    // The getter returns a copy, so appending leaves the stored folder as it is.
    return FilePath::GetResPathInPersistentOrStream(abRelativePath().append(name));
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(std::string_view name) {
    return FilePath::persistentDataPath4Res() + abRelativePath().append(name);
}

std::string ProjectPathConfig::AssetBundleUrl2Name(std::string_view url) {
    const std::string folder = absExportRootFolder();
    std::string name(url);
    // Erases the packaged root wherever it occurs, which turns the root followed by "ui/main" into
    // "ui/main". A URL outside that root comes back unchanged.
    for (std::size_t at = name.find(folder); at != std::string::npos; at = name.find(folder, at)) {
        name.erase(at, folder.size());
    }
    return name;
}

const ProjectPathConfig& ProjectPathConfig::Loaded() {
    const ProjectPathConfig* config = S();
    if (!config) {
        throw std::runtime_error("The package holds no project path configuration");
    }
    return *config;
}

}  // namespace Zeb
