/*
 * Draws a camera's scene or the overlay into a texture or the window. A pass binds its surface
 * with Begin, gathers items into the one shared draw list and ends in Flush, which batches them,
 * uploads the result and issues the draw calls. A post effect is a second, small pass over a copy
 * of the finished picture. List, batcher and buffers are reused from pass to pass, so a list has
 * to be flushed before the next Reset.
 */
#include "engine/render/gl/Painter.h"

#include <cstring>

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"

namespace Zeb::Engine {
namespace {

/// How far before and behind the screen the pass without a camera reaches, for widgets that turn out of its plane.
constexpr float OVERLAY_DEPTH = 10000;

// With a buffer bound, the driver reads its pointer argument as a distance in bytes from the
// buffer's start.
const void* BufferOffset(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr): as the driver takes it
}

void DeclareAttribute(Program::Attribute attribute, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // Whatever is not a float is normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(Vertex), BufferOffset(offset));
}

/// The buffer only ever grows: making a new one for every pass costs a software renderer a tenth of its frame.
void Upload(GLenum buffer, std::span<const std::byte> data, std::size_t& capacity) {
    if (data.size() > capacity) {
        // Half as much again is kept spare: 1000 bytes make room for 1500, and later passes up to
        // that size need no new storage.
        capacity = data.size() + data.size() / 2;
        glBufferData(buffer, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    // Giving up the old contents lets the driver hand out other memory instead of waiting for
    // draws that still read them.
    constexpr GLbitfield ACCESS = GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT;
    if (void* mapped = glMapBufferRange(buffer, 0, static_cast<GLsizeiptr>(data.size()), ACCESS)) {
        std::memcpy(mapped, data.data(), data.size());
        glUnmapBuffer(buffer);
    }
}

void ClipTo(const std::optional<Rect>& clip, const glm::ivec4& area) {
    if (!clip) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    // The clip counts from the area's corner, the scissor from the target's. With an area of {100,
    // 0, 900, 1600}, a clip from x = -20 to 300.4 becomes 0 to 300, and the scissor starts at 100
    // and is 300 wide. The upper corner is clamped to the lower, so a clip wholly outside gives a
    // size of 0, not a negative one.
    const Vec2 whole(area.z, area.w);
    const glm::ivec2 low = glm::round(glm::clamp(clip->min(), Vec2(0), whole));
    const glm::ivec2 high = glm::round(glm::clamp(clip->max(), Vec2(low), whole));
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x + low.x, area.y + low.y, high.x - low.x, high.y - low.y);
}

std::span<const Vertex> WholePicture() {
    // Static because the returned span points into it.
    static const auto corners = MakeQuad({-1, -1, 2, 2}, {0, 0, 1, 1});
    return corners;
}

void ClearBuffers(GLbitfield buffers, const Color& color = {}) {
    glClearColor(color.r, color.g, color.b, color.a);
    // A clear obeys the depth mask, which the last program used may have left off.
    glDepthMask(GL_TRUE);
    glClear(buffers);
}

}  // namespace

Painter::Painter(Graphics::Statistics& statistics) : m_Statistics(statistics) {
    // There is one vertex layout and one pair of buffers, so they are bound once and for all.
    glBindVertexArray(m_VertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer.id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer.id());
    // Each declaration remembers the vertex buffer bound at this moment, so the binding has to
    // come first. Upload may replace that buffer's storage, but its id stays, and so do these
    // declarations.
    DeclareAttribute(Program::POSITION, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(Program::UV, 2, GL_FLOAT, offsetof(Vertex, uv));
    DeclareAttribute(Program::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DeclareAttribute(Program::NORMAL, 3, GL_FLOAT, offsetof(Vertex, normal));
    DeclareAttribute(Program::COLOR2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color2));
    glDisable(GL_DITHER);
}

void Painter::Begin(const Surface& surface) {
    if (surface.texture) {
        surface.texture->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(surface.area.x, surface.area.y, surface.area.z, surface.area.w);
    // The last batch's clip may still be set, and would confine a clear too.
    glDisable(GL_SCISSOR_TEST);
}

void Painter::Clear(const Surface& surface, const Color& color) {
    Begin(surface);
    ClearBuffers(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, color);
    m_DepthIsClear = true;
}

void Painter::DrawCamera(const Camera& camera, const Surface& surface) {
    Begin(surface);
    // The first camera after Clear uses up the flag and skips this clear; a later one clears
    // again, so that its scene is not hidden behind the depths of the one before.
    if (!std::exchange(m_DepthIsClear, false)) {
        ClearBuffers(GL_DEPTH_BUFFER_BIT);
    }
    if (camera.clear() == CameraClear::Color) {
        // A clear ignores the viewport; only the scissor keeps the background off the bars round
        // the area.
        ClipTo(Rect{0, 0, camera.pixelSize().x, camera.pixelSize().y}, surface.area);
        ClearBuffers(GL_COLOR_BUFFER_BIT, camera.background());
    }
    DrawScene(&camera, {.viewProjection = camera.projectionMatrix() * camera.viewMatrix(),
                        .eye = camera.transform().position(),
                        .area = surface.area,
                        .hasFog = !camera.isOrthographic()});
    if (camera.postEffect()) {
        DrawPostEffect(*camera.postEffect(), surface);
    }
}

void Painter::DrawOverlay(const Surface& surface) {
    Begin(surface);
    const Vec2 size(surface.area.z, surface.area.w);
    // One unit is one pixel, from the bottom left: on a 900 by 1600 area, the point (900, 1600)
    // lands in the top right corner.
    DrawScene(nullptr, {.viewProjection = glm::ortho(0.0F, size.x, 0.0F, size.y, -OVERLAY_DEPTH, OVERLAY_DEPTH),
                        .area = surface.area});
}

void Painter::DrawScene(const Camera* camera, const ViewUniforms& view) {
    m_List.Reset(camera, view.viewProjection);
    Drawable::SubmitAll(m_List);
    if (camera && camera->clear() == CameraClear::Backdrop) {
        // As the last opaque item, it is shaded only where nothing else is.
        m_List.Add({.vertices = WholePicture(),
                    .indices = QUAD_INDICES,
                    .material = &m_Backdrop,
                    .distance = std::numeric_limits<float>::max()});
    }
    Flush(view);
}

void Painter::DrawPostEffect(const Material& material, const Surface& surface) {
    const glm::ivec4& area = surface.area;
    // The copy matches the area pixel for pixel, so a change of size needs a new one.
    if (!m_PictureCopy || m_PictureCopy->width() != area.z || m_PictureCopy->height() != area.w) {
        m_PictureCopy = Texture::Create(area.z, area.w, TextureFormat::Rgb8);
    }
    m_PictureCopy->Bind();
    // Reads from the framebuffer that Begin bound. The effect needs a copy because it cannot
    // sample the picture it is drawing over.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, area.x, area.y, area.z, area.w);

    // The matrix stays the identity, so the corners from -1 to 1 fill the viewport exactly.
    const ViewUniforms view{.area = area};
    m_List.Reset(nullptr, view.viewProjection);
    m_List.Add(
        {.vertices = WholePicture(), .indices = QUAD_INDICES, .material = &material, .texture = m_PictureCopy.get()});
    Flush(view);
}

void Painter::Flush(const ViewUniforms& view) {
    if (m_List.items().empty()) {
        return;
    }
    m_Batcher.Build(m_List.items(), view.viewProjection);
    Upload(GL_ARRAY_BUFFER, std::as_bytes(m_Batcher.vertices()), m_VertexCapacity);
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(m_Batcher.indices()), m_IndexCapacity);

    // Starts at null in each flush, so that the first program gets this view's uniforms even if it
    // was also the last one used before.
    const Program* current = nullptr;
    for (const Batcher::Batch& batch : m_Batcher.batches()) {
        const Program* program = batch.material->shader()->program(batch.texture != &Texture::White());
        if (!program) {
            continue;
        }
        // Batches in a row that share a program send the view and lighting once; values, texture
        // and clip are set for each batch.
        if (std::exchange(current, program) != program) {
            program->Use(view, Atmosphere::Current());
        }
        program->SetValues(batch.material->values());
        batch.texture->Bind();
        ClipTo(batch.clip, view.area);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(batch.firstIndex * sizeof(VertexIndex)));
        ++m_Statistics.drawCalls;
        m_Statistics.triangles += static_cast<int>(batch.indexCount / 3);
    }
}

}  // namespace Zeb::Engine
