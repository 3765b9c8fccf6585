#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Bytes.h"

// The plain data that the packer writes and the engine reads. Every Decode checks its input, since a bundle may come
// from a server, and raises BadDataError.

namespace Zeb::Engine {

struct MeshVertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec2 uv{0};
    /// sRGB, as colours are written in the sources.
    glm::u8vec4 color{255};
};

/// A triangle list. Front faces wind anticlockwise.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    Bytes Encode() const;
    static MeshData Decode(ByteSpan bytes);
};

/// RGBA pixels of one byte a channel, the bottom row first. Alpha is not premultiplied: the packer spreads colour
/// into the transparent pixels round a shape, so filtering leaves no dark rim.
struct ImageData {
    static constexpr int CHANNELS = 4;
    static constexpr int MAX_SIDE = 8192;
    /// What the encoding holds before the pixels.
    static constexpr std::size_t HEADER_SIZE = 2 * sizeof(std::int32_t) + 2 + sizeof(std::uint32_t);

    int width = 0;
    int height = 0;
    Bytes pixels;
    /// Whether the picture tiles; otherwise its edge is stretched.
    bool repeat = false;
    /// How many halved copies may be made before the sprites of an atlas would run into each other.
    int maxMipLevel = 16;

    Bytes Encode() const;
    static ImageData Decode(ByteSpan bytes);
    /// All but the pixels, from the header of an encoding `encodedSize` bytes long, which must hold them all.
    static ImageData DecodeHeader(ByteSpan header, std::size_t encodedSize);
};

/// A rectangle of an atlas texture.
struct SpriteData {
    /// The name of the texture asset, in the same bundle as the sprite or built in like it.
    std::string texture;
    /// x, y, width and height in pixels, from the texture's bottom left.
    glm::vec4 rect{0};
    /// The left, bottom, right and top edges that nine-slicing does not stretch, in pixels.
    glm::vec4 border{0};
    /// From (0, 0) at the bottom left to (1, 1) at the top right.
    glm::vec2 pivot{0.5f};
    /// Pixels to one unit of UI layout: the sprite's native size is its rectangle divided by this.
    float pixelsPerUnit = 1;

    Bytes Encode() const;
    static SpriteData Decode(ByteSpan bytes);
};

/// 16-bit samples, the channels interleaved.
struct SoundData {
    /// What the encoding holds before the samples.
    struct Header {
        static constexpr std::size_t SIZE = 2 * sizeof(std::int32_t) + sizeof(std::uint32_t);

        int sampleRate = 0;
        int channels = 0;
        std::size_t sampleCount = 0;
    };

    int sampleRate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;

    Bytes Encode() const;
    static SoundData Decode(ByteSpan bytes);
    /// From the start of an encoding `encodedSize` bytes long, which must hold all the samples.
    static Header DecodeHeader(ByteSpan header, std::size_t encodedSize);
};

/// One packed asset, not yet decoded.
struct AssetEntry {
    std::string name;
    /// One of AssetKind.
    std::string kind;
    Bytes bytes;
};

/// The content of a bundle file.
struct BundleData {
    std::string name;
    /// The bundles whose assets this one's refer to.
    std::vector<std::string> dependencies;
    std::vector<AssetEntry> entries;

    Bytes Encode() const;
    static BundleData Decode(ByteSpan bytes);
};

}  // namespace Zeb::Engine
