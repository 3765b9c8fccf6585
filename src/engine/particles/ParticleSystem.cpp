/*
 * Runs an emitter's clock, gives birth to particles along it, and turns them into draw items.
 * LateUpdate hands the frame's time to Advance, which cuts it at the ends of runs; EmitBetween
 * finds the births in each piece, and Emit stores them. Nothing moves a stored particle: bounds
 * and both ways of drawing ask it for its state at m_Time. That clock must go on before births are
 * dated back from it, and a pause only has to hold it still.
 */
#include "engine/particles/ParticleSystem.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"
#include "engine/system/Clock.h"

namespace Zeb::Engine {
namespace {

/// Keeps a looping system with no duration from running for ever within one frame.
constexpr float SHORTEST_RUN = 0.01F;

const Texture& RoundDot() {
    static const Texture dot = [] {
        constexpr int SIDE = 64;
        constexpr float RADIUS = SIDE / 2.0F;
        constexpr float RIM = 3;
        ImageData image{.width = SIDE, .height = SIDE};
        for (int pixel = 0; pixel < SIDE * SIDE; ++pixel) {
            // Measured from the middle of the pixel. Alpha is (31 - distance) / 3, so it is 1 at
            // 28 pixels from the centre and 0 at 31, a soft rim.
            const float distance = glm::length(Vec2(pixel % SIDE, pixel / SIDE) + 0.5F - RADIUS);
            const PackedColor color = Pack(Color::White().WithAlpha((RADIUS - 1 - distance) / RIM));
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, color.a});
        }
        return Texture(std::move(image));
    }();
    return dot;
}

/// A billboard's right and up edges, in the plane of the screen.
glm::mat2 BillboardAxes(const Particle::State& state, Vec2 screenVelocity, float stretch) {
    const float speed = glm::length(screenVelocity);
    // A stretched billboard points along its way and ignores its angle. Size 1, speed 10 and
    // stretch 0.1 make it 1 + 10 * 0.1 = 2 long. Without speed there is no way to point along.
    const bool isStretched = stretch > 0 && speed > 0;
    const Vec2 up = isStretched ? screenVelocity / speed : Vec2(-std::sin(state.angle), std::cos(state.angle));
    return {Vec2(up.y, -up.x) * state.size, up * (state.size + speed * stretch)};
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Inherit<Renderer>();
    fields.Add("particles", &ParticleSystem::m_Settings);
    fields.Add("mesh", &ParticleSystem::m_Mesh);
    fields.Add("sprite", &ParticleSystem::m_Sprite);
    fields.Add("texture", &ParticleSystem::m_Texture);
    fields.Add("emission", &ParticleSystem::m_EmissionEnabled);
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) {
        system->PlayOwn();
    }
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) {
        // An idle system must stay unmarked, since PlayOwn takes a marked one as something to
        // resume and would not start it.
        system->m_IsPaused = system->m_IsPaused || system->isPlaying();
    }
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) {
        system->m_IsRunning = false;
        // LateUpdate skips a paused system, so its last particles would hang still if the mark
        // stayed.
        system->m_IsPaused = false;
    }
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : object().GetComponentsInChildren<ParticleSystem>()) {
        system->m_Particles.clear();
    }
}

void ParticleSystem::PlayOwn() {
    if (std::exchange(m_IsPaused, false) || m_IsRunning) {
        return;
    }
    m_IsRunning = true;
    m_RunTime = -m_Settings.startDelay;
    m_Owed = 0;
}

bool ParticleSystem::isPlaying() const {
    const bool hasMoreToCome = m_IsRunning && (m_EmissionEnabled || m_Settings.loop);
    return !m_IsPaused && (hasMoreToCome || !m_Particles.empty());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (m_Settings.playOnEnable) {
        PlayOwn();
    }
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    m_IsRunning = false;
    m_IsPaused = false;
    m_Particles.clear();
}

void ParticleSystem::LateUpdate() {
    if (!m_IsPaused && (m_IsRunning || !m_Particles.empty())) {
        Advance(Clock::deltaTime());
    }
}

void ParticleSystem::Advance(float seconds) {
    m_Time += seconds;
    const float runLength = std::max(m_Settings.duration, SHORTEST_RUN);
    // One pass for each run the frame touches. With a looping duration of 1, a frame of 0.25 that
    // starts at 0.9 emits from 0.9 to 1, which ended 0.15 ago, then from 0 to 0.15, which ends
    // now.
    while (m_IsRunning && seconds > 0) {
        const float from = m_RunTime;
        const bool endsRun = seconds >= runLength - from;
        m_RunTime = endsRun ? runLength : from + seconds;
        seconds = endsRun ? seconds - (runLength - from) : 0;
        if (m_EmissionEnabled && m_RunTime > 0) {
            EmitBetween(std::max(from, 0.0F), m_RunTime, seconds);
        }
        if (endsRun) {
            m_RunTime = 0;
            m_IsRunning = m_Settings.loop;
        }
    }
    // Comes after the births, as a long frame can outlast a particle born within it.
    std::erase_if(m_Particles, [&](const Particle& particle) { return m_Time - particle.birth >= particle.lifetime; });
}

void ParticleSystem::EmitBetween(float from, float to, float ago) {
    for (const auto& burst : m_Settings.bursts) {
        // The start counts and the end does not, so a burst on the border of two frames goes off
        // once.
        for (int i = 0; burst.time >= from && burst.time < to && i < burst.count; ++i) {
            Emit(ago + to - burst.time);
        }
    }
    // Each is born at its own moment of the frame, so that a stream has no clumps.
    for (m_Owed += m_Settings.rate * (to - from); m_Owed >= 1;) {
        m_Owed -= 1;
        // What is still owed tells how long ago this one was earned. At rate 10, a stretch from 0
        // to 0.25 earns 2.5: the first leaves 1.5 and is 0.15 old, the second leaves 0.5 and is
        // 0.05 old, so they were born at 0.1 and 0.2. The half is kept for the next stretch.
        Emit(ago + m_Owed / m_Settings.rate);
    }
}

void ParticleSystem::Emit(float age) {
    // At the limit a birth is dropped, not put off.
    if (particleCount() < m_Settings.maxParticles) {
        m_Particles.push_back(Particle::Spawn(m_Settings, m_Time - age, transform().localToWorld()));
    }
}

Bounds ParticleSystem::bounds() const {
    Bounds box{transform().position(), transform().position()};
    for (const Particle& particle : m_Particles) {
        const Particle::State state = particle.StateAt(m_Time, m_Settings, transform().localToWorld());
        box.Include(state.position - state.size / 2);
        box.Include(state.position + state.size / 2);
    }
    return box;
}

const std::shared_ptr<Material>& ParticleSystem::defaultMaterial() const {
    return m_Mesh ? Material::DefaultLit() : Material::DefaultTransparent();
}

void ParticleSystem::Draw(DrawList& list, DrawItem item) {
    item.texture = m_Sprite ? m_Sprite->texture().get() : m_Texture.get();
    if (m_Mesh) {
        DrawMeshes(list, item);
    } else if (!m_Particles.empty()) {
        DrawBillboards(list, item);
    }
}

void ParticleSystem::DrawMeshes(DrawList& list, DrawItem item) const {
    item.vertices = m_Mesh->vertices();
    item.indices = m_Mesh->indices();
    for (const Particle& particle : m_Particles) {
        const Particle::State state = particle.StateAt(m_Time, m_Settings, transform().localToWorld());
        item.transform = glm::scale(
            glm::rotate(glm::translate(Mat4(1), state.position), state.angle, particle.spinAxis), Vec3(state.size));
        item.tint = Pack(state.color * color());
        item.distance = list.DistanceTo(state.position);
        if (list.Sees(m_Mesh->bounds(), item.transform)) {
            list.Add(item);
        }
    }
}

void ParticleSystem::DrawBillboards(DrawList& list, DrawItem item) {
    const Quat facing = list.camera()->transform().rotation();
    const glm::mat2x3 screenToWorld(facing * AXIS_X, facing * AXIS_Y);
    const float tallness = m_Sprite ? m_Sprite->size().y / m_Sprite->size().x : 1;
    const auto corners = MakeQuad({-0.5F, -tallness / 2, 1, tallness}, m_Sprite ? m_Sprite->uv() : Rect{0, 0, 1, 1});

    m_Vertices.clear();
    m_Indices.clear();
    for (const Particle& particle : m_Particles) {
        const Particle::State state = particle.StateAt(m_Time, m_Settings, item.transform);
        // The velocity times the matrix is its dot product with the camera's right and up, which
        // leaves its part in the screen's plane.
        const glm::mat2x3 axes =
            screenToWorld * BillboardAxes(state, state.velocity * screenToWorld, m_Settings.stretch);
        // The indices go first, while the vertex count is still the number of this quad's first
        // corner.
        for (const VertexIndex index : QUAD_INDICES) {
            m_Indices.push_back(static_cast<VertexIndex>(m_Vertices.size()) + index);
        }
        for (const Vertex& corner : corners) {
            m_Vertices.push_back(
                {state.position + axes * Vec2(corner.position), corner.uv, Pack(state.color), facing * AXIS_Z});
        }
    }

    item.vertices = m_Vertices;
    item.indices = m_Indices;
    // The vertices are in the world already. The loop above still needed the emitter's matrix, so
    // it is replaced only now.
    item.transform = Mat4(1);
    if (!item.texture && !item.material->mainTexture()) {
        item.texture = &RoundDot();
    }
    if (list.Sees(BoundsOf(m_Vertices), item.transform)) {
        list.Add(item);
    }
}

}  // namespace Zeb::Engine
