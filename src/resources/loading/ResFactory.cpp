/*
 * Turns a resource name into a resource object. The bundle table is asked first, and its entry
 * picks the bundled kind; other names go to a list of creators that match by prefix, searched from
 * the newest to the oldest. The list sits in one shared object whose constructor sets pool limits
 * and adds the built-in kinds, so a creator registered later wins over a built-in one. When the
 * caller passes the kind, neither table nor list is consulted.
 */
#include "resources/loading/ResFactory.h"

#include "core/log/Log.h"
#include "engine/system/Immortal.h"
#include "resources/bundles/AssetDataTable.h"
#include "resources/download/HotUpdateRes.h"
#include "resources/kinds/AssetBundleRes.h"
#include "resources/kinds/AssetRes.h"
#include "resources/kinds/InternalRes.h"
#include "resources/kinds/WebRes.h"

namespace Zeb::ResFactory {
namespace {

class ResCreatorWrap final : public IResCreatorWrap {
public:
    ResCreatorWrap(std::string_view key, ResCreator creator) : m_Key(key), m_Creator(std::move(creator)) {}

    bool CheckResType(std::string_view name) const override { return name.starts_with(m_Key); }
    // The creator receives the whole name, prefix included.
    IRes* CreateRes(std::string_view name) const override { return m_Creator(name); }

private:
    std::string m_Key;
    ResCreator m_Creator;
};

struct Creators {
    Creators() {
        Log::i("Init[ResFactory]");
        ObjectPool<AssetBundleRes>::S()->setMaxCacheCount(20);
        ObjectPool<AssetRes>::S()->setMaxCacheCount(40);
        ObjectPool<InternalRes>::S()->setMaxCacheCount(40);
        ObjectPool<NetImageRes>::S()->setMaxCacheCount(20);
        ObjectPool<LocalAudioRes>::S()->setMaxCacheCount(5);
        Add<InternalRes, NetImageRes, NetTextRes, HotUpdateRes, LocalAudioRes>();
    }

    // The fold appends the kinds in the order given. As the search runs from the back,
    // LocalAudioRes is the first of them to be tried and InternalRes the last.
    template <class... Kinds>
    void Add() {
        (list.push_back(std::make_unique<ResCreatorWrap>(Kinds::PREFIX_KEY, &Kinds::Allocate)), ...);
    }

    std::vector<std::unique_ptr<IResCreatorWrap>> list;
};

IRes* CreateBundled(std::string_view name, eResType assetType) {
    switch (assetType) {
        case eResType::kAssetBundle: return AssetBundleRes::Allocate(name);
        case eResType::kABAsset: return AssetRes::Allocate(name);
        case eResType::kABScene: return SceneRes::Allocate(name);
        // Null also tells the two-argument Create to go on to its own switch for the kinds that
        // are not bundled.
        default: return nullptr;
    }
}

}  // namespace

void RegisterResCreate(std::string_view prefix, ResCreator creator) {
    // Any name starts with an empty prefix, so such a creator would hide all those registered
    // before it.
    if (prefix.empty() || !creator) return Log::e("Register InValid Creator.");
    RegisterResCreateWarp(std::make_unique<ResCreatorWrap>(prefix, std::move(creator)));
}

void RegisterResCreateWarp(std::unique_ptr<IResCreatorWrap> wrap) {
    if (!wrap) return Log::e("Register InValid Wrap.");
    Immortal<Creators>().list.push_back(std::move(wrap));
}

IRes* Create(std::string_view name) {
    const auto& creators = Immortal<Creators>().list;
    if (const AssetData* entry = AssetDataTable::S()->GetAssetData(name)) return CreateBundled(name, entry->assetType);
    for (auto creator = creators.rbegin(); creator != creators.rend(); ++creator) {
        if ((*creator)->CheckResType(name)) return (*creator)->CreateRes(name);
    }
    Log::e("Not Find ResCreate For Res:{0}", name);
    return nullptr;
}

IRes* Create(std::string_view name, eResType assetType) {
    if (IRes* bundled = CreateBundled(name, assetType)) return bundled;
    switch (assetType) {
        case eResType::kInternal: return InternalRes::Allocate(name);
        case eResType::kNetImageRes: return NetImageRes::Allocate(name);
        case eResType::kHotUpdateRes: return HotUpdateRes::Allocate(name);
        default: Log::e("Invalid assetType :{0}", assetType); return nullptr;
    }
}

}  // namespace Zeb::ResFactory
