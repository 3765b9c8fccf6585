#pragma once

#include <string>
#include <string_view>

#include "core/pool/ObjectPool.h"
#include "core/singleton/TMonoSingleton.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

ZEB_ENUM(MoneyEffect, Golds, Diamonds);

/// Plays pooled particle effects, each of which returns to its pool by itself.
class EffectControl final : public TMonoSingleton<EffectControl> {
public:
    static constexpr std::string_view GOLDS_EFFECT = "GoldCoins";
    static constexpr std::string_view DIAMONDS_EFFECT = "MagicGem";
    /// What a table says in place of an effect's name.
    static constexpr std::string_view NO_EFFECT = "0";

    static bool IsEffectName(std::string_view name) { return !name.empty() && name != NO_EFFECT; }

    /// Makes the pools of every fruit's effects and of the two kinds of treasure. Needs the player's data.
    void InitMgr();

    /// Plays an effect from the pool of that name. Without a parent, the position is one in the world.
    void PlayEffect(SceneObject* parent, Vec3 localPosition, std::string_view name);
    /// A fountain of coins or of gems in front of the blade.
    void PlayDropMoney(MoneyEffect effect);

    // These replay an effect that the caller keeps. The first two also activate it.
    static void PlayParticleSystem(SceneObject& effect, Vec3 position, SceneObject* parent);
    static void PlayParticleSystem(SceneObject& effect, Vec3 position, Vec3 eulerAngles, SceneObject* parent);
    static void PlayParticleSystem(SceneObject& effect, SceneObject& parent);

    /// Starts every particle system on and below the object afresh.
    static void RestartParticles(SceneObject& root, Search search);

private:
    Pooled<ResLoader> m_ResLoader;
};

}  // namespace Zeb
