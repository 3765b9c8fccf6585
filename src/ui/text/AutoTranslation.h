#pragma once

#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"
#include "engine/widgets/text/Text.h"

namespace Zeb {

/// Fills a label with the text of a key in the player's language. Until it has a key it leaves the label alone, so that
/// one label template serves both fixed texts and those that code writes.
class AutoTranslation final : public Component {
public:
    static void Describe(Fields<AutoTranslation>& fields);

    /// Translates every active label under the UI root anew.
    static void ReTranslationAll();

    const std::string& sKey() const { return m_Key; }
    void SetKey(std::string key);
    /// `value` fills the text's "{0}", "{1}"...
    void SetKeyValue(std::string key, std::vector<std::string> value);
    void Translate();

private:
    void Awake() override { TranslateIfKeyed(); }

    void TranslateIfKeyed();

    std::string m_Key;
    std::vector<std::string> m_Value;
    Handle<Text> m_Text;
};

}  // namespace Zeb
