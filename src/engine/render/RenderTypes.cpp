/*
 * Tells the engine about the drawing components and about how packed bytes become materials,
 * sprites, meshes, shaders and textures. RegisterRenderTypes gives Assets one decoder for each of
 * these kinds. The material and sprite decoders also fetch the shader or texture that their data
 * names, so decoding one asset can require another.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/Assets.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"

namespace Zeb::Engine {
namespace {

/// What a material's file says.
struct MaterialSource {
    static void Describe(Fields<MaterialSource>& fields) {
        fields.Add("shader", &MaterialSource::shader);
        fields.Add("texture", &MaterialSource::texture);
        fields.Add("properties", &MaterialSource::properties);
    }

    std::string shader;
    AssetRef<Texture> texture;
    std::map<std::string, Json> properties;
};

AssetRef<Asset> DecodeMaterial(PackedAsset& packed) {
    const auto source = FromJson<MaterialSource>(packed.ParseJson(), {.assets = &packed.source});
    const auto shader = Shader::Find(source.shader);
    // A built-in shader wins over a packed one of the same name, because Require is reached only
    // when Find returns null.
    auto material = Material::Create(shader ? shader : packed.Require<Shader>(source.shader));
    material->SetMainTexture(source.texture);
    const auto& known = material->shader()->source().properties;
    for (const auto& [name, value] : source.properties) {
        // A name that the shader does not declare stops the decoding, so a misspelt property is
        // reported rather than ignored.
        if (std::ranges::find(known, name, &ShaderSource::Property::name) == known.end()) {
            throw BadDataError("the shader has no property " + name);
        }
        if (value.isNumber()) {
            material->SetFloat(name, value.AsFloat());
        } else {
            material->SetColor(name, FromJson<Color>(value));
        }
    }
    return material;
}

/// The pixels are left where they are stored until the texture is first drawn.
AssetRef<Asset> DecodeTexture(PackedAsset& packed) {
    const StoredEntry& entry = packed.entry;
    const ImageData image = ImageData::DecodeHeader(entry.Read(0, ImageData::HEADER_SIZE), entry.size);
    // The lambda keeps its own copy of the reader, as the texture may ask for pixels long after
    // the packed asset is gone. Its offsets count from the first pixel, so offset 0 reads at
    // HEADER_SIZE.
    return std::make_shared<Texture>(image, [read = entry.read](std::size_t offset, std::size_t size) {
        return read(ImageData::HEADER_SIZE + offset, size);
    });
}

AssetRef<Asset> DecodeSprite(PackedAsset& packed) {
    const SpriteData data = SpriteData::Decode(packed.bytes());
    return std::make_shared<Sprite>(packed.Require<Texture>(data.texture), data);
}

}  // namespace

void RegisterRenderTypes() {
    RegisterComponents<Atmosphere, Camera, MeshRenderer, SpriteRenderer>();

    Assets::RegisterDecoder(AssetKind::MATERIAL, DecodeMaterial);
    Assets::RegisterDecoder(AssetKind::SPRITE, DecodeSprite);
    Assets::RegisterDecoder(
        AssetKind::MESH, [](PackedAsset& packed) { return std::make_shared<Mesh>(MeshData::Decode(packed.bytes())); });
    Assets::RegisterDecoder(AssetKind::SHADER,
                            [](PackedAsset& packed) { return std::make_shared<Shader>(AsText(packed.bytes())); });
    Assets::RegisterDecoder(AssetKind::TEXTURE, DecodeTexture);
}

}  // namespace Zeb::Engine
