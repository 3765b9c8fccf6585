/*
 * Plays a click effect at the place of each pointer press. Setup keeps the UI camera and makes
 * sure that the effect has a pool; each frame then turns a press into a canvas position and plays
 * the effect there.
 */
#include "screens/toolkit/WorldUIPanel.h"

#include "engine/input/Input.h"
#include "engine/scene/Template.h"
#include "gameplay/effects/EffectControl.h"
#include "resources/pool/GameObjectPoolMgr.h"
#include "ui/layout/UIPosition.h"
#include "ui/panels/UIMgr.h"

namespace Zeb {
namespace {

constexpr std::string_view CLICK_EFFECT = "Eff_Click";
constexpr int CLICK_POOL_LIMIT = 6;

}  // namespace

void WorldUIPanel::Describe(Fields<WorldUIPanel>& fields) {
    fields.Inherit<AbstractPanel>();
    fields.Add("m_EffectRoot", &WorldUIPanel::m_EffectRoot);
    fields.Add("m_TestRoot", &WorldUIPanel::m_TestRoot);
}

void WorldUIPanel::OnUIInit() {
    S = this;
    m_RootCamera = UIMgr::S()->uiRoot()->uiCamera();

    GameObjectPoolGroup& pools = GameObjectPoolMgr::S()->group();
    // The pools are shared, so one may remain from an earlier opening and the template need not be
    // loaded again. This return must stay below the assignments of S and m_RootCamera, which each
    // new panel needs.
    if (pools.HasPool(CLICK_EFFECT)) return;
    const Pooled<ResLoader> loader(ResLoader::Allocate("WorldUIPanel"));
    pools.AddPool(CLICK_EFFECT, loader->LoadSync<Template>(CLICK_EFFECT), CLICK_POOL_LIMIT, 1);
}

void WorldUIPanel::Update() {
    if (!Input::WasPointerPressed() || !Camera::Main()) return;
    const Vec3 position = GameExtensions::GetScreenPosition2UIPosition(*Camera::Main(), *m_RootCamera,
                                                                       {Input::pointerPosition(), 0}, *m_TestRoot);
    EffectControl::S()->PlayEffect(m_EffectRoot, position, CLICK_EFFECT);
}

}  // namespace Zeb
