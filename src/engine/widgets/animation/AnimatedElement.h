#pragma once

#include <string>

#include "engine/tween/Tween.h"
#include "engine/widgets/RectTransform.h"

namespace Zeb::Engine {

class CanvasGroup;

/// A part of the screen that is shown and hidden with an animation, whatever the time scale. All of it fades, while its
/// target pops or slides. Hidden, its object stays active but is neither drawn nor hit; on its way out its controls are
/// dead, so that nothing is claimed twice.
class AnimatedElement final : public Widget {
public:
    static constexpr std::string_view DEFAULT_CATEGORY = "Uncategorized";

    static void Describe(Fields<AnimatedElement>& fields);

    /// Show or hide every enabled element of that name.
    static void ShowNamed(std::string_view name, std::string_view category = DEFAULT_CATEGORY);
    static void HideNamed(std::string_view name, std::string_view category = DEFAULT_CATEGORY, bool instantly = false);

    /// The object's name, unless the template gives another.
    const std::string& elementName() const { return m_ElementName.empty() ? object().name() : m_ElementName; }
    void SetElementName(std::string name) { m_ElementName = std::move(name); }
    /// True from the start of showing to the start of hiding.
    bool isVisible() const { return m_Visible; }

    void SetStartHidden(bool hidden) { m_StartHidden = hidden; }
    void SetAnimateAtStart(bool animate) { m_AnimateAtStart = animate; }
    /// Takes up the starting state, without any event. It happens by itself at Start if nobody did it before.
    void Initialize();

    /// Always plays from the hidden pose. A hiding that it cuts short never finishes.
    void Show(bool instantly = false);
    /// Does nothing unless the element is visible. A showing that it cuts short never finishes.
    void Hide(bool instantly = false);

    Callback<> onShowStart;
    Callback<> onShowFinish;
    Callback<> onHideStart;
    Callback<> onHideFinish;

private:
    struct Pose {
        Vec2 position{};
        Vec3 scale{};
    };

    static std::vector<Handle<AnimatedElement>> Named(std::string_view name, std::string_view category);

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    RectTransform& target() const { return m_Target ? *m_Target : rectTransform(); }
    void Play(float seconds, Ease ease);
    void SetVisible(bool visible);
    /// Takes up the end of the animation.
    void Settle();
    void SetPresence(float presence);

    std::string m_ElementName;
    std::string m_Category{DEFAULT_CATEGORY};
    bool m_StartHidden = false;
    bool m_AnimateAtStart = false;
    Handle<RectTransform> m_Target;
    // The hidden pose.
    float m_Scale = 0.7F;
    Vec2 m_Offset{};
    bool m_Fade = true;
    float m_ShowSeconds = 0.25F;
    float m_HideSeconds = 0.15F;
    Ease m_ShowEase = Ease::OutBack;
    Ease m_HideEase = Ease::InQuad;

    std::optional<Pose> m_Rest;
    Handle<CanvasGroup> m_Group;
    bool m_Visible = true;
    /// From 0, hidden, to 1, shown; an ease may overshoot.
    float m_Presence = 1;
    Tween m_Tween;
};

}  // namespace Zeb::Engine
