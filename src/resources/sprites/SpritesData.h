#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "engine/assets/SettingsAsset.h"
#include "engine/render/Sprite.h"

namespace Zeb {

/// The sprites of one atlas, found by their name without its folder.
class SpritesData final : public SettingsAsset {
public:
    static void Describe(Fields<SpritesData>& fields);

    const std::string& atlasName() const { return m_AtlasName; }
    void setAtlasName(std::string name) { m_AtlasName = std::move(name); }
    const std::vector<AssetRef<Sprite>>& spritesList() const { return m_SpriteList; }

    /// Ignores null, and a sprite whose name is taken.
    void AddSprite(const AssetRef<Sprite>& sprite);
    void ClearAllSprites();
    void BuildMap();
    /// Null when there is none of that name.
    AssetRef<Sprite> Find(std::string_view spriteName);

private:
    std::string m_AtlasName;
    std::vector<AssetRef<Sprite>> m_SpriteList;
    std::map<std::string, AssetRef<Sprite>, std::less<>> m_SpritesMap;
};

/// Searches several atlases, the last one first.
class SpritesHandler {
public:
    void SetData(std::vector<AssetRef<SpritesData>> data) { m_SpritesData = std::move(data); }
    AssetRef<Sprite> FindSprite(std::string_view spriteName) const;

private:
    std::vector<AssetRef<SpritesData>> m_SpritesData;
};

}  // namespace Zeb
