#pragma once

#include "engine/widgets/controls/Control.h"
#include "engine/widgets/graphics/Image.h"

namespace Zeb::Engine {

/// `m_Button->onClick += Bind(this, &Panel::OnOkClick);`
class Button : public Control {
public:
    /// The button's own picture: the image on its object, if any.
    Image* image() const { return GetComponent<Image>(); }

    Callback<> onClick;

private:
    void OnClicked() override { onClick(); }
};

}  // namespace Zeb::Engine
