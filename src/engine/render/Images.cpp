/*
 * Converts pictures to and from PNG and JPG in memory, and cuts rectangles out of them. Both
 * encoders go through Encode, which owns the buffer and the stream, and pass it the SDL_image call
 * for their format. Crop and PixelAt work on the raw pixels, whose rows lie one after another
 * without padding.
 */
#include "engine/render/Images.h"

#include <climits>
#include <stdexcept>

#include <SDL_image.h>

#include "engine/render/gl/SdlSurface.h"

namespace Zeb::Engine::Images {
namespace {

using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

template <class Save>
Bytes Encode(const ImageData& image, Save save) {
    // Room for a picture that does not compress at all, with its headers.
    constexpr std::size_t HEADROOM = 4096;
    // The memory stream cannot grow, so the buffer is sized beforehand: 40,000 bytes of pixels get
    // 84,096. Running out of room makes the save fail, and so throws.
    Bytes file(image.pixels.size() * 2 + HEADROOM);
    const Stream stream(SDL_RWFromMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    if (!stream || save(ToSurface(image).get(), stream.get()) != 0) {
        throw std::runtime_error(std::string("Cannot encode the picture: ") + SDL_GetError());
    }
    // The stream's position is the length written; the unused rest of the buffer is left out.
    return {file.begin(), file.begin() + SDL_RWtell(stream.get())};
}

std::size_t OffsetOf(const ImageData& image, int x, int y) {
    // Widened before multiplying, so that large pictures do not overflow int. With a width of 10,
    // (3, 2) is pixel 23.
    return (static_cast<std::size_t>(y) * image.width + x) * ImageData::CHANNELS;
}

}  // namespace

Bytes EncodePng(const ImageData& image) {
    // The 0 keeps SDL_image from closing the stream, which Encode still asks for its position and
    // closes itself.
    return Encode(image, [](SDL_Surface* surface, SDL_RWops* out) { return IMG_SavePNG_RW(surface, out, 0); });
}

Bytes EncodeJpg(const ImageData& image, int quality) {
    return Encode(image,
                  [=](SDL_Surface* surface, SDL_RWops* out) { return IMG_SaveJPG_RW(surface, out, 0, quality); });
}

std::optional<ImageData> Decode(ByteSpan file) {
    if (file.empty() || file.size() > INT_MAX) {
        return std::nullopt;
    }
    const Stream stream(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_RWclose);
    SdlSurface surface(nullptr, SDL_FreeSurface);
    // The format tests put the stream back where it was, so the next test or the loader reads from
    // the start.
    if (IMG_isPNG(stream.get())) {
        surface.reset(IMG_LoadPNG_RW(stream.get()));
    } else if (IMG_isJPG(stream.get())) {
        surface.reset(IMG_LoadJPG_RW(stream.get()));
    }
    if (!surface || surface->w > ImageData::MAX_SIDE || surface->h > ImageData::MAX_SIDE) {
        return std::nullopt;
    }
    return ToImage(*surface);
}

ImageData Crop(const ImageData& image, int x, int y, int width, int height) {
    // Subtracting instead of adding x + width avoids overflow. In a picture 10 wide, x = 8 leaves
    // 2, so a width of 3 throws.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || width > image.width - x || height > image.height - y) {
        throw std::out_of_range("The rectangle does not lie within the picture");
    }
    ImageData part{.width = width, .height = height};
    part.pixels.reserve(OffsetOf(part, 0, height));
    for (int row = y; row < y + height; ++row) {
        const std::uint8_t* first = image.pixels.data() + OffsetOf(image, x, row);
        part.pixels.insert(part.pixels.end(), first, first + OffsetOf(part, width, 0));
    }
    return part;
}

glm::u8vec4 PixelAt(const ImageData& image, int x, int y) {
    // Crop checks the position, so a pixel outside the picture throws std::out_of_range.
    const Bytes pixel = Crop(image, x, y, 1, 1).pixels;
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

}  // namespace Zeb::Engine::Images
