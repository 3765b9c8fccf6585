/*
 * Makes and deletes driver objects by kind, with the window deciding both ends: making one opens
 * the window if need be, and deleting does nothing once it is gone.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include "engine/render/Window.h"

namespace Zeb::Engine {

GlObject::GlObject(Kind kind) : m_Kind(kind) {
    // The calls below need a current context, which the window's constructor leaves behind.
    Window::Get();
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &m_Id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &m_Id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &m_Id); break;
        case Kind::Buffer: glGenBuffers(1, &m_Id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &m_Id); break;
        case Kind::Program: m_Id = glCreateProgram(); break;
    }
}

// A moved-from object holds 0 and so deletes nothing; an id has one owner at a time.
GlObject::~GlObject() {
    // What outlives the window went with its context.
    if (m_Id == 0 || !Window::Exists()) {
        return;
    }
    switch (m_Kind) {
        case Kind::Texture: glDeleteTextures(1, &m_Id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &m_Id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &m_Id); break;
        case Kind::Buffer: glDeleteBuffers(1, &m_Id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &m_Id); break;
        case Kind::Program: glDeleteProgram(m_Id); break;
    }
}

}  // namespace Zeb::Engine
