/*
 * Wires up three simple notice panels whose buttons close them. Only the box panel does more: each
 * opening picks one child picture to show, and a second closing button can be brought out on
 * request.
 */
#include "screens/toolkit/NoticePanels.h"

#include "engine/system/Random.h"

namespace Zeb {

void BoxPanel::Describe(Fields<BoxPanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("CloseBoxPanelBtn", &BoxPanel::CloseBoxPanelBtn);
    fields.Add("GetBtn", &BoxPanel::GetBtn);
    fields.Add("BG", &BoxPanel::BG);
}

void BoxPanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*CloseBoxPanelBtn, Bind(this, &BoxPanel::CloseSelfPanel));
}

void BoxPanel::OnOpen() {
    DialogPanel::OnOpen();
    const int drawn = Random::Range(0, BG->childCount());
    // Sets every picture, not just the drawn one, so that the choice of an earlier opening is
    // hidden. A draw equal to the child count would match none, so the range must leave out its
    // upper bound.
    for (int picture = 0; picture < BG->childCount(); ++picture) BG->child(picture).SetActive(picture == drawn);
}

void BoxPanel::GetRewardBtn() {
    GetBtn->object().SetActive(true);
    // This button gets its handler here rather than in OnUIInit, so it does nothing until this
    // method has run.
    OnClick(*GetBtn, Bind(this, &BoxPanel::CloseSelfPanel));
}

void UnlockPanel::Describe(Fields<UnlockPanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("CloseUnlockPanelBtn", &UnlockPanel::CloseUnlockPanelBtn);
}

void UnlockPanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*CloseUnlockPanelBtn, Bind(this, &UnlockPanel::CloseSelfPanel));
}

void StimulatePanel::Describe(Fields<StimulatePanel>& fields) {
    fields.Inherit<AbstractAnimPanel>();
    fields.Add("CloseBtn", &StimulatePanel::CloseBtn);
}

void StimulatePanel::OnUIInit() {
    DialogPanel::OnUIInit();
    OnClick(*CloseBtn, Bind(this, &StimulatePanel::CloseSelfPanel));
}

}  // namespace Zeb
