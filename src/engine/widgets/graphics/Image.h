#pragma once

#include "engine/widgets/graphics/Graphic.h"

namespace Zeb::Engine {

class Sprite;

/// How an image shows a part of itself: from the left, from the bottom, or clockwise from the top.
ZEB_ENUM(FillMethod, None, Horizontal, Vertical, Radial);

/// A sprite stretched over the widget's rectangle, in nine slices when the sprite has a border. An image that never had
/// a sprite is a plain rectangle of its colour.
class Image final : public Graphic {
public:
    static void Describe(Fields<Image>& fields);

    const AssetRef<Sprite>& sprite() const { return m_Sprite; }
    /// Null leaves the image empty: a picture that is missing must not show as a white square.
    void SetSprite(AssetRef<Sprite> sprite);
    /// Gives the widget the sprite's own size.
    void SetNativeSize();
    /// The sprite's own width; 0 without one.
    float preferredWidth() const;

    FillMethod fillMethod() const { return m_FillMethod; }
    void SetFillMethod(FillMethod method);
    float fillAmount() const { return m_FillAmount; }
    /// Kept within 0 to 1.
    void SetFillAmount(float amount);

private:
    void BuildMesh(const Rect& rect, WidgetMesh& mesh) override;
    const Texture* mainTexture() const override;

    /// The part of `whole` that a horizontal or vertical fill leaves.
    Rect Filled(Rect whole) const;
    void BuildSlices(const Rect& box, WidgetMesh& mesh) const;
    void BuildSector(const Rect& box, const Rect& uv, WidgetMesh& mesh) const;

    AssetRef<Sprite> m_Sprite;
    bool m_Emptied = false;
    bool m_PreserveAspect = false;
    float m_BorderScale = 1;
    FillMethod m_FillMethod = FillMethod::None;
    float m_FillAmount = 1;
    bool m_FillReversed = false;
};

/// A texture, or a part of one, stretched over the widget's rectangle; without one, a plain rectangle of its colour.
class RawImage final : public Graphic {
public:
    static void Describe(Fields<RawImage>& fields);

    const AssetRef<Texture>& texture() const { return m_Texture; }
    void SetTexture(AssetRef<Texture> texture) { m_Texture = std::move(texture); }
    Rect uvRect() const { return m_UvRect; }
    void SetUvRect(Rect uv);
    /// Gives the widget a layout unit for each pixel shown.
    void SetNativeSize();

private:
    void BuildMesh(const Rect& rect, WidgetMesh& mesh) override { mesh.AddQuad(rect, m_UvRect); }
    const Texture* mainTexture() const override { return m_Texture.get(); }

    AssetRef<Texture> m_Texture;
    Rect m_UvRect{0, 0, 1, 1};
};

}  // namespace Zeb::Engine
