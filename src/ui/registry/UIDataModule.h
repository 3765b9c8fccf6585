#pragma once

#include "core/actor/AbstractCom.h"

namespace Zeb {

/// Fills the panel registry when it wakes.
class UIDataModule final : public AbstractModule {
public:
    static void InitUIPath();
    /// Registers the logo, which shows before anything else has been loaded.
    static void RegisterStaticPanel();
    static void RegisterAllPanel();

private:
    void OnComAwake() override;
};

}  // namespace Zeb
