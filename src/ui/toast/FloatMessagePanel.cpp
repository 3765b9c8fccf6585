/*
 * Shows each message on a pooled item that moves and fades, then goes back to the pool. A message
 * that comes too soon is stacked, and Update sends out at most one per frame once the gap has
 * passed. The panel closes when the stack is empty and no item is in flight.
 */
#include "ui/toast/FloatMessagePanel.h"

#include "engine/system/Clock.h"
#include "engine/widgets/animation/WidgetTweens.h"
#include "resources/pool/GameObjectPoolMgr.h"

namespace Zeb {
namespace {

constexpr int KEEP_ALL = -1;
constexpr int ITEMS_MADE_AT_ONCE = 5;

}  // namespace

void FloatMessagePanel::Describe(Fields<FloatMessagePanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_Prefab", &FloatMessagePanel::m_Prefab);
    fields.Add("m_Root", &FloatMessagePanel::m_Root);
    fields.Add("m_StartPos", &FloatMessagePanel::m_StartPos);
    fields.Add("m_EndPos", &FloatMessagePanel::m_EndPos);
    fields.Add("m_AnimTime", &FloatMessagePanel::m_AnimTime);
    fields.Add("m_SendOffsetTime", &FloatMessagePanel::m_SendOffsetTime);
}

void FloatMessagePanel::InitFloatMessage() {
    // Both OnUIInit and each ShowMsg come here; only the first call builds the pool.
    if (m_GameObjectPool) return;
    m_GameObjectPool = GameObjectPoolMgr::S()->CreatePool("FloatMessagePool", m_Prefab, KEEP_ALL, ITEMS_MADE_AT_ONCE,
                                                          UIPoolStrategy::S());
    if (!m_Prefab) return;
    // The template itself must not show; Launch activates each item taken from the pool.
    m_Prefab->SetActive(false);
    // Remembered because the fade changes the colours of the items, which are used again.
    if (const auto* text = m_Prefab->GetComponentInChildren<Text>()) m_InitColor = text->color();
}

void FloatMessagePanel::OnPanelOpen(const EventArgs& args) {
    // A text given as the first open argument is shown as well.
    if (const auto* text = args.Find<std::string>(0)) PlayFloatMessage(*text);
}

void FloatMessagePanel::BeforDestroy() {
    AbstractPanel::BeforDestroy();
    if (m_GameObjectPool) m_GameObjectPool->RemoveAllObject(true, false);
    // Dropping the pool lets InitFloatMessage build a new one if needed.
    m_GameObjectPool.reset();
}

void FloatMessagePanel::Update() {
    // Until the panel has opened, waiting messages stay stacked and it cannot close itself.
    if (!hasOpen()) return;
    if (!m_MsgList.empty() && CheckIsShowAble()) {
        FloatMsg newest = std::move(m_MsgList.back());
        m_MsgList.pop_back();
        // No second check, as the gap was tested just above. If A, B and C arrive together, A
        // shows at once, then C, then B.
        ShowMsg(std::move(newest), false);
    }
    // Items in flight count too, or the panel would close under a toast still fading.
    if (m_MsgList.empty() && m_AnimItemCount == 0) CloseSelfPanel();
}

void FloatMessagePanel::PlayFloatMessage(std::string text, Vec3, Vec3) {
    if (!MonoSingleton::isApplicationQuit()) ShowMsg(FloatMsg{std::move(text)}, true);
}

bool FloatMessagePanel::CheckIsShowAble() const {
    // With a gap of 0.1 and the last start at 10.0, a message at 10.05 waits and one at 10.2 goes.
    return m_SendOffsetTime < Clock::realTime() - m_LastSendTime;
}

void FloatMessagePanel::ShowMsg(FloatMsg msg, bool check) {
    // A text may arrive before the panel has woken.
    InitFloatMessage();
    if (check && !CheckIsShowAble()) return m_MsgList.push_back(std::move(msg));

    SceneObject* item = m_GameObjectPool->Allocate();
    // Without an item the message is dropped, and the time of the last start stays as it was.
    if (!item) return;
    Handle(item->GetComponent<FloatMessageItem>())->SetFloatMsg(msg);
    Launch(*item);
    m_LastSendTime = Clock::realTime();
}

void FloatMessagePanel::Launch(SceneObject& item) {
    // Matched by the decrement in OnItemFaded; Update relies on the balance to know when to close.
    ++m_AnimItemCount;
    // Comes before the search for graphics below, which passes over inactive objects.
    item.SetActive(true);
    item.SetParent(m_Root);
    // The pool keeps its items outside the canvas, whose scale may have changed meanwhile.
    item.transform().SetLocalScale(m_Prefab->transform().localScale());
    item.transform().SetLocalPosition(m_StartPos);

    const Timeline flight = Tweens::NewTimeline();
    flight.Then(Tweens::MoveLocal(item.transform(), m_EndPos, m_AnimTime).Eased(Ease::Linear));
    for (Graphic* graphic : item.GetComponentsInChildren<Graphic>()) {
        // Undoes the fade of the item's last flight; each graphic gets the colour of the
        // template's text.
        graphic->SetColor(m_InitColor);
        // Runs alongside the move and for the same time, so the item is fully faded as it arrives.
        flight.With(Tweens::Fade(*graphic, 0, m_AnimTime));
    }
    flight.WhenDone(Bind(this, &FloatMessagePanel::OnItemFaded, &item));
}

void FloatMessagePanel::OnItemFaded(SceneObject* item) {
    m_GameObjectPool->Recycle(item);
    --m_AnimItemCount;
}

}  // namespace Zeb
