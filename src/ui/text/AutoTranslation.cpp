/*
 * Looks up a key in the language table, fills in the values if there are some, and writes the
 * result to the Text beside it. Setting a key translates at once, and ReTranslationAll repeats
 * this for labels already on screen.
 */
#include "ui/text/AutoTranslation.h"

#include "core/log/Log.h"
#include "tables/language/TDLanguageTable.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {

void AutoTranslation::Describe(Fields<AutoTranslation>& fields) {
    fields.Add("m_Key", &AutoTranslation::m_Key);
    fields.Add("m_Value", &AutoTranslation::m_Value);
    fields.Add("m_Text", &AutoTranslation::m_Text);
}

void AutoTranslation::ReTranslationAll() {
    // Without a manager or a root there are no labels to reach, so it does nothing.
    const UIMgr* manager = UIMgr::Existing();
    if (!manager || !manager->uiRoot()) return;
    for (AutoTranslation* label : manager->uiRoot()->object().GetComponentsInChildren<AutoTranslation>()) {
        label->TranslateIfKeyed();
    }
}

void AutoTranslation::SetKey(std::string key) {
    m_Key = std::move(key);
    Translate();
}

void AutoTranslation::SetKeyValue(std::string key, std::vector<std::string> value) {
    // The values go first, because SetKey translates at once. SetKey on its own keeps the earlier
    // values.
    m_Value = std::move(value);
    SetKey(std::move(key));
}

void AutoTranslation::Translate() {
    // Looked up on first need if the field was not filled, then kept.
    if (!m_Text) m_Text = GetComponent<Text>();
    if (!m_Text) {
        Log::e("Not Find Text Componment On:{0}", object().name());
        return;
    }
    const std::string text = TDLanguageTable::Get(m_Key);
    m_Text->SetText(m_Value.empty() ? text : FormatTexts(text, m_Value));
}

void AutoTranslation::TranslateIfKeyed() {
    if (!m_Key.empty()) Translate();
}

}  // namespace Zeb
