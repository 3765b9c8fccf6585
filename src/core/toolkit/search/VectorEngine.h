#pragma once

#include <span>
#include <utility>
#include <vector>

#include "core/toolkit/search/VectorData.h"

namespace Zeb {

/// Ranks the caller's vectors by their weighted squared distance to a target, over the target's axes. A source or
/// weights with fewer axes than the target throw std::invalid_argument.
class VectorEngine {
public:
    /// Without weights every axis counts 1.
    explicit VectorEngine(int dimension, std::vector<float> weight = {});

    void SetDiamensionWeight(std::vector<float> weight) { m_DiamensionWeight = std::move(weight); }
    void AddSourceData(VectorData* data) { m_SourceDataList.push_back(data); }
    void AddSourceData(std::span<VectorData* const> array);

    /// Ranks the sources and returns the nearest; null when there are none.
    VectorData* Query(const VectorData& target);
    void SortData(const VectorData& target);
    /// The source at that place in the last ranking, or null.
    VectorData* GetData(int index) const;

    static int VectorDataComparer(const VectorData& a, const VectorData& b);
    float SqrMagnitude(const VectorData& target, const VectorData& source) const;
    /// Adds a score for each axis's ratio to the distance, and skips the axes on which the target falls far short.
    float SqrMagnitude2(const VectorData& target, const VectorData& source) const;
    /// Scores the ratio of two values: highest when the target is a fifth above the source.
    static float CalculateSingleAxis(float target, float source);

private:
    void CheckLengths(const VectorData& target, const VectorData& source) const;
    float AxisDistance(const VectorData& target, const VectorData& source, int axis) const;

    std::vector<VectorData*> m_SourceDataList;
    std::vector<float> m_DiamensionWeight;
};

}  // namespace Zeb
