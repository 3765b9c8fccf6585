/*
 * Keeps an atlas's sprites in a described list and in a map by bare name, which is built from the
 * list when a look-up finds it empty. The handler asks its atlases from last to first, so a later
 * one overrides an earlier one.
 */
#include "resources/sprites/SpritesData.h"

namespace Zeb {
namespace {

std::string BareName(const Sprite& sprite) {
    // Without a slash, rfind gives npos, which wraps to 0 when 1 is added, so the whole name
    // stays.
    return sprite.name().substr(sprite.name().rfind('/') + 1);
}

}  // namespace

void SpritesData::Describe(Fields<SpritesData>& fields) {
    fields.Add("m_AtlasName", &SpritesData::m_AtlasName);
    fields.Add("m_SpriteList", &SpritesData::m_SpriteList);
}

void SpritesData::AddSprite(const AssetRef<Sprite>& sprite) {
    // Find fills an empty map from the list first; otherwise this one entry would stop it from
    // being built later.
    if (!sprite || Find(BareName(*sprite))) return;
    m_SpritesMap.emplace(BareName(*sprite), sprite);
    m_SpriteList.push_back(sprite);
}

void SpritesData::ClearAllSprites() {
    m_SpritesMap.clear();
    m_SpriteList.clear();
}

void SpritesData::BuildMap() {
    m_SpritesMap.clear();
    for (const AssetRef<Sprite>& sprite : m_SpriteList) {
        if (sprite) m_SpritesMap[BareName(*sprite)] = sprite;
    }
}

AssetRef<Sprite> SpritesData::Find(std::string_view spriteName) {
    if (m_SpritesMap.empty()) BuildMap();
    const auto found = m_SpritesMap.find(spriteName);
    return found == m_SpritesMap.end() ? nullptr : found->second;
}

AssetRef<Sprite> SpritesHandler::FindSprite(std::string_view spriteName) const {
    for (auto data = m_SpritesData.rbegin(); data != m_SpritesData.rend(); ++data) {
        if (AssetRef<Sprite> sprite = *data ? (*data)->Find(spriteName) : nullptr) return sprite;
    }
    return nullptr;
}

}  // namespace Zeb
