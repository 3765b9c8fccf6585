#pragma once

#include <span>
#include <utility>
#include <vector>

namespace Zeb {

/// A point in any number of dimensions that can be given a score.
class IVectorData {
public:
    virtual ~IVectorData() = default;

    virtual int vectorDimension() const = 0;
    virtual std::span<const float> vectorRawData() const = 0;
    virtual float vectorScore() const = 0;
    virtual void setVectorScore(float score) = 0;
};

/// What a `VectorEngine` ranks. A derived class carries what the point stands for, and may reshape its score.
class VectorData : public IVectorData {
public:
    explicit VectorData(int vec = 2) : m_VectorRawData(vec) {}

    int vectorDimension() const override { return static_cast<int>(m_VectorRawData.size()); }
    std::span<const float> vectorRawData() const override { return m_VectorRawData; }
    void setVectorRawData(std::vector<float> data) { m_VectorRawData = std::move(data); }
    float vectorScore() const override { return m_VectorScore; }
    void setVectorScore(float score) override { m_VectorScore = AdjustValue(score); }

    float operator[](int index) const { return m_VectorRawData.at(index); }
    float& operator[](int index) { return m_VectorRawData.at(index); }

    virtual float AdjustValue(float value) const { return value; }

private:
    std::vector<float> m_VectorRawData;
    float m_VectorScore = 0;
};

}  // namespace Zeb
