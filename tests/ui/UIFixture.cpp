/*
 * Wraps a JSON list of widgets in a canvas with a raycaster and puts the result under the game's
 * panel root.
 */
#include "ui/UIFixture.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Template.h"

namespace Zeb::Testing {
namespace {

class BuiltInAssets final : public AssetSource {
    AssetRef<Asset> Load(std::string_view path, std::type_index) override { return Assets::Load(path); }
    Json ReadTemplate(std::string_view) override { return {}; }
};

}  // namespace

void UIFixture::Build(std::string_view children) {
    BuiltInAssets assets;
    const Json description =
        Json::Parse(R"({"layer": 5, "rect": {}, "components": {"Canvas": {}, "GraphicRaycaster": {}}, "children": [)" +
                    std::string(children) + "]}");
    // DestroyNow removes the earlier tree at once, so that lookups after Build meet the new
    // widgets alone.
    DestroyNow(m_Root);
    m_Root = &Instantiate(Template("Test", description, &assets), &ui.uiRoot()->panelRoot()->object());
    RunFrames();
}

}  // namespace Zeb::Testing
