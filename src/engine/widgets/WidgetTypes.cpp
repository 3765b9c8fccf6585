/*
 * Registers the component types of widgets, from placement and canvases to controls and
 * animations, and a decoder that builds a Font from packed bytes. It has to run before a template
 * that names one of these types, or a font, is loaded.
 */
#include "engine/widgets/WidgetTypes.h"

#include "engine/assets/Assets.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/animation/AnimatedElement.h"
#include "engine/widgets/animation/LoopingTween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/InputField.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/events/GraphicRaycaster.h"
#include "engine/widgets/text/Font.h"
#include "engine/widgets/text/Text.h"

namespace Zeb::Engine {

void RegisterWidgetTypes() {
    RegisterComponents<RectTransform, Canvas, CanvasGroup, Mask, GraphicRaycaster>();
    RegisterComponents<Image, RawImage, Text>();
    RegisterComponents<Button, Toggle, InputField, ScrollView>();
    RegisterComponents<AnimatedElement, LoopingTween>();

    // The font takes the bytes over by move, so they should not be read from the packed asset
    // afterwards.
    Assets::RegisterDecoder(AssetKind::FONT,
                            [](PackedAsset& packed) { return std::make_shared<Font>(std::move(packed.bytes())); });
}

}  // namespace Zeb::Engine
