/*
 * Runs one playhead per layer and switches states by name. OnEnable and Play both go through
 * Enter, which replaces the layer's playhead and poses the object at once. Update then advances
 * the layers in order, so a later layer overwrites what an earlier one has set, and follows a
 * state's next name when its clip runs out.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/system/Clock.h"
#include "engine/system/EngineLog.h"

namespace Zeb::Engine {

void Animator::State::Describe(Fields<State>& fields) {
    fields.Add("name", &State::name);
    fields.Add("clip", &State::clip);
    fields.Add("speed", &State::speed);
    fields.Add("next", &State::next);
}

void Animator::Layer::Describe(Fields<Layer>& fields) {
    fields.Add("states", &Layer::states);
}

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("layers", &Animator::m_Layers);
}

void Animator::OnEnable() {
    for (Layer& layer : m_Layers) {
        if (!layer.states.empty()) Enter(layer, 0, 0);
    }
}

bool Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (layer >= 0 && layer < std::ssize(m_Layers)) {
        const std::vector<State>& states = m_Layers[layer].states;
        // Where names repeat within a layer, the first match is entered.
        if (const auto found = std::ranges::find(states, state, &State::name); found != states.end()) {
            Enter(m_Layers[layer], found - states.begin(), normalizedTime);
            return true;
        }
    }
    EngineLog::Warning(fmt::format("{} has no state called {} on layer {}", object().path(), state, layer));
    return false;
}

const std::string& Animator::currentState(int layer) const {
    // Both at calls throw std::out_of_range, for an unknown layer as well as for a layer without
    // states.
    return m_Layers.at(layer).states.at(m_Layers.at(layer).current).name;
}

void Animator::Enter(Layer& layer, size_t state, float normalizedTime) {
    layer.current = state;
    layer.playhead = {layer.states[state].clip, normalizedTime, layer.states[state].speed};
    // Advancing by 0 seconds only poses; the result is ignored, so a clip already at its end is
    // noticed in the next Update.
    layer.playhead.Advance(object(), 0);
}

void Animator::Update() {
    if (m_IsFrozen) return;
    for (int index = 0; index < std::ssize(m_Layers); ++index) {
        Layer& layer = m_Layers[index];
        // A state without a clip is skipped here, so its next state is not entered. With a clip
        // but no next, Advance keeps returning false and sets the last pose again in each frame.
        if (!layer.playhead.clip || layer.playhead.Advance(object(), Clock::deltaTime())) continue;
        const std::string& next = layer.states[layer.current].next;
        // A wrong name is reported once, not in every frame.
        if (!next.empty() && !Play(next, index)) layer.playhead.clip = nullptr;
    }
}

}  // namespace Zeb::Engine
