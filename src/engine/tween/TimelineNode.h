#pragma once

#include <vector>

#include "engine/tween/TweenNode.h"

namespace Zeb::Engine {

/// What a Timeline refers to. It takes over the tweens it is given; null ones are ignored.
class TimelineNode final : public TweenNode {
public:
    TimelineNode();

    void Append(std::shared_ptr<TweenNode> node);
    void Join(std::shared_ptr<TweenNode> node);
    void Insert(double start, std::shared_ptr<TweenNode> node);

    bool Targets(const Trackable* target) const override;
    bool HasLostTarget() const override;
    void Kill() override;

private:
    struct Entry {
        double start;
        double end;
        std::shared_ptr<TweenNode> node;

        void Seek(double position) const;
    };

    void Show(double share) override;
    void StartOver(Looping looping) override;
    void PlayForwardTo(double position);
    void PlayBackTo(double position);

    /// By start; among equals, in the order added.
    std::vector<Entry> m_Entries;
    double m_LastAppendedStart = 0;
    double m_Position = 0;
};

}  // namespace Zeb::Engine
