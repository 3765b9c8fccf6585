/*
 * Moves pictures from memory or storage to the driver as late as possible. Until the first Bind,
 * the pixels sit in m_Pixels or behind the reader m_StoredPixels; Upload then allots the driver's
 * storage, sends them and lets go of both. From there on the driver's copy is the only one, so
 * Update writes to it and ReadPixels reads it back through a framebuffer. Filter and wrap changes
 * merely raise a flag that the next Bind acts on. Binding, and asking about half floats, need a
 * current GL context.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/render/Window.h"
#include "engine/system/EngineLog.h"

namespace Zeb::Engine {
namespace {

struct Layout {
    GLenum storage;
    GLenum channels;
    GLenum type;
    int pixelSize;
};

/// Stored pixels go to the driver in strips of about this size.
constexpr std::size_t STRIP_SIZE = 256 << 10;

/// A phone's driver need not let a camera draw into half floats; one that does says so by an extension.
bool DrawsIntoHalfFloats() {
    // The driver is asked once, at the first call, and the answer holds for the rest of the run.
    static const bool drawable = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint index = 0; index < count; ++index) {
            const std::string_view name =
                reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
            if (name == "GL_EXT_color_buffer_half_float" || name == "GL_EXT_color_buffer_float") return true;
        }
        return false;
    }();
    return drawable;
}

Layout LayoutOf(TextureFormat format) {
    constexpr Layout RGBA8{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
    switch (format) {
        case TextureFormat::Rgb8: return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE, 3};
        case TextureFormat::Alpha8: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
        case TextureFormat::RgbaHalf:
            // The fallback also halves the pixel size from 8 bytes to 4, so SizeOf, and with it
            // the data that Update accepts, depends on the driver.
            return DrawsIntoHalfFloats() ? Layout{GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8} : RGBA8;
        case TextureFormat::Rgba8: break;
    }
    return RGBA8;
}

}  // namespace

Texture::Texture(ImageData image)
    : m_Width(image.width),
      m_Height(image.height),
      m_MaxMipLevel(image.maxMipLevel),
      m_WrapMode(image.repeat ? WrapMode::Repeat : WrapMode::Clamp),
      m_Pixels(std::move(image.pixels)) {
    // The format is Rgba8 here, at 4 bytes a pixel, so a 2 by 2 picture must bring exactly 16
    // bytes.
    if (m_Pixels.size() != SizeOf(m_Width, m_Height)) {
        throw std::invalid_argument("A texture's pixels do not match its size");
    }
}

Texture::Texture(const ImageData& image, PartReader pixels)
    : m_Width(image.width),
      m_Height(image.height),
      m_MaxMipLevel(image.maxMipLevel),
      m_WrapMode(image.repeat ? WrapMode::Repeat : WrapMode::Clamp),
      m_StoredPixels(std::move(pixels)) {}

Texture::Texture(int width, int height, TextureFormat format)
    : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)), m_Format(format) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, TextureFormat format) {
    return std::make_shared<Texture>(width, height, format);
}

const Texture& Texture::White() {
    static const Texture white =
        Texture(ImageData{.width = 1, .height = 1, .pixels = Bytes(ImageData::CHANNELS, UINT8_MAX), .maxMipLevel = 0});
    return white;
}

std::size_t Texture::SizeOf(int width, int height) const {
    return static_cast<std::size_t>(width) * height * LayoutOf(m_Format).pixelSize;
}

void Texture::Update(int x, int y, int width, int height, ByteSpan pixels) {
    // Subtracting on the right avoids the overflow that x + width could cause. In a texture 100
    // wide, x 90 leaves 10, so a width of 20 is refused.
    if (x < 0 || y < 0 || width < 0 || height < 0 || width > m_Width - x || height > m_Height - y ||
        pixels.size() != SizeOf(width, height)) {
        throw std::out_of_range("The update does not fit the texture");
    }
    if (m_Object) {
        Bind();
        const Layout layout = LayoutOf(m_Format);
        glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout.channels, layout.type, pixels.data());
        if (m_MaxMipLevel > 0) {
            glGenerateMipmap(GL_TEXTURE_2D);
        }
        return;
    }
    // The rest of a stored picture must be in memory before part of it is replaced. This also
    // clears the reader, so that SendPixels later takes the changed m_Pixels.
    ReadStoredPixels();
    m_Pixels.resize(SizeOf(m_Width, m_Height));
    for (int row = 0; row < height; ++row) {
        // For Rgba8 in a texture 4 wide, an update at (1, 2) puts its first row at byte 4 * 2 * 4
        // + 1 * 4 = 36.
        std::ranges::copy(pixels.subspan(SizeOf(width, row), SizeOf(width, 1)),
                          m_Pixels.data() + SizeOf(m_Width, y + row) + SizeOf(x, 1));
    }
}

void Texture::SetFilterMode(FilterMode mode) {
    m_FilterMode = mode;
    m_SamplingChanged = true;
}

void Texture::SetWrapMode(WrapMode mode) {
    m_WrapMode = mode;
    m_SamplingChanged = true;
}

ImageData Texture::ReadPixels() const {
    ReadStoredPixels();
    ImageData image{.width = m_Width, .height = m_Height, .pixels = m_Pixels};
    // A picture that was never filled in has no bytes yet; this makes it all zero, which is
    // transparent.
    image.pixels.resize(static_cast<std::size_t>(m_Width) * m_Height * ImageData::CHANNELS);
    if (!m_Object) return image;
    const GlObject framebuffer = Attach();
    if (LayoutOf(m_Format).type == GL_UNSIGNED_BYTE) {
        glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
        return image;
    }
    // A driver reads floating-point pictures only as floats.
    std::vector<float> channels(image.pixels.size());
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_FLOAT, channels.data());
    // Values outside 0 to 1 are cut off, so 3.0 gives 255, while 0.5 gives 127.5, rounded to 128.
    std::ranges::transform(channels, image.pixels.begin(), [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0F, 1.0F) * UINT8_MAX));
    });
    return image;
}

void Texture::Bind() const {
    if (m_Object) {
        glBindTexture(GL_TEXTURE_2D, m_Object.id());
    } else {
        Upload();
    }
    // The flag starts out true, so a new texture gets its filters and wrapping at its first Bind.
    if (std::exchange(m_SamplingChanged, false)) {
        ApplySampling();
    }
}

void Texture::Upload() const {
    m_Object = GlObject(GlObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, m_Object.id());
    // Rows are tightly packed, while GL expects multiples of 4 bytes by default: three Rgb8 pixels
    // take 9 bytes, not 12. Update relies on this setting too and does not repeat it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

    // With all its levels allotted at once, the driver need not copy the picture to make room for them.
    const int fullLevels = std::bit_width(static_cast<unsigned>(std::max(m_Width, m_Height)));
    // A 256 by 64 picture can have 9 levels; with m_MaxMipLevel 3 it gets min(8, 3) + 1 = 4. A
    // limit of 0 leaves just the full-size level.
    const int levels = std::min(fullLevels - 1, m_MaxMipLevel) + 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, LayoutOf(m_Format).storage, m_Width, m_Height);
    SendPixels();
    if (levels > 1) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    // The one stored channel is red. Shaders get it as alpha, with the other three channels fixed
    // at one.
    if (m_Format == TextureFormat::Alpha8) {
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
}

void Texture::SendPixels() const {
    const Layout layout = LayoutOf(m_Format);
    if (!m_StoredPixels) {
        // Taking the bytes out of the member frees them when this returns. An empty buffer grows
        // to zeros, which clears the new storage.
        Bytes pixels = std::exchange(m_Pixels, {});
        pixels.resize(SizeOf(m_Width, m_Height));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_Width, m_Height, layout.channels, layout.type, pixels.data());
        return;
    }
    const PartReader read = std::exchange(m_StoredPixels, nullptr);
    // An Rgba8 row of 2048 pixels takes 8192 bytes, so a strip has 262144 / 8192 = 32 rows. A row
    // longer than a strip gives 0, hence the minimum of one.
    const int stripRows = std::max(1, static_cast<int>(STRIP_SIZE / SizeOf(m_Width, 1)));
    bool complete = true;
    for (int row = 0; row < m_Height; row += stripRows) {
        const int rows = std::min(stripRows, m_Height - row);
        // After one short read the storage is not asked again; the remaining strips are sent as
        // zeros.
        Bytes strip = complete ? read(SizeOf(m_Width, row), SizeOf(m_Width, rows)) : Bytes();
        complete = strip.size() == SizeOf(m_Width, rows);
        // What cannot be read stays transparent.
        strip.resize(SizeOf(m_Width, rows));
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, row, m_Width, rows, layout.channels, layout.type, strip.data());
    }
    if (!complete) {
        EngineLog::Error(fmt::format("Cannot read all the pixels of the texture {}", name()));
    }
}

void Texture::ReadStoredPixels() const {
    if (const PartReader read = std::exchange(m_StoredPixels, nullptr)) {
        m_Pixels = read(0, SizeOf(m_Width, m_Height));
        if (m_Pixels.size() != SizeOf(m_Width, m_Height)) {
            EngineLog::Error(fmt::format("Cannot read all the pixels of the texture {}", name()));
        }
    }
}

void Texture::ApplySampling() const {
    const GLint enlarged = m_FilterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint reduced = enlarged;
    // Only the reducing filter may use smaller levels, as GL has no such mode for enlarging. A
    // software renderer picks the nearest level instead of blending two, which takes fewer
    // samples.
    if (m_MaxMipLevel > 0 && m_FilterMode == FilterMode::Bilinear) {
        reduced = Window::Get().isSoftware() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    }
    const GLint wrap = m_WrapMode == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, reduced);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

GlObject Texture::Attach() const {
    GlObject framebuffer(GlObject::Kind::Framebuffer);
    // Must come before the attachment, since the first Bind creates the texture object and its
    // storage.
    Bind();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Object.id(), 0);
    return framebuffer;
}

RenderTexture::RenderTexture(int width, int height, bool hasDepth, TextureFormat format)
    : Texture(width, height, format), m_HasDepth(hasDepth) {}

void RenderTexture::BindAsTarget() const {
    if (m_Framebuffer) {
        glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer.id());
        return;
    }
    // Made at the first use and kept with its depth buffer, so later calls only bind it. The depth
    // buffer takes the texture's size, so both cover the same pixels.
    m_Framebuffer = Attach();
    if (m_HasDepth) {
        m_Depth = GlObject(GlObject::Kind::Renderbuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, m_Depth.id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width(), height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, m_Depth.id());
    }
}

}  // namespace Zeb::Engine
