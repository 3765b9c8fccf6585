/*
 * Checks how sprites and shaders are found by name and how a renderer swaps its sprite.
 * SpritesHandler searches the atlases it was given, AsyncSpriteRenderer loads through the shared
 * ResMgr and sets the SpriteRenderer on the same object, and ShaderFinder answers from what
 * ResHolder has loaded. Loads need frames to finish, so the tests run some before they look.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"
#include "resources/loading/ResHolder.h"
#include "resources/loading/ResMgr.h"
#include "resources/sprites/SpritesData.h"
#include "resources/toolkit/AsyncSpriteRenderer.h"
#include "resources/toolkit/ShaderFinder.h"
#include "support/Testing.h"

namespace Zeb {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Each call makes a new sprite, so two with the same name can still be told apart by their
// pointers.
AssetRef<Sprite> MakeSprite(std::string name) {
    auto sprite = std::make_shared<Sprite>(Texture::Create(1, 1));
    sprite->SetName(std::move(name));
    return sprite;
}

AssetRef<SpritesData> PackedAtlas() {
    return Assets::Load<SpritesData>("Particles/SpritesData");
}

TEST(SpritesHandler, TheLastAtlasThatHasTheNameAnswers) {
    const auto early = std::make_shared<SpritesData>(), late = std::make_shared<SpritesData>();
    const auto coin = MakeSprite("Icons/Coin"), gem = MakeSprite("Gem");
    // Two sprites named "Gem" go into one atlas to show which of them wins there.
    for (const auto& sprite : {MakeSprite("Coin"), gem, MakeSprite("Gem")}) early->AddSprite(sprite);
    late->AddSprite(coin);
    SpritesHandler handler;
    handler.SetData({early, nullptr, late});
    // "Coin" comes from the later atlas, where it is stored as "Icons/Coin", so the last part of
    // the name is enough. Within one atlas the first "Gem" wins, the null atlas is passed over,
    // and an unknown name gives null.
    EXPECT_THAT((std::array{handler.FindSprite("Coin"), handler.FindSprite("Gem"), handler.FindSprite("Key")}),
                ElementsAre(coin, gem, nullptr));
}

TEST(AsyncSpriteRenderer, HoldsOnlyItsLatestSpriteAndKeepsItAfterAFailure) {
    const auto sprites = PackedAtlas()->spritesList();
    SceneObject& object = SceneObject::Create("Sign");
    const SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    auto& loader = object.AddComponent<AsyncSpriteRenderer>();
    for (const auto& sprite : {sprites.front(), sprites.back()}) {
        loader.Load("Resources/" + sprite->name());
        RunFrames();
        EXPECT_EQ(renderer.sprite(), sprite);
        // One resource remains after each load, so the sprite shown before has been released.
        EXPECT_EQ(ResMgr::S()->totalResCount(), 1);
    }
    loader.Load("Resources/Nothing");
    EXPECT_EQ(renderer.sprite(), sprites.back());
}

TEST(ShaderFinder, FindsWhatTheHolderLoaded) {
    const LogCapture log;
    const std::vector<std::string> names{"Resources/Shaders/Lit"};
    // Looking up a shader does not load it: the result is null, with a warning, until the holder
    // has it.
    EXPECT_EQ(ShaderFinder::FindShaderByFileName(names[0]), nullptr);
    ResHolder::S()->LoadAllShader(names);
    RunFrames(2);
    const auto shader = ShaderFinder::FindShaderByFileName(names[0]);
    ASSERT_TRUE(shader);
    // The short name and the full file name lead to the same shader.
    EXPECT_EQ(ShaderFinder::FindShader("Lit"), shader);
    // Adding a shader that is already held gives just a warning.
    ResHolder::S()->AddShader(shader);
    EXPECT_THAT(log.lines(Severity::Warning),
                ElementsAre("Not Find Shader:Resources/Shaders/Lit", "Already all Shader:Lit"));
}

}  // namespace
}  // namespace Zeb
