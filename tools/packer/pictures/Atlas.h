#pragma once

#include "engine/assets/PackedFormats.h"
#include "packer/pictures/Pixels.h"

namespace Zeb::Packer {

/// The pixels kept free on each side of a sprite in an atlas.
constexpr int SPRITE_MARGIN = 4;
constexpr int MAX_SPRITE_SIDE = MAX_TEXTURE_SIDE - 2 * SPRITE_MARGIN;

/// A sprite that has been drawn but has no place in an atlas yet.
struct LooseSprite {
    static constexpr std::string_view KIND = "loose-sprite";

    Engine::SpriteData data;
    Engine::ImageData image;

    Engine::Bytes Encode() const;
    static LooseSprite Decode(Engine::ByteSpan bytes);
};

/// Turns loose sprites into sprites on the textures `prefix` + "Atlas0", "Atlas1" and so on, and lists them in the
/// settings asset `prefix` + "SpritesData".
std::vector<Engine::AssetEntry> PackAtlas(const std::string& prefix, std::span<const Engine::AssetEntry> looseSprites);

}  // namespace Zeb::Packer
