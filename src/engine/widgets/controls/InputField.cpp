/*
 * Edits a UTF-8 string at a byte caret, driven by the frame's input events. A click gives focus,
 * after which Update passes typed text to Replace and keys to PressKey, whose deletions go through
 * Replace too. Show redraws label and placeholder from the text, caret and focus, so it has to
 * follow each change of these.
 */
#include "engine/widgets/controls/InputField.h"

#include "engine/input/Input.h"
#include "engine/system/Utf8.h"
#include "engine/widgets/text/Text.h"

namespace Zeb::Engine {
namespace {

// Takes one code point off the rest and counts back from the end: in "aé", 3 bytes long, offset 1
// gives 3. At the end of the text the offset comes back unchanged.
std::size_t After(std::string_view text, std::size_t offset) {
    std::string_view rest = text.substr(offset);
    if (!rest.empty()) TakeCodePoint(rest);
    return text.size() - rest.size();
}

// UTF-8 is walked from the start up to the last character that begins before the offset. In "aéb",
// offset 3 gives 1, where the é begins; offset 0 gives 0.
std::size_t Before(std::string_view text, std::size_t offset) {
    std::size_t start = 0;
    while (After(text, start) < offset) start = After(text, start);
    return start;
}

}  // namespace

void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Control>();
    fields.Add("text", &InputField::m_Text);
    fields.Add("label", &InputField::m_Label);
    fields.Add("placeholder", &InputField::m_Placeholder);
}

void InputField::SetText(std::string_view text) {
    Replace(0, m_Text.size(), text);
}

void InputField::Awake() {
    if (m_Label) {
        // What the player types is never a tag.
        TextStyle plain = m_Label->style();
        plain.richText = false;
        m_Label->SetStyle(plain);
    }
    Show();
}

void InputField::Update() {
    Control::Update();
    for (const InputEvent& event : Input::events()) {
        // Asked anew for each event, since Enter or a press elsewhere may have ended the edit
        // earlier in the same frame.
        if (!m_Focused) return;
        if (event.kind == InputEvent::Kind::Text) {
            Replace(m_Caret, m_Caret, event.text);
        } else if (event.kind == InputEvent::Kind::KeyDown) {
            PressKey(event.key);
        } else if (event.kind == InputEvent::Kind::PointerDown) {
            if (!rectTransform().screenRect().Contains(event.position)) EndEdit();
        }
    }
}

void InputField::OnDisable() {
    Control::OnDisable();
    EndEdit();
}

void InputField::OnClicked() {
    m_Focused = true;
    m_Caret = m_Text.size();
    Show();
}

void InputField::PressKey(Key key) {
    switch (key) {
        // At the start of the text both offsets are 0, so nothing is replaced and onValueChanged
        // stays silent.
        case Key::Backspace: Replace(Before(m_Text, m_Caret), m_Caret, ""); break;
        case Key::Delete: Replace(m_Caret, After(m_Text, m_Caret), ""); break;
        case Key::Left: m_Caret = Before(m_Text, m_Caret); break;
        case Key::Right: m_Caret = After(m_Text, m_Caret); break;
        case Key::Home: m_Caret = 0; break;
        case Key::End: m_Caret = m_Text.size(); break;
        case Key::Enter: EndEdit(); break;
        default: break;
    }
    Show();
}

void InputField::Replace(std::size_t begin, std::size_t end, std::string_view with) {
    // Compared before the text is altered; putting in what is already there moves the caret but
    // notifies nobody.
    const bool changes = std::string_view(m_Text).substr(begin, end - begin) != with;
    m_Text.replace(begin, end - begin, with);
    m_Caret = begin + with.size();
    Show();
    if (changes) onValueChanged(m_Text);
}

void InputField::EndEdit() {
    // Clears the focus before the callback runs and makes a repeated call do nothing, so Enter
    // followed by OnDisable reports one end.
    if (!std::exchange(m_Focused, false)) return;
    Show();
    onEndEdit(m_Text);
}

void InputField::Show() {
    // The caret goes into a copy, never into m_Text: "ab" with the caret at 1 shows as "a|b".
    if (m_Label) m_Label->SetText(m_Focused ? std::string(m_Text).insert(m_Caret, "|") : m_Text);
    if (m_Placeholder) m_Placeholder->SetActive(m_Text.empty() && !m_Focused);
}

}  // namespace Zeb::Engine
