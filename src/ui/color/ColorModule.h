#pragma once

#include <vector>

#include "core/Prelude.h"
#include "core/singleton/TSingleton.h"
#include "engine/assets/SettingsAsset.h"

namespace Zeb {

/// The game's palette.
struct CustomColorConfig final : SettingsAsset {
    static void Describe(Fields<CustomColorConfig>& fields);

    std::vector<Color> Colors;
    std::vector<Color> StockColors;
};

/// Any other list of colours.
struct ColorConfig final : SettingsAsset {
    static void Describe(Fields<ColorConfig>& fields) { fields.Add("colors", &ColorConfig::colors); }

    std::vector<Color> colors;
};

/// Answers colours from the palette. What lies out of range is clamped, and without a palette all is white.
class ColorModule final : public TSingleton<ColorModule> {
public:
    void OnSingletonInit() override;
    void Init();

    /// Null when the asset is missing.
    const CustomColorConfig* colorConfig() const { return m_Config.get(); }
    Color GetColorByIndex(int index) const;
    /// Takes the palette as a gradient from 0 to 1.
    Color GetColor(float position) const;

private:
    AssetRef<CustomColorConfig> m_Config;
};

}  // namespace Zeb
