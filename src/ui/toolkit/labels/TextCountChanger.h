#pragma once

#include "core/Prelude.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/text/Text.h"

namespace Zeb {

/// A count that pops when it changes from a number above zero.
class TextCountChanger final : public Component {
public:
    static void Describe(Fields<TextCountChanger>& fields) { fields.Add("m_Label", &TextCountChanger::m_Label); }

    void SetCount(int count, bool animate);
    void PlayPopAnim();

private:
    void Awake() override;

    Handle<Text> m_Label;
    int m_Count = -1;
    Tween m_Tweener;
};

}  // namespace Zeb
