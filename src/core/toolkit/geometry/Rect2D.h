#pragma once

namespace Zeb {

/// A rectangle given by its centre and size. Its bounds are derived on demand, so they are never stale.
class Rect2D {
public:
    Rect2D(float x, float y, float width, float height) : m_X(x), m_Y(y), m_Width(width), m_Height(height) {}

    float x() const { return m_X; }
    float y() const { return m_Y; }
    float width() const { return m_Width; }
    float height() const { return m_Height; }
    void setX(float x) { m_X = x; }
    void setY(float y) { m_Y = y; }
    void setWidth(float width) { m_Width = width; }
    void setHeight(float height) { m_Height = height; }

    float xMin() const { return m_X - m_Width / 2; }
    float xMax() const { return m_X + m_Width / 2; }
    float yMin() const { return m_Y - m_Height / 2; }
    float yMax() const { return m_Y + m_Height / 2; }

    /// The edges count as inside.
    bool IsInRect(float x, float y) const { return x >= xMin() && x <= xMax() && y >= yMin() && y <= yMax(); }

private:
    float m_X;
    float m_Y;
    float m_Width;
    float m_Height;
};

}  // namespace Zeb
