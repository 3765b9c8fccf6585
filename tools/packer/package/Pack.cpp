#include "packer/package/Pack.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "engine/assets/AssetName.h"
#include "packer/Recipe.h"
#include "packer/package/Bundles.h"
#include "packer/pictures/Atlas.h"

namespace Zeb::Packer {

using namespace Engine;
namespace fs = std::filesystem;

namespace {

constexpr std::string_view BUNDLE_SETTINGS = "bundle.json";

/// The sources of one bundle, or the built-in ones.
struct Group {
    std::vector<Conversion> sources;
    /// The file that names the bundles this one depends on; empty when there is none.
    fs::path settings;
};

/// The assets folder, sorted by where things go.
struct Inventory {
    Group builtIn;
    std::map<std::string, Group> bundles;
    /// What lies outside Resources/ and Bundles/, such as the tables, is copied as it is.
    PackageFiles copied;
};

/// Refuses a second asset of one name, however it is capitalised.
class NameRegister {
public:
    void Claim(const std::string& name, const fs::path& file) {
        const auto [owner, isNew] = m_Owners.emplace(FoldCase(name), file);
        if (!isNew) {
            throw SourceError(file, "", fmt::format("the name \"{}\" is taken by {}", name, owner->second.string()));
        }
    }

private:
    std::map<std::string, fs::path> m_Owners;
};

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

Inventory TakeInventory(const fs::path& assets) {
    Inventory inventory;
    for (const fs::path& file : ListFiles(assets)) {
        const fs::path relative = file.lexically_relative(assets);
        const std::vector<std::string> steps(relative.begin(), relative.end());
        if (steps[0] == "Resources") {
            inventory.builtIn.sources.push_back({file, relative.lexically_relative("Resources")});
        } else if (steps[0] != "Bundles") {
            inventory.copied[relative] = ToBytes(ReadFile(file));
        } else if (steps.size() < 3) {
            throw SourceError(file, "", "belongs in the folder of a bundle");
        } else if (steps[2] == BUNDLE_SETTINGS) {
            inventory.bundles[steps[1]].settings = file;
        } else {
            inventory.bundles[steps[1]].sources.push_back({file, steps.back()});
        }
    }
    return inventory;
}

int Convert(Inventory& inventory, const ConversionCache& cache) {
    std::vector<Conversion*> conversions;
    const auto add = [&](Group& group) {
        for (Conversion& conversion : group.sources) {
            conversions.push_back(&conversion);
        }
    };
    add(inventory.builtIn);
    for (auto& [folder, group] : inventory.bundles) {
        add(group);
    }
    return RunConversions(conversions, cache);
}

/// The finished assets of a group. Sprites whose names share a folder share an atlas, so that they are drawn together.
std::vector<AssetEntry> Gather(Group& group, const std::string& atlasPrefix, NameRegister& names) {
    std::vector<AssetEntry> entries;
    std::map<std::string, std::vector<AssetEntry>> atlases;
    for (Conversion& conversion : group.sources) {
        for (AssetEntry& entry : conversion.entries) {
            names.Claim(entry.name, conversion.file);
            const std::string folder = entry.name.substr(0, entry.name.rfind('/') + 1);
            (entry.kind == LooseSprite::KIND ? atlases[atlasPrefix + folder] : entries).push_back(std::move(entry));
        }
    }
    for (const auto& [prefix, sprites] : atlases) {
        for (AssetEntry& entry : PackAtlas(prefix, sprites)) {
            if (entry.kind != AssetKind::SPRITE) {
                names.Claim(entry.name, "the atlas of " + prefix);
            }
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

/// Every bundle that one needs, directly or through another, each before those that need it.
void CollectDependencies(const Inventory& inventory, std::vector<std::string> chain, std::vector<std::string>& found) {
    const fs::path& file = inventory.bundles.at(chain.back()).settings;
    if (file.empty()) {
        return;
    }
    const Recipe settings(Source{file, "", ReadFile(file)});
    settings.AllowOnly({"dependencies"});
    for (const Recipe& item : settings["dependencies"].Items()) {
        const auto folder = item.As<std::string>();
        if (!inventory.bundles.contains(folder)) {
            item.Fail(fmt::format("there is no bundle \"{}\"", folder));
        }
        if (std::ranges::count(chain, folder) > 0) {
            item.Fail(fmt::format("\"{}\" would depend on itself", folder));
        }
        if (std::ranges::count(found, BundleName(folder)) == 0) {
            chain.push_back(folder);
            CollectDependencies(inventory, chain, found);
            chain.pop_back();
            found.push_back(BundleName(folder));
        }
    }
}

}  // namespace

PackResult Pack(const fs::path& assets, const ConversionCache& cache) {
    Inventory inventory = TakeInventory(assets);
    PackResult result{std::move(inventory.copied), Convert(inventory, cache)};

    NameRegister builtInNames;
    for (AssetEntry& entry : Gather(inventory.builtIn, "", builtInNames)) {
        result.files[fmt::format("Resources/{}.{}", entry.name, entry.kind)] = std::move(entry.bytes);
    }

    // The game asks for a bundled asset by its bare name, so all bundles share one set of names.
    NameRegister bundledNames;
    std::vector<BundleData> bundles;
    for (auto& [folder, group] : inventory.bundles) {
        bundles.push_back({BundleName(folder), {}, Gather(group, folder, bundledNames)});
        CollectDependencies(inventory, {folder}, bundles.back().dependencies);
    }
    AddBundles(bundles, result.files);
    return result;
}

}  // namespace Zeb::Packer
