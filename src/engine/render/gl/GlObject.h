#pragma once

#include <utility>

namespace Zeb::Engine {

/// Owns one object of the graphics driver. Empty until first needed, so that what is never drawn needs no driver.
class GlObject {
public:
    enum class Kind { Texture, Framebuffer, Renderbuffer, Buffer, VertexArray, Program };

    GlObject() = default;
    /// Opens a hidden window when there is no context yet.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept : m_Kind(other.m_Kind), m_Id(std::exchange(other.m_Id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(m_Kind, other.m_Kind);
        std::swap(m_Id, other.m_Id);
        return *this;
    }
    ~GlObject();

    unsigned id() const { return m_Id; }
    explicit operator bool() const { return m_Id != 0; }

private:
    Kind m_Kind = Kind::Texture;
    unsigned m_Id = 0;
};

}  // namespace Zeb::Engine
