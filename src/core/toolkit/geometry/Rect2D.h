#pragma once

namespace Zeb {

/// A rectangle given by its centre and size, which keeps its bounds at hand for frequent point tests.
class Rect2D {
public:
    Rect2D(float x, float y, float width, float height) : m_X(x), m_Y(y), m_Width(width), m_Height(height) {
        UpdateValue();
    }

    float x() const { return m_X; }
    float y() const { return m_Y; }
    float width() const { return m_Width; }
    float height() const { return m_Height; }
    void setX(float x) { Change(m_X, x); }
    void setY(float y) { Change(m_Y, y); }
    void setWidth(float width) { Change(m_Width, width); }
    void setHeight(float height) { Change(m_Height, height); }

    float xMin() const { return m_MinX; }
    float xMax() const { return m_MaxX; }
    float yMin() const { return m_MinY; }
    float yMax() const { return m_MaxY; }

    /// Derives the bounds from the centre and the size again.
    void UpdateValue() {
        m_MinX = m_X - m_Width * HALF;
        m_MaxX = m_X + m_Width * HALF;
        m_MinY = m_Y - m_Height * HALF;
        m_MaxY = m_Y + m_Height * HALF;
    }

    /// The edges count as inside.
    bool IsInRect(float x, float y) const { return x >= m_MinX && x <= m_MaxX && y >= m_MinY && y <= m_MaxY; }

private:
    static constexpr float HALF = 0.5F;

    void Change(float& value, float to) {
        value = to;
        UpdateValue();
    }

    float m_X;
    float m_Y;
    float m_Width;
    float m_Height;
    float m_MinX = 0;
    float m_MinY = 0;
    float m_MaxX = 0;
    float m_MaxY = 0;
};

}  // namespace Zeb
