/*
 * Connects a label's string and style to the shared lettering code. Changes only mark the mesh
 * dirty; BuildMesh later hands the string, style and box to Lettering, while the texture and
 * material come from the shared Typeface. Since that atlas can start afresh at any time, each
 * label remembers the generation for which its mesh was built.
 */
#include "engine/widgets/text/Text.h"

#include "engine/render/Texture.h"
#include "engine/widgets/text/Lettering.h"
#include "engine/widgets/text/Typeface.h"

namespace Zeb::Engine {

void Text::Describe(Fields<Text>& fields) {
    // The style's members are fields of the text itself, which keeps templates flat.
    const auto add = [&]<class V>(std::string_view name, V TextStyle::*member) {
        fields.Add(name, static_cast<V Text::*>(member));
    };
    fields.Inherit<Graphic>();
    fields.Add("text", &Text::m_Text);
    add("size", &TextStyle::size);
    add("align", &TextStyle::align);
    add("wrap", &TextStyle::wrap);
    add("shrink", &TextStyle::shrink);
    add("minSize", &TextStyle::minSize);
    add("lineSpacing", &TextStyle::lineSpacing);
    add("richText", &TextStyle::richText);
    add("outline", &TextStyle::outline);
    add("shadow", &TextStyle::shadow);
    add("outlineColor", &TextStyle::outlineColor);
}

void Text::SetText(std::string_view text) {
    if (text == m_Text) return;
    m_Text = text;
    SetMeshDirty();
}

void Text::SetStyle(const TextStyle& style) {
    // Assigns only the TextStyle base, so the string stays as it is.
    TextStyle::operator=(style);
    SetMeshDirty();
}

void Text::SetFontSize(float fontSize) {
    size = fontSize;
    SetMeshDirty();
}

float Text::preferredWidth() const {
    return Lettering::Measure(m_Text, style()).x;
}

float Text::preferredHeight() const {
    return Lettering::Measure(m_Text, style(), wrap ? rectTransform().size().x : INFINITY).y;
}

void Text::BuildMesh(const Rect& rect, WidgetMesh& mesh) {
    // Read before building: if the build itself makes the atlas start afresh, the stored number is
    // already behind and IsMeshStale asks for another build.
    m_AtlasGeneration = Typeface::Shared().generation();
    // The letters are built opaque because the widget's alpha comes in through tint().
    Lettering::Build(m_Text, style(), color().WithAlpha(1), rect, mesh);
}

bool Text::IsMeshStale() const {
    return m_AtlasGeneration != Typeface::Shared().generation();
}

const Texture* Text::mainTexture() const {
    return &Typeface::Shared().atlas();
}

const Material* Text::defaultMaterial() const {
    return &Typeface::Shared().material();
}

}  // namespace Zeb::Engine
