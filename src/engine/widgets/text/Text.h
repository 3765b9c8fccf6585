#pragma once

#include <string>

#include "engine/widgets/graphics/Graphic.h"
#include "engine/widgets/text/TextStyle.h"

namespace Zeb::Engine {

/// A UTF-8 label. Setting the text that it already shows costs a comparison, and nothing is laid out until it is drawn
/// or measured. Unlike other graphics, the pointer goes through it unless told otherwise.
class Text final : public Graphic, private TextStyle {
public:
    static void Describe(Fields<Text>& fields);

    Text() { SetRaycastTarget(false); }

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text);

    const TextStyle& style() const { return *this; }
    void SetStyle(const TextStyle& style);
    float fontSize() const { return size; }
    void SetFontSize(float fontSize);

    /// The width of the longest line at full size, without wrapping.
    float preferredWidth() const;
    /// The height at full size, wrapped to the widget's width if the text wraps.
    float preferredHeight() const;

private:
    void BuildMesh(const Rect& rect, WidgetMesh& mesh) override;
    bool IsMeshStale() const override;
    const Texture* mainTexture() const override;
    const Material* defaultMaterial() const override;
    // The colour is in the mesh, since it must not tint the outline.
    Color tint() const override { return Color::White().WithAlpha(alpha()); }
    void OnColorChanged() override { SetMeshDirty(); }

    std::string m_Text;
    int m_AtlasGeneration = 0;
};

}  // namespace Zeb::Engine
