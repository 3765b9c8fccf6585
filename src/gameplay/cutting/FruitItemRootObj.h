#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/time/Timer.h"

namespace Zeb::Engine {
class Renderer;
}  // namespace Zeb::Engine

namespace Zeb {

/// A fruit that can be cut. Its children are its slices, from the head, which reaches the blade first, to the tail.
/// A cut pays once, and lets the slices around the blade fly off one after another.
class FruitItemRootObj final : public Component {
public:
    static void Describe(Fields<FruitItemRootObj>& fields);

    /// Readies the fruit for a ride along the road.
    void Init();
    /// Puts every slice back.
    void ResetState();
    void Recycle() { ResetState(); }

    /// Cuts the fruit. A second cut with the same stroke number goes on from the first.
    void Split(int knifeCount);
    /// Makes the fruit count as uncut again, a moment from now.
    void SetIsCut();

    /// Head first. A slice that a cut has thrown is no longer a child of the fruit, until the fruit is put back whole.
    std::span<const Handle<Transform>> slices() const { return m_ChildrenArray; }

    /// How many slices have passed the plane at `cutZ`, though never all of them.
    static int BinarySearch(std::span<const Handle<Transform>> slices, int low, int high, float cutZ);
    void NewCut(int index);
    void ContinueCut(int index);
    /// Lets a slice go, unless it or one nearer the tail has gone already.
    void SetCurrentIndex(int index);
    void AddCutPrice();

private:
    /// The slices that one cut looks at, one a tick.
    struct Release {
        int first;
        int ticks;
        int step = 1;
        /// Only those within these bounds go.
        int lowest = 0;
        int highest;
        /// What each slice that goes does to `m_BeforeCutIndex`.
        enum class Mark { Stays, Advances, FollowsSlice } mark = Mark::Stays;
    };

    /// Whether a slice that goes rides on with the road: one that comes apart uncut is lying on the road already, but
    /// one that a cut throws lands where it flew, and the road no longer carries it.
    enum class Ride { On, Off };

    /// A slice that has gone.
    struct LooseSlice {
        /// The game time at which it went; below 0 while it is in place.
        double since = -1;
        /// How long it lies before it shrinks.
        double stays = 0;
        /// What it shrinks from.
        Vec3 scale{1};
    };

    void Update() override;
    void OnDestroy() override;
    /// Lets fall, gently, the slices that have gone past the blade uncut, so that nothing whole rides on beyond it.
    void DropSlicesPastTheBlade();
    /// Lets a slice go. False when it had gone already.
    bool Loosen(int index, Ride ride);
    /// Shrinks away the slices that have had time to land, so that slices never pile up in front of the blade.
    void ShrinkLandedSlices();
    void RecordSlices();
    void PlayCutEffects();
    void SetSlicesGone(int count);
    void StartRelease(const Release& release);
    void OnReleaseTick(const Release& release, int tick);
    int lastSlice() const { return static_cast<int>(m_ChildrenArray.size()) - 1; }

    /// In the world.
    float m_CutPositionZ = 0;
    /// How many slices on each side of a cut go with it.
    int m_LeftChildCount = 2;
    /// A cut within the head takes the slices off from the front instead.
    int m_HeadChildMaxIndex = 3;
    int m_HeadChildMinIndex = 0;
    /// How far past the blade a slice that no cut took rides before it falls; below 0 it rides on.
    float m_FallPastBlade = -1;
    /// Fades as the slices go. May be null.
    Handle<Renderer> m_Shadow;

    bool m_HasBeenUsed = false;
    std::vector<Handle<Transform>> m_ChildrenArray;
    std::vector<Vec3> m_ChildrenInitPositionArray;
    std::vector<Vec3> m_ChildrenInitScales;
    std::vector<LooseSlice> m_Loose;
    std::string effectJuiceName;
    std::string effectSparging;
    std::string effectClastic;

    /// Where the second stroke of a tap takes up the release.
    int m_BeforeCutIndex = 0;
    /// The last slice that has gone.
    int m_CurrentIndex = -1;
    int m_SlicesGone = 0;
    int m_KnifeCount = 0;
    bool m_IsCut = false;
    int m_TimerId = -1;
    TimerHelper m_ReleaseTimers;
};

}  // namespace Zeb
