/*
 * Packs loose sprites into shared textures. PackAtlas decodes the sprites, measures them in cells
 * and lets Arrange choose a page and corner for each, with one Page tracking the filled heights of
 * each texture. It then copies the pixels over, points each sprite's data at its texture, and
 * returns the settings asset, the sprites and the textures, in that order. Textures are encoded
 * last, since every copied sprite still changes their pixels and may raise their mip level.
 */
#include "packer/pictures/Atlas.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>

#include "engine/assets/AssetKind.h"

namespace Zeb::Packer {

using namespace Engine;

namespace {

/// Sprites are placed on a grid of whole texels of this mip level, so none of those is shared by two sprites.
constexpr int MAX_MIP_LEVEL = 2;
constexpr int CELL = 1 << MAX_MIP_LEVEL;
constexpr int PAGE_CELLS = MAX_TEXTURE_SIDE / CELL;

struct Placed {
    std::string name;
    LooseSprite sprite;
    glm::ivec2 cells;
    std::size_t page = 0;
    glm::ivec2 corner{0};
};

/// One texture being filled from the bottom, each rectangle dropped where it comes to rest lowest. Counts in cells.
class Page {
public:
    // Tries each column from the left and rests the rectangle on the tallest column under it; on a
    // tie the leftmost spot wins. A column keeps just its top height, so gaps under an overhang
    // are lost. Returns nothing, and leaves the page as it was, when even the best spot would pass
    // the top.
    std::optional<glm::ivec2> Place(glm::ivec2 size) {
        glm::ivec2 best(0, PAGE_CELLS);
        for (int x = 0; x + size.x <= PAGE_CELLS; ++x) {
            const int y = std::ranges::max(std::span(m_Heights).subspan(x, size.x));
            if (y < best.y) {
                best = {x, y};
            }
        }
        if (best.y + size.y > PAGE_CELLS) {
            return std::nullopt;
        }
        std::fill_n(m_Heights.begin() + best.x, size.x, best.y + size.y);
        m_Used = glm::max(m_Used, best + size);
        return best;
    }

    /// With no halved copies until a sprite that wants them is placed on it.
    ImageData MakeTexture() const {
        ImageData texture{.width = m_Used.x * CELL, .height = m_Used.y * CELL, .maxMipLevel = 0};
        texture.pixels.resize(static_cast<std::size_t>(texture.width) * texture.height * ImageData::CHANNELS);
        return texture;
    }

private:
    std::array<int, PAGE_CELLS> m_Heights{};
    glm::ivec2 m_Used{0};
};

/// Finds every sprite its page and corner, and returns the pages as empty textures.
std::vector<ImageData> Arrange(std::vector<Placed>& sprites) {
    // Tall sprites go first. The stable sort keeps the given order among equals, so the same input
    // gives the same layout.
    std::ranges::stable_sort(sprites, std::greater(), [](const Placed& placed) { return placed.cells.y; });
    std::vector<Page> pages;
    for (Placed& placed : sprites) {
        // Starts at the first page, so small sprites still fill room left on earlier ones. The
        // loop ends because a side of at most MAX_SPRITE_SIDE, 2040 pixels, comes to 2048 with its
        // margins, the 512 cells of an empty page.
        for (;; ++placed.page) {
            if (placed.page == pages.size()) {
                pages.emplace_back();
            }
            if (const std::optional<glm::ivec2> cell = pages[placed.page].Place(placed.cells)) {
                placed.corner = *cell * CELL + SPRITE_MARGIN;
                break;
            }
        }
    }
    std::vector<ImageData> textures;
    textures.reserve(pages.size());
    for (const Page& page : pages) {
        textures.push_back(page.MakeTexture());
    }
    return textures;
}

AssetEntry ListSprites(const std::string& prefix, std::span<const AssetEntry> sprites) {
    std::vector<std::string> names;
    for (const AssetEntry& sprite : sprites) {
        names.push_back(fmt::format("{:?}", sprite.name));
    }
    return {prefix + "SpritesData", std::string(AssetKind::SETTINGS),
            ToBytes(fmt::format(R"({{"type":"SpritesData","m_AtlasName":{:?},"m_SpriteList":[{}]}})", prefix + "Atlas",
                                fmt::join(names, ",")))};
}

}  // namespace

Bytes LooseSprite::Encode() const {
    ByteWriter writer;
    writer.WriteArray(data.Encode());
    writer.WriteArray(image.Encode());
    return writer.Take();
}

LooseSprite LooseSprite::Decode(ByteSpan bytes) {
    ByteReader reader(bytes);
    // Braces evaluate their items from left to right, so the data is read before the image, as
    // Encode wrote them.
    return {SpriteData::Decode(reader.ReadRaw(reader.ReadCount(1))),
            ImageData::Decode(reader.ReadRaw(reader.ReadCount(1)))};
}

std::vector<AssetEntry> PackAtlas(const std::string& prefix, std::span<const AssetEntry> looseSprites) {
    std::vector<Placed> sprites;
    for (const AssetEntry& entry : looseSprites) {
        LooseSprite sprite = LooseSprite::Decode(entry.bytes);
        const glm::ivec2 size = glm::ivec2(sprite.image.width, sprite.image.height) + 2 * SPRITE_MARGIN;
        // Rounds up to whole cells: 10 pixels and two margins make 18, which takes (18 + 3) / 4 =
        // 5 cells.
        sprites.push_back({entry.name, std::move(sprite), (size + CELL - 1) / CELL});
    }
    std::vector<ImageData> textures = Arrange(sprites);
    const auto textureName = [&](std::size_t page) { return fmt::format("{}Atlas{}", prefix, page); };

    std::vector<AssetEntry> entries{ListSprites(prefix, looseSprites)};
    for (Placed& placed : sprites) {
        ImageData& texture = textures[placed.page];
        Blit(placed.sprite.image, texture, placed.corner, SPRITE_MARGIN);
        // One sprite that wants halved copies turns them on for the whole texture, though not
        // beyond the level that the grid allows for.
        texture.maxMipLevel = std::max(texture.maxMipLevel, std::min(placed.sprite.image.maxMipLevel, MAX_MIP_LEVEL));
        SpriteData& data = placed.sprite.data;
        data.texture = textureName(placed.page);
        data.rect += glm::vec4(placed.corner, 0, 0);
        entries.push_back({placed.name, std::string(AssetKind::SPRITE), data.Encode()});
    }
    for (std::size_t page = 0; page < textures.size(); ++page) {
        entries.push_back({textureName(page), std::string(AssetKind::TEXTURE), textures[page].Encode()});
    }
    return entries;
}

}  // namespace Zeb::Packer
