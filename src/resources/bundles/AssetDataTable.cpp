/*
 * Spreads bundles over keyed packages and answers lookups across them. A loaded package passes
 * through Add, which settles which of two with one key stays, and SwitchLanguage then picks the
 * packages that asset lookups ask. Packages live in lists because the active set holds plain
 * pointers to them, and list nodes keep their address while others come and go. When a table is
 * built by hand, the bundle's name decides its package, which is made on first use. Comparing two
 * tables needs no language switch, as it uses the lookups over all packages.
 */
#include "resources/bundles/AssetDataTable.h"

#include <algorithm>

#include "core/log/Log.h"
#include "engine/system/Clock.h"
#include "resources/ProjectPathConfig.h"

namespace Zeb {

namespace {

constexpr std::string_view LANGUAGE_FOLDER = "i18res";
constexpr std::string_view SUBPACKAGE_FOLDER = "subres";

struct PackagePlace {
    std::string key;
    std::string folder;
};

/// "ui/panel" belongs to "ui"; "ui/i18res/cn/x" to "ui/i18res/[cn]", which lies in "ui/i18res/cn".
PackagePlace PlaceOf(const std::string& bundleName) {
    const std::size_t slash = bundleName.find('/');
    for (const std::string_view word : {LANGUAGE_FOLDER, SUBPACKAGE_FOLDER}) {
        const std::size_t at = bundleName.find(word);
        if (slash == std::string::npos || at == std::string::npos) {
            continue;
        }
        // In "ui/i18res/cn/x" the word stands at 3, so the prefix is 3 + 6 + 1 = 10 characters,
        // "ui/i18res/", and the rest runs up to the slash at 12: "cn". With no later slash, substr
        // stops at the end of the name. For "ui/i18res" the prefix is cut to 9 characters, which
        // is still a valid start, and the rest is empty.
        const std::string prefix = bundleName.substr(0, at + word.size() + 1);
        const std::string rest = bundleName.substr(prefix.size(), bundleName.find('/', prefix.size()) - prefix.size());
        if (!rest.empty()) {
            return {Format("{0}[{1}]", prefix, rest), prefix + rest};
        }
    }
    // Without a slash the count is npos, so the whole name is both key and folder.
    return {bundleName.substr(0, slash), bundleName.substr(0, slash)};
}

/// The first answer that is not empty.
template <class Ask>
auto AskInTurn(const std::vector<const AssetDataPackage*>& packages, Ask ask) {
    for (const AssetDataPackage* package : packages) {
        if (auto answer = ask(*package)) {
            return answer;
        }
    }
    // Value-initialised, this is a null pointer or an empty optional, whichever `ask` returns.
    return std::invoke_result_t<Ask, const AssetDataPackage&>{};
}

}  // namespace

bool AssetDataTable::LoadPackageFromFile(const std::string& path) {
    // Filled apart from the table, so that a failed load leaves the table as it was.
    AssetDataPackage package;
    if (path.empty() || !package.LoadFromFile(path)) {
        return false;
    }
    Add(std::move(package));
    return true;
}

bool AssetDataTable::LoadPackage(std::string_view bytes, const std::string& path) {
    AssetDataPackage package;
    if (!package.LoadFromBytes(bytes, path)) {
        return false;
    }
    Add(std::move(package));
    return true;
}

void AssetDataTable::Add(AssetDataPackage package) {
    // Splicing moves the list node without copying the package, so pointers to it in the active
    // list stay valid.
    if (const auto old = Find(package.key()); old != m_AllAssetDataPackages.end()) {
        // Equal build times count as newer: 100 replaces 100, but 99 is dropped.
        if (package.buildTime() < old->buildTime()) {
            return;
        }
        // The old package goes on answering until the language is next switched.
        m_Replaced.splice(m_Replaced.end(), m_AllAssetDataPackages, old);
    }
    m_AllAssetDataPackages.push_back(std::move(package));
}

void AssetDataTable::SwitchLanguage(std::string_view language) {
    m_ActiveAssetDataPackages.clear();
    // These packages can go only now that the active list no longer points to them. Pointers
    // handed out from them end here.
    m_Replaced.clear();
    const std::string tag = Format("[{0}]", language);
    for (const AssetDataPackage& package : m_AllAssetDataPackages) {
        // For "cn" this takes "ui" and "ui/i18res/[cn]" but not "ui/i18res/[en]". The brackets,
        // which PlaceOf puts into the key, keep a language from matching part of a longer one.
        if (package.key().find(LANGUAGE_FOLDER) == std::string::npos || package.key().find(tag) != std::string::npos) {
            m_ActiveAssetDataPackages.push_back(&package);
        }
    }
    Log::i("AssetDataTable Switch 2 Language:{0}", language);
}

void AssetDataTable::Reset() {
    m_ActiveAssetDataPackages.clear();
    m_AllAssetDataPackages.clear();
    m_Replaced.clear();
}

const AssetData* AssetDataTable::GetAssetData(std::string_view assetName) const {
    return AskInTurn(m_ActiveAssetDataPackages, [&](auto& package) { return package.GetAssetData(assetName); });
}

std::optional<std::string> AssetDataTable::GetAssetBundleName(std::string_view assetName, int bundleIndex) const {
    // An index has meaning only within one package; a package that knows the name but has no such
    // index is passed over for the next.
    std::optional<std::string> name = AskInTurn(
        m_ActiveAssetDataPackages, [&](auto& package) { return package.GetAssetBundleName(assetName, bundleIndex); });
    if (!name) {
        Log::w("Failed GetAssetBundleName : {0} - Index:{1}", assetName, bundleIndex);
    }
    return name;
}

std::optional<std::string> AssetDataTable::GetAssetBundlePath(std::string_view assetName) const {
    std::optional<std::string> path =
        AskInTurn(m_ActiveAssetDataPackages, [&](auto& package) { return package.GetAssetBundlePath(assetName); });
    if (!path) {
        Log::w("Failed GetAssetBundlePath : {0}", assetName);
    }
    return path;
}

std::vector<std::string> AssetDataTable::GetAllDependenciesByUrl(std::string_view bundlePathOrName) const {
    const std::string name = ProjectPathConfig::AssetBundleUrl2Name(bundlePathOrName);
    // The list is given as stored, without following the dependencies' own. An unknown bundle
    // gives an empty list, just like one that depends on nothing.
    return AskInTurn(m_ActiveAssetDataPackages, [&](auto& package) { return package.GetAssetBundleDepends(name); })
        .value_or(std::vector<std::string>());
}

const ABUnit* AssetDataTable::GetABUnit(std::string_view bundleName) const {
    // Going backwards lets the last added package win, whereas the active lookups let the earliest
    // win. Packages of other languages are searched too.
    for (auto package = m_AllAssetDataPackages.rbegin(); package != m_AllAssetDataPackages.rend(); ++package) {
        if (const ABUnit* bundle = package->GetABUnit(bundleName)) {
            return bundle;
        }
    }
    return nullptr;
}

std::vector<ABUnit> AssetDataTable::GetAllABUnit() const {
    std::vector<ABUnit> bundles;
    for (const AssetDataPackage& package : m_AllAssetDataPackages) {
        // Each package goes in front of those before it but keeps its own order: [a, b] and then
        // [c] give c, a, b.
        bundles.insert(bundles.begin(), package.GetAllABUnit().begin(), package.GetAllABUnit().end());
    }
    return bundles;
}

const AssetDataPackage* AssetDataTable::GetAssetDataPackage(std::string_view key) const {
    const auto found = std::ranges::find(m_AllAssetDataPackages, key, &AssetDataPackage::key);
    return found == m_AllAssetDataPackages.end() ? nullptr : &*found;
}

int AssetDataTable::AddAssetBundleName(const std::string& name, std::vector<std::string> depends, std::string md5,
                                       int fileSize, std::int64_t buildTime) {
    if (name.empty()) {
        return -1;
    }
    const PackagePlace place = PlaceOf(name);
    auto package = Find(place.key);
    // A new package is stamped with the current time, not with the bundle's `buildTime`, and stays
    // out of the active lookups until the next SwitchLanguage.
    if (package == m_AllAssetDataPackages.end()) {
        Log::i("#Create Config Group:" + place.key);
        package = m_AllAssetDataPackages.emplace(package, place.key, place.folder, Clock::UtcNow().ticks());
    }
    return package->AddAssetBundleName({name, std::move(depends), std::move(md5), buildTime, fileSize});
}

bool AssetDataTable::AddAssetData(std::string_view key, AssetData data) {
    const auto package = Find(key);
    // No package is made here, so a bundle of the group must have been added or loaded first.
    // `key` is the package key, such as "ui/i18res/[cn]", not the folder.
    if (package == m_AllAssetDataPackages.end()) {
        Log::e("Not Find Group:{0}", key);
        return false;
    }
    return package->AddAssetData(std::move(data));
}

void AssetDataTable::Save(const std::string& outFolder) const {
    for (const AssetDataPackage& package : m_AllAssetDataPackages) {
        package.Save(outFolder);
    }
}

void AssetDataTable::Dump() const {
    Log::i("#DUMP AssetDataTable BEGIN");
    for (const AssetDataPackage& package : m_AllAssetDataPackages) {
        package.Dump();
    }
    Log::i("#DUMP AssetDataTable END");
}

std::list<AssetDataPackage>::iterator AssetDataTable::Find(std::string_view key) {
    return std::ranges::find(m_AllAssetDataPackages, key, &AssetDataPackage::key);
}

std::vector<ABUnit> ABUnitHelper::CalculateLateList(const AssetDataTable& oldTable, const AssetDataTable& newTable,
                                                    bool addNew) {
    std::vector<ABUnit> bundles = newTable.GetAllABUnit();
    // This puts the packages back in the order added, with the bundles inside each one backwards:
    // c, a, b becomes b, a, c.
    std::ranges::reverse(bundles);
    std::erase_if(bundles, [&](const ABUnit& bundle) {
        const ABUnit* old = oldTable.GetABUnit(bundle.abName);
        if (old && old->md5 == bundle.md5) {
            return true;
        }
        // With differing digests, an old time of 10 and a new one of 12 keep the bundle. A new
        // time of 8, or no old bundle at all, keeps it only with `addNew`.
        const bool replacesOlder = old && old->buildTime < bundle.buildTime;
        return !replacesOlder && !addNew;
    });
    return bundles;
}

}  // namespace Zeb
