#pragma once

#include <string_view>

/// The kinds of packed asset. A kind picks the decoder, and is the extension of the asset's entry in the package.
namespace Zeb::Engine::AssetKind {

constexpr std::string_view FONT = "font";          ///< A TrueType file.
constexpr std::string_view MATERIAL = "material";  ///< JSON.
constexpr std::string_view MESH = "mesh";          ///< MeshData.
constexpr std::string_view SCENE = "scene";        ///< A template that is opened as a whole scene.
constexpr std::string_view SETTINGS = "settings";  ///< JSON: the class in "type", and its fields.
constexpr std::string_view SHADER = "shader";      ///< GLSL text.
constexpr std::string_view SOUND = "sound";        ///< SoundData.
constexpr std::string_view SPRITE = "sprite";      ///< SpriteData.
constexpr std::string_view TEMPLATE = "template";  ///< JSON.
constexpr std::string_view TEXT = "text";          ///< UTF-8.
constexpr std::string_view TEXTURE = "texture";    ///< ImageData.

}  // namespace Zeb::Engine::AssetKind
