#pragma once

#include <string>

#include "tutorial/commands/UICommands.h"

namespace Zeb {

/// A button command that also keeps a key, its second parameter, and always lets go of its button as after a normal
/// end. No table can name it: it is not registered.
class ButtonActiveSkillCommand final : public ButtonCommand {
public:
    void SetParam(const GuideParams& params) override {
        ButtonCommand::SetParam(params);
        if (const std::string* key = params.Text(1)) m_Key = *key;
    }
    const std::string& key() const { return m_Key; }

private:
    void OnFinish(bool /*forceClean*/) override { ButtonCommand::OnFinish(false); }

    std::string m_Key;
};

}  // namespace Zeb
