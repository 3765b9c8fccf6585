/*
 * Loads a sprite by name through a loader that is allocated once and reused, and hands the sprite
 * to the renderer when the load reports success. Awake finds the renderer and starts with the name
 * from the described fields.
 */
#include "resources/toolkit/AsyncSpriteRenderer.h"

#include "engine/render/Sprite.h"

namespace Zeb {

void AsyncSpriteRenderer::Describe(Fields<AsyncSpriteRenderer>& fields) {
    fields.Add("m_SpriteRenderer", &AsyncSpriteRenderer::m_SpriteRenderer);
    fields.Add("m_SpriteName", &AsyncSpriteRenderer::m_SpriteName);
    fields.Add("m_IsAsync", &AsyncSpriteRenderer::m_IsAsync);
}

void AsyncSpriteRenderer::Awake() {
    if (!m_SpriteRenderer) m_SpriteRenderer = GetComponent<SpriteRenderer>();
    Load(m_SpriteName);
}

void AsyncSpriteRenderer::Load(std::string spriteName) {
    if (!m_SpriteRenderer || spriteName.empty()) return;
    if (!m_Loader) m_Loader.reset(ResLoader::Allocate("AsyncSpriteRenderer"));
    // Drops what the previous call asked for, so that names do not pile up in the reused loader.
    m_Loader->ReleaseAllRes();
    m_SpriteName = std::move(spriteName);
    m_Loader->Add2Load(m_SpriteName, Bind(this, &AsyncSpriteRenderer::OnResLoadFinish));
    if (m_IsAsync) {
        m_Loader->LoadAsync();
    } else {
        m_Loader->LoadSync();
    }
}

void AsyncSpriteRenderer::OnResLoadFinish(bool success, const IRes* res) {
    if (success && m_SpriteRenderer) m_SpriteRenderer->SetSprite(res->asset<Sprite>());
}

}  // namespace Zeb
