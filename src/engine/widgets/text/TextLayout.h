#pragma once

#include <span>
#include <vector>

#include "engine/widgets/text/RichText.h"

namespace Zeb::Engine {

/// Characters broken into lines, before they are aligned in any box.
class TextLayout {
public:
    struct Line {
        /// The characters, without the blanks at which the line was broken.
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0.0F;
        /// The size of its largest character.
        float size = 0.0F;
        /// How far below the top of the text the line's middle is.
        float middle = 0.0F;
    };

    TextLayout() = default;
    /// Lines break at line feeds and, to stay within `maxWidth`, at blanks and between Chinese characters.
    /// `lineSpacing` is the distance between lines, in ems.
    TextLayout(std::span<const StyledCharacter> characters, float maxWidth, float lineSpacing);

    std::span<const Line> lines() const { return m_Lines; }
    Vec2 size() const { return m_Size; }
    /// Whether some word was too long for a line of its own.
    bool splitsAWord() const { return m_SplitsAWord; }

private:
    /// Adds the line that starts at `begin` and returns where the next one starts.
    std::size_t AddLine(std::span<const StyledCharacter> characters, std::size_t begin, float maxWidth);

    std::vector<Line> m_Lines;
    Vec2 m_Size{};
    bool m_SplitsAWord = false;
};

}  // namespace Zeb::Engine
