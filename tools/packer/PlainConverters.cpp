/*
 * Turns simple sources into assets with little change: text and shaders go in as written, JSON
 * kinds are parsed and written out again, and fonts are read from files their recipe names.
 * Problems are reported through the recipe's Fail.
 */
#include "packer/PlainConverters.h"

#include <fmt/format.h>

#include "packer/Recipe.h"

namespace Zeb::Packer {

using namespace Engine;

namespace {

Bytes CompactObject(const Recipe& recipe) {
    // Valid JSON is not enough: a list or a bare number at the top is refused here, while the
    // package is being made.
    if (!recipe.IsObject()) {
        recipe.Fail("expected an object");
    }
    return ToBytes(recipe.Dump());
}

std::string ReadInstalledFile(const Recipe& path) {
    const std::filesystem::path file = path.As<std::string>();
    // A folder fails this test just as a missing file does.
    if (!is_regular_file(file)) {
        path.Fail(fmt::format("{} is not installed", file.string()));
    }
    return ReadFile(file);
}

}  // namespace

void ConvertText(const Source& source, Output& output) {
    output.Add(source.name, AssetKind::TEXT, ToBytes(source.text));
}

void ConvertShader(const Source& source, Output& output) {
    output.Add(source.name, AssetKind::SHADER, ToBytes(source.text));
}

void ConvertMaterial(const Source& source, Output& output) {
    output.Add(source.name, AssetKind::MATERIAL, CompactObject(Recipe(source)));
}

void ConvertScene(const Source& source, Output& output) {
    output.Add(source.name, AssetKind::SCENE, CompactObject(Recipe(source)));
}

void ConvertSettings(const Source& source, Output& output) {
    output.Add(source.name, AssetKind::SETTINGS, CompactObject(Recipe(source)));
}

void ConvertJson(const Source& source, Output& output) {
    // Only the folder directly above counts: "Config/Shop.json" is settings,
    // "Config/Old/Shop.json" a template.
    if (source.file.parent_path().filename() == "Config") {
        ConvertSettings(source, output);
    } else {
        output.Add(source.name, AssetKind::TEMPLATE, CompactObject(Recipe(source)));
    }
}

void ConvertFont(const Source& source, Output& output) {
    const Recipe recipe(source);
    recipe.AllowOnly({"file", "licence"});
    output.Add(source.name, AssetKind::FONT, ToBytes(ReadInstalledFile(recipe["file"])));
    std::string licence;
    // The files are joined in the order listed with nothing put between them; an empty list gives
    // an empty licence asset.
    for (const Recipe& path : recipe["licence"].Items()) {
        licence += ReadInstalledFile(path);
    }
    output.Add(source.name + "Licence", AssetKind::TEXT, ToBytes(licence));
}

}  // namespace Zeb::Packer
