#include "engine/tween/TimelineNode.h"

#include <algorithm>
#include <limits>

namespace Zeb::Engine {

// Callbacks run inside the loops over m_Entries and may add to it, hence the indexes.

TimelineNode::TimelineNode() : TweenNode(0) {
    settings().easing = {Ease::Linear};
}

void TimelineNode::Append(std::shared_ptr<TweenNode> node) {
    m_LastAppendedStart = m_Duration;
    Join(std::move(node));
}

void TimelineNode::Join(std::shared_ptr<TweenNode> node) {
    Insert(m_LastAppendedStart, std::move(node));
}

void TimelineNode::Insert(double start, std::shared_ptr<TweenNode> node) {
    if (!node || node.get() == this || node->isNested()) {
        return;
    }
    const double end = start + node->Nest();
    m_Duration = std::max(m_Duration, end);
    m_Entries.insert(std::ranges::upper_bound(m_Entries, start, {}, &Entry::start), {start, end, std::move(node)});
}

bool TimelineNode::Targets(const Trackable* target) const {
    return TweenNode::Targets(target) ||
           std::ranges::any_of(m_Entries, [&](const Entry& entry) { return entry.node->Targets(target); });
}

bool TimelineNode::HasLostTarget() const {
    return TweenNode::HasLostTarget() ||
           std::ranges::any_of(m_Entries, [](const Entry& entry) { return entry.node->HasLostTarget(); });
}

void TimelineNode::Kill() {
    TweenNode::Kill();
    for (const Entry& entry : m_Entries) {
        entry.node->Kill();
    }
}

void TimelineNode::Entry::Seek(double position) const {
    // At the end, position - start may round to just short of the tween's length.
    node->Seek(position >= end ? std::numeric_limits<double>::max() : position - start);
}

void TimelineNode::Show(double share) {
    const double position = std::clamp(share, 0.0, 1.0) * m_Duration;
    if (position < m_Position) {
        PlayBackTo(position);
        return;
    }
    // Stopping at every end on the way keeps the callbacks of overlapping tweens in order, and lets each see the values
    // of its own moment.
    do {
        double stop = position;
        for (const Entry& entry : m_Entries) {
            stop = entry.end > m_Position ? std::min(stop, entry.end) : stop;
        }
        PlayForwardTo(stop);
    } while (m_Position < position);
}

void TimelineNode::PlayForwardTo(double position) {
    for (size_t i = 0; i < m_Entries.size() && m_Entries[i].start <= position; ++i) {
        if (m_Entries[i].end >= m_Position) {
            m_Entries[i].Seek(position);
        }
    }
    m_Position = position;
}

void TimelineNode::PlayBackTo(double position) {
    for (size_t i = m_Entries.size(); i-- > 0;) {
        if (m_Entries[i].start <= m_Position && m_Entries[i].end > position) {
            m_Entries[i].Seek(position);
        }
    }
    m_Position = position;
}

void TimelineNode::StartOver(Looping looping) {
    // Last to first, so that a value moved by several tweens is left at the first one's start.
    for (size_t i = m_Entries.size(); i-- > 0;) {
        m_Entries[i].node->Rewind(looping);
    }
    m_Position = 0;
}

}  // namespace Zeb::Engine
