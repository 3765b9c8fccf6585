#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/assets/PackedFormats.h"
#include "engine/render/gl/GlObject.h"
#include "engine/system/Names.h"

namespace Zeb::Engine {

enum class TextureFormat {
    Rgba8,
    /// For copies of the window, which may have no alpha to give.
    Rgb8,
    /// One byte a pixel, which shaders read as white with that alpha.
    Alpha8,
    /// Four half floats a pixel, for a camera to draw into. A driver that cannot draw into them stores eight bits a
    /// channel instead.
    RgbaHalf,
};

ZEB_ENUM(FilterMode, Point, Bilinear);
ZEB_ENUM(WrapMode, Repeat, Clamp);

/// A picture for shaders to read. Its first row is the bottom one, at v = 0. The driver gets it when it is first drawn.
class Texture : public Asset {
public:
    /// A fixed picture, with halved copies for when it is seen small.
    explicit Texture(ImageData image);
    /// The same, with pixels that stay where they are stored until the driver takes them, a few rows at a time, so
    /// that a large picture is never held whole in memory, nor at all if it is never drawn. `image` has no pixels.
    Texture(const ImageData& image, PartReader pixels);
    /// A picture that starts out transparent and is filled in by `Update`.
    Texture(int width, int height, TextureFormat format);

    static std::shared_ptr<Texture> Create(int width, int height, TextureFormat format = TextureFormat::Rgba8);
    /// What is read where no texture is set.
    static const Texture& White();

    int width() const { return m_Width; }
    int height() const { return m_Height; }
    /// As it was asked for.
    TextureFormat format() const { return m_Format; }

    /// Replaces a rectangle with tightly packed rows in the texture's format, the bottom row first.
    void Update(int x, int y, int width, int height, ByteSpan pixels);

    void SetFilterMode(FilterMode mode);
    void SetWrapMode(WrapMode mode);

    /// The picture as it is now, eight bits a channel. Only for Rgba8 and RgbaHalf.
    ImageData ReadPixels() const;

    /// Makes this the texture of the active unit, first sending the driver whatever it lacks.
    void Bind() const;

protected:
    /// A new framebuffer, left bound, whose colour is this texture.
    GlObject Attach() const;

private:
    void Upload() const;
    void SendPixels() const;
    /// For what needs the pixels before the driver has them.
    void ReadStoredPixels() const;
    void ApplySampling() const;
    std::size_t SizeOf(int width, int height) const;

    int m_Width;
    int m_Height;
    TextureFormat m_Format = TextureFormat::Rgba8;
    int m_MaxMipLevel = 0;
    FilterMode m_FilterMode = FilterMode::Bilinear;
    WrapMode m_WrapMode = WrapMode::Clamp;

    /// Held only until the driver has them. Empty stands for transparent.
    mutable Bytes m_Pixels;
    /// Where the pixels are stored, when they are not in m_Pixels; until the driver has them.
    mutable PartReader m_StoredPixels;
    mutable GlObject m_Object;
    mutable bool m_SamplingChanged = true;
};

/// A texture that a camera draws into.
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, bool hasDepth = true, TextureFormat format = TextureFormat::Rgba8);

    /// Sends what is drawn from now on here.
    void BindAsTarget() const;

private:
    bool m_HasDepth;
    mutable GlObject m_Framebuffer;
    mutable GlObject m_Depth;
};

}  // namespace Zeb::Engine
