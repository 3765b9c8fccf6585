/*
 * Turns meshes, pictures, sprites and sounds into byte strings and back, with each Decode reading
 * fields in the order its Encode wrote them. The values are checked after reading, and a bad one
 * raises BadDataError. Pictures and sounds have a separate header step, which needs only the first
 * bytes and the length of the whole encoding, so a caller can learn the format before it fetches
 * the bulk.
 */
#include "engine/assets/PackedFormats.h"

#include <algorithm>

namespace Zeb::Engine {

namespace {

constexpr int MAX_SAMPLE_RATE = 192000;

}  // namespace

Bytes MeshData::Encode() const {
    ByteWriter writer;
    writer.WriteArray(vertices);
    writer.WriteArray(indices);
    return writer.Take();
}

MeshData MeshData::Decode(ByteSpan bytes) {
    ByteReader reader(bytes);
    // Braces evaluate their items from left to right, which keeps the vertices read before the
    // indices; the same holds for the other braced reads here.
    MeshData mesh{reader.ReadArray<MeshVertex>(), reader.ReadArray<std::uint32_t>()};
    RequireData(mesh.indices.size() % 3 == 0, "the mesh has an incomplete triangle");
    // With 4 vertices the highest index allowed is 3. A mesh without indices passes.
    RequireData(std::ranges::all_of(mesh.indices, [&](std::uint32_t index) { return index < mesh.vertices.size(); }),
                "the mesh refers to a vertex that it lacks");
    return mesh;
}

Bytes ImageData::Encode() const {
    ByteWriter writer;
    writer.Write<std::int32_t>(width);
    writer.Write<std::int32_t>(height);
    writer.Write<std::uint8_t>(repeat ? 1 : 0);
    writer.Write(static_cast<std::uint8_t>(maxMipLevel));
    // The array's own 32-bit count ends the header: 4 + 4 + 1 + 1 + 4 = 14 bytes, which is
    // HEADER_SIZE. A new field before the pixels must be added there too.
    writer.WriteArray(pixels);
    return writer.Take();
}

ImageData ImageData::Decode(ByteSpan bytes) {
    // This has to come first: subspan does not check its range, and the header step proves that
    // the pixels are there.
    ImageData image = DecodeHeader(bytes, bytes.size());
    const ByteSpan pixels = bytes.subspan(HEADER_SIZE, static_cast<std::size_t>(image.width) * image.height * CHANNELS);
    image.pixels.assign(pixels.begin(), pixels.end());
    return image;
}

ImageData ImageData::DecodeHeader(ByteSpan header, std::size_t encodedSize) {
    ByteReader reader(header);
    ImageData image;
    image.width = reader.Read<std::int32_t>();
    image.height = reader.Read<std::int32_t>();
    image.repeat = reader.Read<std::uint8_t>() != 0;
    image.maxMipLevel = reader.Read<std::uint8_t>();
    const std::uint32_t size = reader.Read<std::uint32_t>();
    // Checked before the sides are multiplied, so the product is at most 8192 * 8192 * 4 =
    // 268435456, which fits the 32-bit size.
    RequireData(std::min(image.width, image.height) > 0 && std::max(image.width, image.height) <= MAX_SIDE,
                "the picture's size is out of range");
    RequireData(size == static_cast<std::size_t>(image.width) * image.height * CHANNELS,
                "the picture's pixels do not match its size");
    // The first test keeps the unsigned subtraction from wrapping. A 2 by 3 picture has 24 bytes
    // of pixels and needs at least 38 in all.
    RequireData(encodedSize >= HEADER_SIZE && encodedSize - HEADER_SIZE >= size, "the data ends too early");
    return image;
}

Bytes SpriteData::Encode() const {
    ByteWriter writer;
    writer.WriteText(texture);
    writer.Write(rect);
    writer.Write(border);
    writer.Write(pivot);
    writer.Write(pixelsPerUnit);
    return writer.Take();
}

SpriteData SpriteData::Decode(ByteSpan bytes) {
    ByteReader reader(bytes);
    SpriteData sprite{reader.ReadText(), reader.Read<glm::vec4>(), reader.Read<glm::vec4>(), reader.Read<glm::vec2>(),
                      reader.Read<float>()};
    // Written as "greater than zero" so that NaN is refused as well.
    RequireData(sprite.rect.z > 0 && sprite.rect.w > 0 && sprite.pixelsPerUnit > 0, "the sprite has no size");
    return sprite;
}

Bytes SoundData::Encode() const {
    ByteWriter writer;
    writer.Write<std::int32_t>(sampleRate);
    writer.Write<std::int32_t>(channels);
    writer.WriteArray(samples);
    return writer.Take();
}

SoundData SoundData::Decode(ByteSpan bytes) {
    const Header header = DecodeHeader(bytes, bytes.size());
    // Skips the rate and the channels but not the count, which ReadArray reads again.
    ByteReader reader(bytes.subspan(2 * sizeof(std::int32_t)));
    return {header.sampleRate, header.channels, reader.ReadArray<std::int16_t>()};
}

SoundData::Header SoundData::DecodeHeader(ByteSpan bytes, std::size_t encodedSize) {
    ByteReader reader(bytes);
    const Header header{reader.Read<std::int32_t>(), reader.Read<std::int32_t>(), reader.Read<std::uint32_t>()};
    RequireData(header.sampleRate > 0 && header.sampleRate <= MAX_SAMPLE_RATE,
                "the sound's sample rate is out of range");
    RequireData(header.channels == 1 || header.channels == 2, "the sound is neither mono nor stereo");
    // The count covers all channels together: one second of stereo at 44100 Hz is 88200 samples.
    // The channel check above also keeps this from dividing by zero.
    RequireData(header.sampleCount % header.channels == 0, "the sound's channels differ in length");
    RequireData(
        encodedSize >= Header::SIZE && (encodedSize - Header::SIZE) / sizeof(std::int16_t) >= header.sampleCount,
        "the data ends too early");
    return header;
}

}  // namespace Zeb::Engine
