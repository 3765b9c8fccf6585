#pragma once

#include "app/startup/AbstractStartProcess.h"

namespace Zeb {

/// The game's start-up, which runs behind the logo: resources and settings, tables, modules, login.
class StartProcessModule final : public AbstractStartProcess {
private:
    void InitExechuteContainer() override;
};

}  // namespace Zeb
