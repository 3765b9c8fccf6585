#pragma once

#include "engine/widgets/RectTransform.h"
#include "ui/panels/AbstractPanel.h"

namespace Zeb {

/// A clear sheet over the screen that sparkles wherever the player presses.
class WorldUIPanel final : public AbstractPanel {
public:
    /// Null unless the panel is open.
    static inline Handle<WorldUIPanel> S;

    static void Describe(Fields<WorldUIPanel>& fields);

private:
    void OnUIInit() override;
    void Update() override;

    Handle<SceneObject> m_EffectRoot;
    /// Is moved to the pointer, to learn its place on the canvas.
    Handle<RectTransform> m_TestRoot;
    Handle<Camera> m_RootCamera;
};

}  // namespace Zeb
