#pragma once

#include "core/Prelude.h"
#include "engine/widgets/RectTransform.h"

namespace Zeb {

/// On the root of a list's item template: tells the list how large a cell is.
class IUListItemView : public Widget {
public:
    virtual Vec2 GetItemSize(int /*index*/) const { return rectTransform().size(); }
};

class UListItemView : public IUListItemView {};

}  // namespace Zeb
