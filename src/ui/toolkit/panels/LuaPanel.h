#pragma once

#include <string>

#include "ui/panels/AbstractPanel.h"

namespace Zeb {

/// A panel with no behaviour of its own, which names the script meant to drive it. The game runs no scripts.
class LuaPanel final : public AbstractPanel {
public:
    static void Describe(Fields<LuaPanel>& fields) {
        fields.Inherit<AbstractPanel>();
        fields.Add("m_LuaSciptName", &LuaPanel::m_LuaSciptName);
    }

    void InitLuaBind() {}

private:
    std::string m_LuaSciptName;
};

}  // namespace Zeb
