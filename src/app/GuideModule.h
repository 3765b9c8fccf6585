#pragma once

#include "core/actor/AbstractCom.h"

namespace Zeb {

/// Starts the tutorial, with the triggers and commands that are this game's own.
class GuideModule final : public AbstractModule {
public:
    /// Does nothing when the application's settings have the tutorial off.
    void StartGuide();
};

}  // namespace Zeb
