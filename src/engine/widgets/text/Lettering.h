#pragma once

#include <string_view>

#include "engine/widgets/graphics/WidgetMesh.h"
#include "engine/widgets/text/TextStyle.h"

/// Turns a text into triangles for the shared Typeface's atlas and material.
namespace Zeb::Engine::Lettering {

/// The size that the text takes unshrunk, its lines no longer than `maxWidth`.
Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth = INFINITY);

void Build(std::string_view text, const TextStyle& style, const Color& color, const Rect& box, WidgetMesh& mesh);

}  // namespace Zeb::Engine::Lettering
