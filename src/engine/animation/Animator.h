#pragma once

#include <string_view>

#include "engine/animation/AnimationClip.h"

namespace Zeb::Engine {

/// Moves its object through named states, each of which plays a clip and may lead to another. Every layer is in one
/// state; where two layers move the same thing, the later one wins.
class Animator final : public Component {
public:
    struct State {
        std::string name;
        AssetRef<AnimationClip> clip;
        float speed = 1;
        /// The state that follows when the clip runs out; with none, its last pose stays.
        std::string next;

        static void Describe(Fields<State>& fields);
    };

    /// Starts in its first state each time the animator is enabled.
    struct Layer {
        std::vector<State> states;
        size_t current = 0;
        Playhead playhead;

        static void Describe(Fields<Layer>& fields);
    };

    static void Describe(Fields<Animator>& fields);

    /// Enters the state and shows it at once. An unknown state or layer is logged and changes nothing.
    bool Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    const std::string& currentState(int layer = 0) const;

    /// While it is frozen no time passes for the animator, so it shows one frame.
    bool isFrozen() const { return m_IsFrozen; }
    void SetFrozen(bool isFrozen) { m_IsFrozen = isFrozen; }

private:
    void OnEnable() override;
    void Update() override;
    void Enter(Layer& layer, size_t state, float normalizedTime);

    std::vector<Layer> m_Layers;
    bool m_IsFrozen = false;
};

}  // namespace Zeb::Engine
