/*
 * Ranks points by their weighted squared distance to a target, nearest first. Query scores each
 * source, sorts the list and returns its head, while GetData reads the order that the last sort
 * left. The scores are stored in the points themselves, so a new query overwrites those of the one
 * before. Two further measures score the ratio of target to source instead.
 */
#include "core/toolkit/search/VectorEngine.h"

#include <algorithm>
#include <stdexcept>

namespace Zeb {
namespace {

constexpr float LEAST_RATIO = 0.8f;
constexpr float BEST_RATIO = 1.2f;
constexpr float EVEN_SCORE = 100;
constexpr float STEEP_SLOPE = 1000;

/// The score from the least ratio up to the best.
float RisingScore(float ratio) {
    // A ratio of 0.8 gives 80 and 1 gives 100, after which the slope is ten times as steep: 1.1
    // gives 200.
    return ratio < 1 ? ratio * EVEN_SCORE : (ratio - 1) * STEEP_SLOPE + EVEN_SCORE;
}

}  // namespace

VectorEngine::VectorEngine(int dimension, std::vector<float> weight) : m_DiamensionWeight(std::move(weight)) {
    // The dimension counts only when no weights are given; 3 then means three weights of 1.
    if (m_DiamensionWeight.empty()) m_DiamensionWeight.assign(dimension, 1);
}

void VectorEngine::AddSourceData(std::span<VectorData* const> array) {
    // Plain pointers are kept, so the points must stay alive as long as the engine can still sort
    // them.
    m_SourceDataList.insert(m_SourceDataList.end(), array.begin(), array.end());
}

VectorData* VectorEngine::Query(const VectorData& target) {
    SortData(target);
    // Null when there are no sources.
    return GetData(0);
}

void VectorEngine::SortData(const VectorData& target) {
    for (VectorData* source : m_SourceDataList) source->setVectorScore(SqrMagnitude(target, *source));
    // Equal scores keep the order they had before, which may come from an earlier query.
    std::ranges::stable_sort(m_SourceDataList, [](auto* a, auto* b) { return VectorDataComparer(*a, *b) < 0; });
}

VectorData* VectorEngine::GetData(int index) const {
    return index >= 0 && index < std::ssize(m_SourceDataList) ? m_SourceDataList[index] : nullptr;
}

int VectorEngine::VectorDataComparer(const VectorData& a, const VectorData& b) {
    if (a.vectorScore() > b.vectorScore()) return 1;
    return a.vectorScore() < b.vectorScore() ? -1 : 0;
}

float VectorEngine::SqrMagnitude(const VectorData& target, const VectorData& source) const {
    CheckLengths(target, source);
    float sum = 0;
    for (int axis = 0; axis < target.vectorDimension(); ++axis) sum += AxisDistance(target, source, axis);
    return sum;
}

float VectorEngine::SqrMagnitude2(const VectorData& target, const VectorData& source) const {
    CheckLengths(target, source);
    float sum = 0;
    for (int axis = 0; axis < target.vectorDimension(); ++axis) {
        const float ratio = target[axis] / source[axis];
        // Such an axis adds nothing at all, not even its distance.
        if (ratio < LEAST_RATIO) continue;
        const float score = ratio < BEST_RATIO ? RisingScore(ratio) : (ratio - 1.5f) * -50 + 200;
        sum += score + AxisDistance(target, source, axis);
    }
    return sum;
}

// Scores by the ratio alone, without the weighted distance that SqrMagnitude2 adds: 0.9 gives 90.
float VectorEngine::CalculateSingleAxis(float target, float source) {
    constexpr float BEST_SCORE = 300;
    const float ratio = target / source;
    if (ratio < LEAST_RATIO) return 0;
    if (ratio < BEST_RATIO) return RisingScore(ratio);
    if (ratio < 2) return BEST_SCORE - (ratio - BEST_RATIO) * STEEP_SLOPE;
    return EVEN_SCORE;
}

void VectorEngine::CheckLengths(const VectorData& target, const VectorData& source) const {
    // A shorter target is measured on its own axes alone, which lets a caller rank by the leading ones.
    if (source.vectorDimension() < target.vectorDimension() ||
        std::ssize(m_DiamensionWeight) < target.vectorDimension()) {
        throw std::invalid_argument("The target has more axes than a source or the weights");
    }
}

float VectorEngine::AxisDistance(const VectorData& target, const VectorData& source, int axis) const {
    const float difference = target[axis] - source[axis];
    // The weight is read without a bounds check, so CheckLengths has to run first. A difference of
    // 3 with a weight of 2 gives 18.
    return difference * difference * m_DiamensionWeight[axis];
}

}  // namespace Zeb
