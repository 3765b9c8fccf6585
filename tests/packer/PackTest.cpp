/*
 * Writes small source trees to a temporary folder, packs them and decodes the resulting package
 * files. Put adds or replaces a source, Run packs everything written so far, and Picture reads a
 * sprite's pixels through the atlas that holds it. The cache folder outlives a single Run but not
 * the test, which lets a test pack twice and count what was converted again. The cases cover
 * atlases, halved copies, the cache, bundle dependencies and error messages.
 */
#include <fstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "packer/package/Pack.h"

namespace Zeb::Packer {
namespace {

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
namespace fs = std::filesystem;

class PackTest : public testing::Test {
protected:
    // Removes sources and cache together, after failed checks too, so the next test in this
    // process starts with an empty folder of the same name.
    ~PackTest() override { fs::remove_all(m_Folder); }

    // Opening the stream empties an existing file, so a second Put of the same name replaces the
    // source. The temporary stream is closed at the end of its statement, before a following Run
    // reads the file.
    void Put(const std::string& name, std::string_view text) const {
        const fs::path file = m_Folder / "assets" / name;
        create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    PackResult Run(std::size_t version = 1) const { return Pack(m_Folder / "assets", {m_Folder / "cache", version}); }

    // The process id keeps test processes that run side by side out of each other's folders.
    const fs::path m_Folder = fs::temp_directory_path() / ("zeb-packer-" + std::to_string(getpid()));
};

/// A packed sprite with its texture.
struct Picture {
    Picture(const PackageFiles& files, const std::string& name)
        : sprite(SpriteData::Decode(files.at("Resources/" + name + ".sprite"))),
          texture(ImageData::Decode(files.at("Resources/" + sprite.texture + ".texture"))) {}

    /// 0xRRGGBBAA, counted from the sprite's bottom left.
    std::uint32_t At(int x, int y) const {
        // The sprite's rect gives its corner within the atlas, and four bytes make a pixel.
        // Coordinates outside the sprite are allowed and read its surroundings; at() throws once
        // they leave the pixel data.
        const glm::ivec2 at = glm::ivec2(sprite.rect) + glm::ivec2(x, y);
        const std::uint8_t* pixel = &texture.pixels.at((at.y * texture.width + at.x) * 4);
        return pixel[0] << 24 | pixel[1] << 16 | pixel[2] << 8 | pixel[3];
    }

    // Must stay declared before the texture: members are initialised in this order, and the
    // texture's name is taken from the decoded sprite.
    SpriteData sprite;
    ImageData texture;
};

TEST_F(PackTest, SpritesOfOneFolderShareAnAtlas) {
    // Flag and Dot lie on the same spot of the sheet, so drawing one must leave out the other.
    // Flag gets its blue from the sheet's fill and its red from a shape in defs, so both must
    // still reach a sprite cut out on its own.
    Put("Resources/UI/Sheet.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="99" height="99" fill="#00f">
        <defs><rect id="top" width="20" height="10" fill="#f00"/></defs>
        <svg id="Flag" x="30" y="40" width="20" height="20" data-border="2 4 6 8" data-pivot="0.5 0">
            <rect width="20" height="20"/><use href="#top"/></svg>
        <svg id="Dot" x="30" y="40" width="40" height="40" viewBox="0 0 4 4" data-scale="1">
            <rect x="1" y="1" width="2" height="2" fill="#0f0" opacity="0.2"/></svg></svg>)svg");
    Put("Resources/UI/Plain.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4"><rect width="8" height="4" fill="#fff"/></svg>)");
    const PackageFiles files = Run().files;

    const Picture flag(files, "UI/Flag");
    EXPECT_EQ(flag.sprite.rect.z / flag.sprite.pixelsPerUnit, 20);
    // 2 4 6 8 in the source become pixels at 1.5 to the unit, the scale used when data-scale is
    // not given.
    EXPECT_EQ(flag.sprite.border, glm::vec4(3, 6, 9, 12));
    EXPECT_EQ(flag.sprite.pivot, glm::vec2(0.5f, 0));
    // The red band is 10 units high, so 15 pixels. Of the sprite's 30 rows, counted from the
    // bottom, 0 to 14 are blue and 15 to 29 red.
    EXPECT_EQ(flag.At(15, 14), 0x0000FFFF);
    EXPECT_EQ(flag.At(15, 15), 0xFF0000FF);
    EXPECT_EQ(flag.At(33, 33), 0xFF0000FF) << "the edge is repeated into the margin";

    const Picture dot(files, "UI/Dot");
    // One unit of the viewBox is 10 pixels, so the green square starts at 10. Its opacity of 0.2
    // gives 0.2 * 255 = 51, or 0x33, while the green stays at full FF.
    EXPECT_EQ(dot.At(10, 10), 0x00FF0033) << "alpha is not premultiplied";
    // Just off the square's corner: fully transparent, yet green, so that smoothing between pixels
    // does not darken the edge.
    EXPECT_EQ(dot.At(9, 30), 0x00FF0000) << "colour bleeds, and the sheet's other sprite does not show";

    const Picture plain(files, "UI/Plain");
    // The last pixel of the sprite, as 8 by 4 units make 12 by 6 pixels.
    EXPECT_EQ(plain.At(11, 5), 0xFFFFFFFF);
    EXPECT_EQ(plain.sprite.texture, flag.sprite.texture);
    // Files come in order of name, Plain before Sheet, although Sheet was written first; within a
    // sheet the sprites keep their own order.
    EXPECT_THAT(AsText(files.at("Resources/UI/SpritesData.settings")), HasSubstr(R"(["UI/Plain","UI/Flag","UI/Dot"])"));
}

TEST_F(PackTest, AFullAtlasSpillsOverWithoutOverlap) {
    constexpr int COUNT = 12;
    // Sides run from 400 to 950 pixels, about 5.8 million pixels together, which must need a
    // second atlas.
    const auto side = [](int index) { return 400 + 50 * index; };
    for (int index = 0; index < COUNT; ++index) {
        Put(fmt::format("Resources/{}.svg", index),
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" data-scale="1">
                <rect width="{0}" height="{0}" fill="#0000{1:02x}"/></svg>)",
                        side(index), index));
    }
    const PackageFiles files = Run().files;
    EXPECT_TRUE(files.contains("Resources/Atlas1.texture"));
    for (int index = 0; index < COUNT; ++index) {
        const Picture picture(files, std::to_string(index));
        // Looks one pixel outside each corner. The blue value is the sprite's own number, so a
        // neighbour that came too close would show up as another number: sprite 3 must read
        // 0x000003FF.
        for (const int x : {-1, side(index)}) {
            for (const int y : {-1, side(index)}) {
                EXPECT_EQ(picture.At(x, y), index << 8 | 0xFF);
            }
        }
    }
}

TEST_F(PackTest, AnAtlasHasHalvedCopiesUnlessNoneOfItsSpritesWantsThem) {
    const auto square = [](std::string_view attributes) {
        return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" {}/>)", attributes);
    };
    Put("Resources/Flat/A.svg", square(R"(data-mipmaps="none")"));
    // Here the attribute stands on the sheet and has to hold for the sprite C inside it.
    Put("Resources/Flat/B.svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" data-mipmaps="none">{}</svg>)",
                                            R"(<svg id="C" width="8" height="8"/>)"));
    Put("Resources/Mixed/A.svg", square(R"(data-mipmaps="none")"));
    Put("Resources/Mixed/B.svg", square(R"(data-mipmaps="auto")"));
    // The .texture.svg ending makes a texture of its own instead of a sprite, so this one shares
    // the folder's name but not its atlas.
    Put("Resources/Flat.texture.svg", square(R"(data-mipmaps="none")"));
    Put("Resources/Halved.texture.svg", square(""));
    const PackageFiles files = Run().files;

    const auto levels = [&](const std::string& texture) {
        return ImageData::Decode(files.at("Resources/" + texture + ".texture")).maxMipLevel;
    };
    EXPECT_EQ(levels("Flat/Atlas0"), 0);
    EXPECT_EQ(levels("Mixed/Atlas0"), 2) << "as many as keep the sprites apart";
    EXPECT_EQ(levels("Flat"), 0);
    // A texture standing alone has no neighbours to blend with, so it is not held to the atlas's
    // 2.
    EXPECT_GT(levels("Halved"), 2);
}

TEST_F(PackTest, ConvertsOnlyWhatChanged) {
    Put("Resources/A.json", "{ \"a\": 1 } // one");
    Put("Resources/Config/B.json", "{}");
    // Both sources are new to the empty cache; the second run finds both there.
    EXPECT_EQ(Run().converted, 2);
    EXPECT_EQ(Run().converted, 0);

    Put("Resources/A.json", "{ \"a\": 2 } // two");
    const PackResult result = Run();
    EXPECT_EQ(result.converted, 1);
    // Comments and spaces are dropped. The folder decides the kind: this JSON becomes a template,
    // while the one under Config becomes settings.
    EXPECT_EQ(AsText(result.files.at("Resources/A.template")), R"({"a":2})");
    // The untouched file must still be in the result, taken from the cache.
    EXPECT_TRUE(result.files.contains("Resources/Config/B.settings"));
    // The sources are unchanged, but another version makes the cached results count for nothing.
    EXPECT_EQ(Run(2).converted, 2) << "the converters changed";
}

TEST_F(PackTest, ABundleListsAllItNeeds) {
    Put("Bundles/Panels/bundle.json", R"({"dependencies": ["Frames"]})");
    Put("Bundles/Panels/Deep/Shop.json", "{}");
    Put("Bundles/Frames/bundle.json", R"({"dependencies": ["Icons"]})");
    Put("Bundles/Icons/Note.txt", "note");
    const BundleData panels = BundleData::Decode(Run().files.at("Assets/game/panels"));
    // Panels names just Frames; Icons comes in through it and is listed first, ahead of the bundle
    // that needs it. Names are put in lower case under "game/".
    EXPECT_THAT(panels.dependencies, ElementsAre("game/icons", "game/frames"));
    // bundle.json describes the bundle and is not an entry. Shop goes by its bare name, without
    // the folder Deep.
    ASSERT_EQ(panels.entries.size(), 1);
    EXPECT_EQ(panels.entries[0].name, "Shop");
}

TEST_F(PackTest, ABadSourceIsNamedWithItsPlace) {
    const struct {
        const char* file;
        const char* text;
        const char* fault;
    } cases[] = {
        {"Resources/A.json", "{\n  \"a\": 1,\n}", "A.json:3:1: syntax error"},
        {"Resources/A.json", R"({"a": {"b": 1}, "b": 2, "a": 3})", "A.json:a: the member is given twice"},
        {"Resources/A.font.json", R"({"file": "/etc/passwd", "licence": [7]})", "json:licence[0]: expected a text"},
        {"Resources/A.font.json", R"({"flie": ""})", "A.font.json:flie: unknown member"},
        {"Resources/A.svg", "<svg>\n<g></svg>", "A.svg:2:"},
        {"Resources/A.svg", "<svg>\n<g fill='url(#gone)'/></svg>", "A.svg:2:2: nothing has the id \"gone\""},
        {"Resources/A.svg", "<svg width='9cm' height='9'/>", "A.svg:1:2: width must be 1 plain number"},
        {"Resources/A.svg", "<svg width='9000' height='9'/>", "A.svg:1:2: width and height must come to"},
        {"Resources/A.svg", "<svg width='9' height='9' data-border='5'/>", "A.svg:1:2: the borders overlap"},
        {"Resources/A.svg", "<svg width='9' height='9' data-mipmaps='no'/>", "A.svg:1:2: data-mipmaps must be"},
        {"Resources/A.png", "", "A.png: no source format"},
        {"Bundles/two/taken.json", "{}", "taken.json: the name \"taken\" is taken by"},
        {"Bundles/one/bundle.json", R"({"dependencies": ["none"]})", "dependencies[0]: there is no bundle"},
        {"Bundles/one/bundle.json", R"({"dependencies": ["one"]})", "dependencies[0]: \"one\" would depend on itself"},
    };
    // Stays in place for every case. It clashes with two/taken.json, since names must differ
    // across bundles and by more than upper and lower case.
    Put("Bundles/one/Taken.txt", "");
    for (const auto& [file, text, fault] : cases) {
        Put(file, text);
        EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault)));
        // Takes the bad source away again, so the next case meets its own fault and not this one.
        fs::remove(m_Folder / "assets" / file);
    }
}

}  // namespace
}  // namespace Zeb::Packer
