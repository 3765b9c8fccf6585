/*
 * Lays out a menu whose sub-buttons already exist as children of the context root. Adding a
 * sub-button only claims the next child and raises m_ButtonCount; Pop and Pull then go through
 * Arrange, which moves the claimed children and hides the rest. Awake ends with Pull, so the menu
 * starts folded.
 */
#include "ui/toolkit/popups/PopupMenu.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/text/Text.h"
#include "ui/toolkit/layout/UIFinder.h"

namespace Zeb {
namespace {

void SetCaption(const SceneObject& button, std::string_view caption) {
    if (auto* label = UIFinder::Find<Text>(&button, "Text")) label->SetText(caption);
}

}  // namespace

void PopupMenu::Describe(Fields<PopupMenu>& fields) {
    fields.Add("m_Direction", &PopupMenu::m_Direction);
    fields.Add("m_ContextRoot", &PopupMenu::m_ContextRoot);
    fields.Add("m_AnimSpeed", &PopupMenu::m_AnimSpeed);
    fields.Add("m_ControllerButton", &PopupMenu::m_ControllerButton);
    fields.Add("m_DirImage", &PopupMenu::m_DirImage);
}

void PopupMenu::Awake() {
    if (m_ControllerButton) m_ControllerButton->onClick += Bind(this, &PopupMenu::OnClickSelf);
    Pull();
}

void PopupMenu::Arrange(eState state, const std::function<float(SceneObject&)>& move) {
    if (!m_ContextRoot) return;
    m_CurrentState = state;
    float seconds = 0;
    const int childCount = m_ContextRoot->childCount();
    for (int place = 0; place < childCount; ++place) {
        // With 5 children and 2 in use, places 0 and 1 are children 4 and 3, and children 2 to 0
        // are hidden.
        SceneObject& child = m_ContextRoot->child(childCount - 1 - place);
        if (place < m_ButtonCount) {
            seconds = move(child);
        } else {
            Tweens::KillAllOf(&child.transform());
            child.SetActive(false);
        }
    }
    // The arrow takes the duration of the last child moved, the one furthest along the row, or 0
    // if none is in use.
    TurnArrow(m_DirImage, seconds);
}

void PopupMenu::Pop() {
    const Vec2 direction(m_Direction);
    Vec2 position = direction * firstGap();
    Arrange(eState::kPop, [&](SceneObject& child) {
        // The position adds up from child to child: with a gap of 5, an upward direction and
        // heights of 40, they go to 45 and 85.
        position += Handle(RectTransform::Of(&child))->size() * direction;
        child.SetActive(true);
        return Slide(child.transform(), {position, 0}, m_AnimSpeed);
    });
}

void PopupMenu::Pull() {
    Arrange(eState::kPull, [this](SceneObject& child) {
        // A child stays active while it slides back and is hidden on arrival.
        return Slide(child.transform(), Vec3(0), m_AnimSpeed, Bind(&child, &SceneObject::SetActive, false));
    });
}

SceneObject* PopupMenu::AddCustomSubButton(const Run<>& onClick) {
    if (!m_ContextRoot || m_ButtonCount >= m_ContextRoot->childCount()) return nullptr;
    // The count goes up before it is subtracted, so of 5 children the first call takes child 4 and
    // the next child 3, the same order as in Arrange.
    SceneObject& child = m_ContextRoot->child(m_ContextRoot->childCount() - ++m_ButtonCount);
    if (auto* button = child.GetComponent<Button>()) button->onClick = onClick;
    return &child;
}

bool PopupMenu::AddSubButton(std::string_view name, const Run<>& onClick) {
    const SceneObject* child = AddCustomSubButton(onClick);
    if (child) SetCaption(*child, name);
    return child != nullptr;
}

void PopupMenu::setControllerButtonText(std::string_view text) {
    SetCaption(m_ControllerButton->object(), text);
}

void CustomPopopMeau::Awake() {
    // Must come before the base Awake, whose Pull would otherwise find no child in use and hide
    // them all at once.
    UseAllChildren();
    PopupMenu::Awake();
}

}  // namespace Zeb
