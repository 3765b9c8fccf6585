#pragma once

#include "engine/particles/Particle.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace Zeb::Engine {

/// Emits particles and draws them: as copies of a mesh, or else facing the camera with a sprite, a texture or a plain
/// round dot. Its object's scale applies to sizes, speeds and gravity, so under a canvas these are in layout units.
///
/// Play, Pause, Stop and Clear also act on the systems below its object. Disabling a system stops and clears it.
class ParticleSystem final : public Renderer {
public:
    static void Describe(Fields<ParticleSystem>& fields);

    /// Resumes a paused system, and starts from the beginning one that has finished emitting or was stopped.
    void Play();
    /// Holds a playing system still, particles and all.
    void Pause();
    /// Ends the emission and lets the particles live out their lives.
    void Stop();
    void Clear();

    /// Whether, unpaused, it has particles or more to come.
    bool isPlaying() const;
    bool isPaused() const { return m_IsPaused; }
    int particleCount() const { return static_cast<int>(m_Particles.size()); }

    ParticleSettings& settings() { return m_Settings; }
    float startDelay() const { return m_Settings.startDelay; }
    /// The longest that a particle can live.
    float startLifetime() const { return std::max(m_Settings.lifetime.x, m_Settings.lifetime.y); }
    float duration() const { return m_Settings.duration; }
    bool loop() const { return m_Settings.loop; }
    void SetLoop(bool loop) { m_Settings.loop = loop; }
    /// While off, time goes on but nothing is born.
    bool emissionEnabled() const { return m_EmissionEnabled; }
    void SetEmissionEnabled(bool enabled) { m_EmissionEnabled = enabled; }

    Bounds bounds() const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    void Draw(DrawList& list, DrawItem item) override;
    const std::shared_ptr<Material>& defaultMaterial() const override;

    void PlayOwn();
    void Advance(float seconds);
    /// For the stretch of the current run from `from` up to `to`, which ended `ago` seconds ago.
    void EmitBetween(float from, float to, float ago);
    void Emit(float age);
    void DrawMeshes(DrawList& list, DrawItem item) const;
    void DrawBillboards(DrawList& list, DrawItem item);

    ParticleSettings m_Settings;
    AssetRef<Mesh> m_Mesh;
    AssetRef<Sprite> m_Sprite;
    AssetRef<Texture> m_Texture;
    bool m_EmissionEnabled = true;

    bool m_IsRunning = false;
    bool m_IsPaused = false;
    /// The system's own clock, which stands still during a pause.
    double m_Time = 0;
    /// Seconds into the current run of `duration`; below zero during the delay.
    float m_RunTime = 0;
    /// The fraction of a particle that the rate has earned so far.
    float m_Owed = 0;
    std::vector<Particle> m_Particles;

    std::vector<Vertex> m_Vertices;
    std::vector<VertexIndex> m_Indices;
};

}  // namespace Zeb::Engine
