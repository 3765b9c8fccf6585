/*
 * Builds a scene from a description by wrapping it as a template in a bundle made in memory. That
 * bundle names every bundle of the package as a dependency, and it is encoded and read back like
 * one from a file, so the items load by the ordinary route. Stage then removes the unwanted
 * components before it activates anything.
 */
#include "preview/Stage.h"

#include "app/AppTypes.h"
#include "core/Prelude.h"
#include "engine/assets/AssetKind.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Package.h"
#include "engine/scene/Template.h"

namespace Zeb::Preview {
namespace {

constexpr std::string_view BUNDLE_FOLDER = "assets/Assets/";
constexpr std::string_view BUNDLE_TABLE_SUFFIX = ".bin";

/// The description goes into a bundle that depends on all the others, so that every name resolves.
AssetRef<Template> Load(const Json& description) {
    BundleData stage{.name = "preview"};
    // Held in a local until the template is loaded, so the bundles it depends on stay open
    // meanwhile.
    const std::vector<AssetRef<Bundle>> open = OpenBundles();
    for (const AssetRef<Bundle>& bundle : open) stage.dependencies.push_back(bundle->name());
    stage.entries.push_back({"Preview", std::string(AssetKind::TEMPLATE), ToBytes(description.ToString())});
    const auto bundle = std::make_shared<Bundle>(BundleFile(stage.Encode()));
    return std::dynamic_pointer_cast<Template>(bundle->LoadAsset("Preview"));
}

}  // namespace

std::vector<AssetRef<Bundle>> OpenBundles() {
    // A static initialiser runs once, so repeated calls do not register the types again.
    [[maybe_unused]] static const bool registered = (RegisterAllTypes(), true);
    if (!Package::Main()) throw std::runtime_error("There is no package beside the program");
    std::vector<AssetRef<Bundle>> open;
    for (const std::string& entry : Package::Main()->entryNames()) {
        if (!entry.starts_with(BUNDLE_FOLDER) || entry.ends_with(BUNDLE_TABLE_SUFFIX)) continue;
        if (auto bundle = Bundle::LoadFromFile(Package::MainPath().string().append(Package::SEPARATOR) + entry)) {
            open.push_back(std::move(bundle));
        }
    }
    return open;
}

SceneObject& Stage(const Json::Array& items) {
    // The root starts inactive, so that the game's components can be destroyed before activation
    // reaches them.
    const auto loaded = Load(Json::Object{{"active", false}, {"children", items}});
    if (!loaded) throw std::runtime_error("The items could not be loaded");

    SceneObject& stage = Instantiate(*loaded);
    // The search has to include inactive objects, since the whole stage still is.
    for (Component* component : stage.GetComponentsInChildren<Component>(Search::IncludeInactive)) {
        if (!FullClassName(typeid(*component)).starts_with("Zeb.Engine.")) DestroyNow(component);
    }
    stage.SetActive(true);
    return stage;
}

}  // namespace Zeb::Preview
