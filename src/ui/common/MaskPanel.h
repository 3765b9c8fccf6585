#pragma once

#include "ui/panels/AbstractPanel.h"

namespace Zeb {

/// A layer that dims the screen and stops touches. A panel opens it just below itself, as a depend panel.
class MaskPanel final : public AbstractPanel {
public:
    static constexpr int BELOW_MASTER = -1;
};

}  // namespace Zeb
