#pragma once

#include "core/numbers/BigInteger.h"
#include "screens/DialogPanel.h"

namespace Zeb {

/// A locked treasure chest, which a video opens.
class OpenCasePanel final : public DialogPanel {
public:
    static void Describe(Fields<OpenCasePanel>& fields);

private:
    void OnUIInit() override;

    void OnOpenClick();
    void OpenCase();
    void CloseCasePanel();

    Handle<Button> OpenBtn;
    Handle<Button> NoThanksBtn;
};

/// The open chest, with its gold and diamonds to claim.
class OpenCasePanelAfter final : public DialogPanel {
public:
    static void Describe(Fields<OpenCasePanelAfter>& fields);

    /// Leaves without paying.
    void CloseOpenCasePanelAfter() { CloseSelfPanel(); }

private:
    void OnUIInit() override;
    void OnOpen() override;

    void ClaimBtnEvent();

    Handle<Button> m_ClaimBtn;
    Handle<Text> m_GoldText;
    Handle<Text> m_DiamondText;
    BigInteger m_RewardGold;
    int m_RewardDiamond = 0;
};

}  // namespace Zeb
