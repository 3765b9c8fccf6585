/*
 * Converts, repairs and copies images whose rows run from the bottom up, four bytes a pixel with
 * alpha last. Rendered pixels are converted first, then bled, and sprites are later copied into an
 * atlas. Offset maps a pixel to its first byte for the other functions and checks no bounds, so
 * callers must keep positions inside the image.
 */
#include "packer/pictures/Pixels.h"

#include <algorithm>

namespace Zeb::Packer {

using Engine::ImageData;

namespace {

constexpr int ALPHA = 3;

std::size_t Offset(const ImageData& image, glm::ivec2 at) {
    return (static_cast<std::size_t>(at.y) * image.width + at.x) * ImageData::CHANNELS;
}

}  // namespace

ImageData FromPremultipliedArgb(std::span<const std::uint32_t> pixels, int width, int height) {
    ImageData image{width, height};
    image.pixels.reserve(pixels.size() * ImageData::CHANNELS);
    for (std::size_t row = height; row-- > 0;) {
        for (const std::uint32_t pixel : pixels.subspan(row * width, width)) {
            const std::uint32_t alpha = pixel >> 24;
            for (const int shift : {16, 8, 0}) {
                const std::uint32_t channel = (pixel >> shift) & 0xFF;
                // Divides the alpha back out, rounded: channel 64 at alpha 128 gives (16320 + 64)
                // / 128 = 128. Alpha 0 would divide by zero, and the cap covers a channel above
                // its alpha.
                image.pixels.push_back(alpha == 0 ? 0 : std::min(255U, (channel * 255 + alpha / 2) / alpha));
            }
            image.pixels.push_back(alpha);
        }
    }
    return image;
}

void BleedColors(ImageData& image) {
    std::vector<bool> colored(image.pixels.size() / ImageData::CHANNELS);
    std::vector<glm::ivec2> queue;
    const auto reach = [&](glm::ivec2 at) {
        colored[at.y * image.width + at.x] = true;
        queue.push_back(at);
    };
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (image.pixels[Offset(image, {x, y}) + ALPHA] != 0) {
                reach({x, y});
            }
        }
    }
    // Spreads breadth first from all visible pixels at once, so distance counts in steps to the
    // side, up or down. The queue grows inside the loop, hence the index instead of an iterator.
    // Alpha stays 0, and an image with nothing visible is left alone.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        const glm::ivec2 from = queue[next];
        for (const glm::ivec2 step : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
            const glm::ivec2 to = from + step;
            const bool inside = to.x >= 0 && to.y >= 0 && to.x < image.width && to.y < image.height;
            if (inside && !colored[to.y * image.width + to.x]) {
                std::copy_n(&image.pixels[Offset(image, from)], ALPHA, &image.pixels[Offset(image, to)]);
                reach(to);
            }
        }
    }
}

void Blit(const ImageData& image, ImageData& target, glm::ivec2 corner, int margin) {
    const glm::ivec2 last(image.width - 1, image.height - 1);
    for (int y = -margin; y < image.height + margin; ++y) {
        for (int x = -margin; x < image.width + margin; ++x) {
            const glm::ivec2 at(x, y);
            // Clamping repeats the edge: (-3, 2) reads (0, 2). The target must have room for the
            // image and its margin around the corner, as nothing checks it here.
            std::copy_n(&image.pixels[Offset(image, glm::clamp(at, glm::ivec2(0), last))], ImageData::CHANNELS,
                        &target.pixels[Offset(target, corner + at)]);
        }
    }
}

}  // namespace Zeb::Packer
