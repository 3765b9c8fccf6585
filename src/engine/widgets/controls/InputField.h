#pragma once

#include <string>

#include "engine/widgets/controls/Control.h"

namespace Zeb::Engine {

class Text;
enum class Key;

/// One line of text that the player can edit, from a click on it until Enter or a press elsewhere.
class InputField final : public Control {
public:
    static void Describe(Fields<InputField>& fields);

    const std::string& text() const { return m_Text; }
    void SetText(std::string_view text);
    bool isFocused() const { return m_Focused; }

    Callback<const std::string&> onValueChanged;
    Callback<const std::string&> onEndEdit;

private:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnClicked() override;

    void PressKey(Key key);
    /// Puts `with` in place of the bytes from `begin` to `end`, and the caret after it.
    void Replace(std::size_t begin, std::size_t end, std::string_view with);
    void EndEdit();
    void Show();

    std::string m_Text;
    Handle<Text> m_Label;
    /// Active while the field is empty and not being edited.
    Handle<SceneObject> m_Placeholder;
    bool m_Focused = false;
    /// A byte offset, always between two characters.
    std::size_t m_Caret = 0;
};

}  // namespace Zeb::Engine
