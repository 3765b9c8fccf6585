#pragma once

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "resources/loading/ResLoader.h"

namespace Zeb {

/// Gives a sprite renderer its sprite by resource name.
class AsyncSpriteRenderer final : public Component {
public:
    static void Describe(Fields<AsyncSpriteRenderer>& fields);

    /// After a failure the renderer keeps the sprite it has.
    void Load(std::string spriteName);

private:
    void Awake() override;
    void OnDestroy() override { m_Loader.reset(); }
    void OnResLoadFinish(bool success, const IRes* res);

    Handle<SpriteRenderer> m_SpriteRenderer;
    std::string m_SpriteName;
    bool m_IsAsync = false;
    Pooled<ResLoader> m_Loader;
};

}  // namespace Zeb
