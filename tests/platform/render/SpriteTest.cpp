// SPDX-License-Identifier: MIT
#include "platform/render/Sprite.h"

#include "core/Component.h"
#include "core/SceneManager.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/GameContent.h"
#include "core/scene/Resources.h"
#include "core/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include "support/Recorder.h"

namespace Engine::Testing {
namespace {

class SpriteHolder : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    static void Describe(TypeBuilder<SpriteHolder>& t) { t.Field("sprite", &SpriteHolder::sprite); }
};

class SpriteTest : public RuntimeTest {
protected:
    SpriteTest() {
        Sprite::RegisterLoader(AssetLoaders::Global());
        TypeRegistry::Global().Register<Sprite>("Sprite");
        TypeRegistry::Global().Register<SpriteHolder>("Tests.SpriteHolder");
        game = &runtime.Provide(std::make_unique<GameContent>(std::string(PERCH_SOURCE_DIR) + "/tests/scenes/fixture"));
    }
    GameContent* game;
};

TEST_F(SpriteTest, ResourcesLoadByPathWithoutExtensionAndAnswerNullForNone) {
    auto preview = Resources::Load<Sprite>("Levels/Previews/3");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->width(), 4);
    EXPECT_EQ(preview->height(), 3);
    EXPECT_EQ(Resources::Load<Sprite>("Levels/Previews/3").get(), preview.get());
    EXPECT_EQ(Resources::Load<Sprite>("Levels/Previews/404"), nullptr);
}

TEST_F(SpriteTest, SceneFieldNamesASpriteAsset) {
    SceneBuilder builder;
    const Json scene = Json::parse(R"({"objects": [{"name": "Bird", "components": [
        {"component": "SpriteHolder", "sprite": {"asset": "sprites/bird.png"}}]}]})");
    const auto problems = SceneLoader(game->library()).ReadScene(scene, "inline.json", builder);
    ASSERT_TRUE(problems.empty()) << problems[0].ToString();
    auto* holder = builder.roots()[0]->GetComponent<SpriteHolder>();
    ASSERT_TRUE(holder->sprite);
    EXPECT_EQ(holder->sprite->width(), 2);

    SceneBuilder missing;
    const Json bad = Json::parse(R"({"objects": [{"name": "Bird", "components": [
        {"component": "SpriteHolder", "sprite": {"asset": "sprites/none.png"}}]}]})");
    const auto faults = SceneLoader(game->library()).ReadScene(bad, "inline.json", missing);
    ASSERT_FALSE(faults.empty());
    EXPECT_EQ(faults[0].ToString(), "sprites/none.png: file not found");
    EXPECT_TRUE(missing.roots().empty());
}

} // namespace
} // namespace Engine::Testing
