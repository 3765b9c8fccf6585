/*
 * Lays a hand image over a target widget, runs an endless tween on it and shows a tip text.
 * Opening reads the positional arguments and places the hand at once; after that each Update calls
 * the same Place, which returns early while the target's x and y equal those it last handled.
 */
#include "tutorial/overlays/GuideHandPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/text/Text.h"
#include "tables/language/TDLanguageTable.h"

namespace Zeb {
namespace {

constexpr float MOVE_SECONDS = 1;

}  // namespace

void GuideHandPanel::Describe(Fields<GuideHandPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_HandImage", &GuideHandPanel::m_HandImage);
    fields.Add("m_TipText", &GuideHandPanel::m_TipText);
}

void GuideHandPanel::OnPanelOpen(const EventArgs& args) {
    AbstractPanel::OnPanelOpen(args);
    if (args.empty()) return;
    m_Target = args.GetOr<Handle<RectTransform>>(0, nullptr);
    if (args.size() >= 2) m_OffsetPos = args.GetOr<Vec3>(1, m_OffsetPos);
    if (args.size() >= 3) m_MoveToPos = args.GetOr<Vec3>(2, m_MoveToPos);
    if (args.size() >= 4) m_TipText->transform().SetLocalPosition(args.GetOr<Vec3>(3, Vec3(0)));
    // The tables name a text of the language table, so that the tip is read in the player's language.
    const std::string tip = args.size() >= 5 ? args.GetOr<std::string>(4, "") : "";
    std::string translated;
    // A tip that is no key of the language table is shown as it was passed.
    m_TipText->SetText(TDLanguageTable::TryGet(tip, translated) ? translated : tip);
    m_TipText->object().SetActive(!tip.empty());
    Place();
}

void GuideHandPanel::Update() {
    Place();
}

void GuideHandPanel::Place() {
    if (!m_Target || !m_HandImage) return;
    const Vec3 position = m_Target->position();
    if (position.x == m_OldPos.x && position.y == m_OldPos.y) return;
    Transform& hand = *m_HandImage;
    hand.SetPosition(position);
    // The offset is added in local units, so it has to follow the jump to the target's world
    // position.
    hand.SetLocalPosition(hand.localPosition() + m_OffsetPos);
    // The old tween never ends by itself and would go on moving the hand around its former place.
    Tweens::KillAllOf(&hand);
    if (m_MoveToPos != Vec3(0)) {
        Tweens::MoveLocal(hand, hand.localPosition() + m_MoveToPos, MOVE_SECONDS).Eased(Ease::Linear).Forever();
    }
    m_OldPos = position;
}

}  // namespace Zeb
