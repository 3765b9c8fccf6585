/*
 * Loads the palette once, when the singleton is set up, and answers colours from it by index or by
 * position. A failed load is logged, and the getters then give white.
 */
#include "ui/color/ColorModule.h"

#include "core/log/Log.h"
#include "resources/loading/ResLoader.h"
#include "ui/color/CommonPalette.h"

namespace Zeb {

void CustomColorConfig::Describe(Fields<CustomColorConfig>& fields) {
    fields.Add("Colors", &CustomColorConfig::Colors);
    fields.Add("StockColors", &CustomColorConfig::StockColors);
}

void ColorModule::OnSingletonInit() {
    const Pooled<ResLoader> loader(ResLoader::Allocate("ColorModule"));
    m_Config = loader->LoadSync<CustomColorConfig>("CustomColorConfig");
    if (!m_Config) Log::e("Not Find Color Config.");
}

void ColorModule::Init() {
    Log::i("Init ColorModule.");
}

Color ColorModule::GetColorByIndex(int index) const {
    if (!m_Config || m_Config->Colors.empty()) return Color::White();
    // With five colours, index 7 gives entry 4 and -2 gives entry 0. The empty check above keeps
    // the upper bound from being -1.
    return m_Config->Colors[std::clamp(index, 0, static_cast<int>(m_Config->Colors.size()) - 1)];
}

Color ColorModule::GetColor(float position) const {
    return m_Config ? ColorGradientHelper::CalcualteColor(m_Config->Colors, position) : Color::White();
}

}  // namespace Zeb
