#pragma once

#include <string>

#include "core/Prelude.h"
#include "core/numbers/BigInteger.h"
#include "engine/widgets/text/Text.h"

namespace Zeb {

/// A label that counts towards a new number.
class NumberUpdateAnim final : public Component {
public:
    static void Describe(Fields<NumberUpdateAnim>& fields);

    /// The unit is written before the number.
    void InitLabel(const BigInteger& number, std::string unit);
    /// While it is counting, this changes only the number that the count ends on.
    void SetTargetValue(const BigInteger& number, float duration);

private:
    void Awake() override;
    void Update() override;
    void Show(const BigInteger& number);

    Handle<Text> m_ShowNumberLabel;
    BigInteger m_Number;
    BigInteger m_TargetNumber;
    /// The whole difference being counted.
    BigInteger m_StepValue;
    bool m_IsChange = false;
    float m_Duration = 0;
    float m_Passtime = 0;
    std::string m_Unit;
};

}  // namespace Zeb
