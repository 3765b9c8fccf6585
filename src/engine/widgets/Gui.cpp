/*
 * Collects text labels during a frame and draws them as one mesh over the screen. Label and Line
 * append to a single shared Overlay, whose Submit builds the letters anew from the entries each
 * time it draws. BeginFrame has to run before a frame's first label, or the old entries stay and
 * Line carries on below them.
 */
#include "engine/widgets/Gui.h"

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/system/Immortal.h"
#include "engine/widgets/text/Lettering.h"
#include "engine/widgets/text/Typeface.h"

namespace Zeb::Engine::Gui {
namespace {

/// The labels of this frame.
class Overlay final : private Drawable {
public:
    struct Entry {
        Rect box;
        std::string text;
        GuiStyle style;
    };

    Overlay() { SetShown(true); }

    std::vector<Entry> entries;
    float nextLineTop = 0;

private:
    void Submit(DrawList& list) override {
        if (list.camera() || entries.empty()) return;
        // The mesh is kept between draws and cleared once, before the loop, since all the labels
        // are gathered in it.
        m_Mesh.Clear();
        for (const auto& [box, text, style] : entries) {
            const TextStyle look{.size = style.fontSize,
                                 .align = TextAlign::TopLeft,
                                 .wrap = true,
                                 .shrink = false,
                                 .richText = false,
                                 .outline = 1,
                                 .outlineColor = Color::Black()};
            // Boxes count y downwards but the screen counts it upwards. On a screen 1000 high, a
            // box at y 10 with height 20 ends at 30, so its lower edge lands at 970.
            const Rect onScreen{box.x, Screen::size().y - box.max().y, box.width, box.height};
            Lettering::Build(text, look, style.color, onScreen, m_Mesh);
        }
        list.Add({.vertices = m_Mesh.vertices,
                  .indices = m_Mesh.indices,
                  .material = &Typeface::Shared().material(),
                  .texture = &Typeface::Shared().atlas(),
                  .sortingOrder = std::numeric_limits<int>::max()});
    }

    WidgetMesh m_Mesh;
};

}  // namespace

void Label(const Rect& box, std::string text, const GuiStyle& style) {
    Immortal<Overlay>().entries.push_back({box, std::move(text), style});
}

void Line(std::string text, const GuiStyle& style) {
    const TextStyle look{.size = style.fontSize, .richText = false};
    // The spacing beyond one font size is added below the text, so that separate Lines stand apart
    // like the lines within one label. The text is measured here because the call below moves it
    // away.
    const float height = Lettering::Measure(text, look, Screen::size().x).y + (look.lineSpacing - 1) * look.size;
    float& top = Immortal<Overlay>().nextLineTop;
    Label({0, top, Screen::size().x, height}, std::move(text), style);
    top += height;
}

void BeginFrame() {
    auto& overlay = Immortal<Overlay>();
    overlay.entries.clear();
    overlay.nextLineTop = 0;
}

}  // namespace Zeb::Engine::Gui
