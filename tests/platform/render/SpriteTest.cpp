// SPDX-License-Identifier: MIT
#include "platform/render/Sprite.h"

#include "core/object/Component.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/ContentLibrary.h"
#include "core/scene/GameContent.h"
#include "core/scene/Resources.h"
#include "core/scene/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/Recorder.h"
#include "support/TempDirectory.h"

namespace Engine::Testing {
namespace {

// Checks how sprites are loaded, by resource path and by the references scenes make to them. The
// fixtures register the sprite loader and component types, then tests feed inline scene JSON
// through SceneLoader and inspect either the sprite that lands in a component field or the
// problems reported. A second fixture reads from another content root to cover sheets, whose
// metadata file supplies placement and named frames. The last test skips scenes and asks a
// ContentLibrary directly.
class SpriteHolder : public Component {
public:
    std::shared_ptr<Sprite> sprite;
    static void Describe(TypeBuilder<SpriteHolder>& t) { t.Field("sprite", &SpriteHolder::sprite); }
};

class SpriteTest : public RuntimeTest {
protected:
    // The loader and both types go into process-wide registries before any content is read. The
    // component is registered as "Tests.SpriteHolder", yet the scenes below name it just
    // "SpriteHolder", so they rely on the short name resolving.
    SpriteTest() {
        Sprite::RegisterLoader(AssetLoaders::Global());
        TypeRegistry::Global().Register<Sprite>("Sprite");
        TypeRegistry::Global().Register<SpriteHolder>("Tests.SpriteHolder");
        game = &runtime.Provide(std::make_unique<GameContent>(std::string(PERCH_SOURCE_DIR) + "/tests/scenes/fixture"));
    }
    // Not owned here: the unique_ptr was handed to runtime, which keeps the object alive.
    GameContent* game;
};

TEST_F(SpriteTest, ResourcesLoadByPathWithoutExtensionAndAnswerNullForNone) {
    auto preview = Resources::Load<Sprite>("Levels/Previews/3");
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->width(), 4);
    EXPECT_EQ(preview->height(), 3);
    // Compares addresses, not contents: a second load must return the very object that preview
    // still holds.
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
    const std::string text = faults[0].ToString();
    // The text after "(looked for " contains a path that depends on the machine, so the message is
    // checked in two parts around it. If the marker were missing, find would give npos, substr the
    // whole text, and the comparison would still be meaningful.
    EXPECT_EQ(text.substr(0, text.find(" (looked for ")),
              "inline.json: /objects/0/components/0/sprite: no file \"sprites/none.png\"");
    EXPECT_NE(text.find("sprites/none.png), did you mean \"sprites/bird.png\"?"), std::string::npos) << text;
    // One bad reference leaves the builder without any roots, not with a Bird lacking its sprite.
    EXPECT_TRUE(missing.roots().empty());
}

class SpriteSheetTest : public SpriteTest {
protected:
    SpriteSheetTest() { library = std::make_unique<ContentLibrary>(std::string(PERCH_SOURCE_DIR) + "/tests/scenes/world"); }

    // Splices reference into the scene as raw JSON, so it must be a complete JSON value. Each call
    // replaces problems, and any problem gives null. The builder dies on return; the returned
    // shared_ptr keeps the sprite alive.
    std::shared_ptr<Sprite> Read(const std::string& reference, std::vector<ContentProblem>& problems) {
        SceneBuilder builder;
        const Json scene = Json::parse(R"({"objects": [{"name": "O", "components": [{"component": "SpriteHolder", "sprite": )" +
                                       reference + "}]}]}");
        problems = SceneLoader(*library).ReadScene(scene, "inline.json", builder);
        return problems.empty() ? builder.roots()[0]->GetComponent<SpriteHolder>()->sprite : nullptr;
    }
    std::unique_ptr<ContentLibrary> library;
};

TEST_F(SpriteSheetTest, MetadataBesideTheImageGivesPlacementAndFramesAReferencePicksAndOverrides) {
    std::vector<ContentProblem> problems;
    auto sheet = Read(R"({"asset": "sprites/sheet.png"})", problems);
    ASSERT_TRUE(sheet) << problems[0].ToString();
    EXPECT_EQ(sheet->width(), 4);
    EXPECT_EQ(sheet->pixelsPerUnit(), 2);
    // The image is 4 x 2 pixels at 2 pixels per unit, hence 2 x 1 units.
    EXPECT_EQ(sheet->worldSize(), (Vector2{2, 1}));
    EXPECT_EQ(sheet->frames().size(), 2u);

    auto blue = Read(R"({"asset": "sprites/sheet.png", "frame": "blue"})", problems);
    ASSERT_TRUE(blue) << problems[0].ToString();
    EXPECT_EQ(blue->rect(), (SpriteRect{2, 0, 2, 2}));
    EXPECT_EQ(blue->pivot(), (Vector2{0, 0}));
    EXPECT_EQ(blue->pixels(), sheet->pixels()) << "frames share their sheet's pixels";
    // Holds only if the library answers the later reference with the same sheet object it loaded
    // first.
    EXPECT_EQ(&blue->sheet(), sheet.get());

    // The reference's own values win over the metadata: 4 pixels per unit here against the sheet's
    // 2.
    auto red = Read(R"({"asset": "sprites/sheet.png", "frame": "red", "pixelsPerUnit": 4, "pivot": [0.5, 1]})", problems);
    ASSERT_TRUE(red) << problems[0].ToString();
    EXPECT_EQ(red->rect(), (SpriteRect{0, 0, 2, 2}));
    EXPECT_EQ(red->pixelsPerUnit(), 4);
    EXPECT_EQ(red->pivot(), (Vector2{0.5f, 1}));

    EXPECT_FALSE(Read(R"({"asset": "sprites/sheet.png", "frame": "bleu"})", problems));
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems[0].ToString().find("has no frame \"bleu\", did you mean \"blue\"?"), std::string::npos)
        << problems[0].ToString();
    EXPECT_FALSE(Read(R"({"asset": "sprites/sheet.png", "pixelsPerUnit": -1})", problems));
    ASSERT_FALSE(problems.empty());
}

// A fault of the sheet's own file is that file's problem, at its key: located by perch check like any content file.
TEST_F(SpriteSheetTest, AFaultOfTheSheetFileIsAProblemOfThatFileAtItsKey) {
    // A private directory lets the test put faulty metadata beside a copy of the image without
    // touching the shared fixture.
    Perch::Testing::TempDirectory dir{"perch-sheet"};
    std::filesystem::create_directories(dir.Path() / "sprites");
    std::filesystem::copy_file(std::string(PERCH_SOURCE_DIR) + "/tests/scenes/world/sprites/sheet.png",
                               dir.Path() / "sprites/sheet.png");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // library reads it. The rect runs from 0 to 9 across an image 4 wide, and the slash in the
    // frame's name exercises pointer escaping.
    std::ofstream(dir.Path() / "sprites/sheet.sprite.json") << R"({"frames": {"red/wide": {"rect": [0, 0, 9, 2]}}})";
    ContentLibrary sheets(dir.Path());
    std::vector<ContentProblem> problems;
    EXPECT_FALSE(sheets.Load("sprites/sheet.png", &TypeInfoFor<Sprite>(), problems));
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, "sprites/sheet.sprite.json");
    // JSON Pointer writes a slash inside a key as ~1; unescaped, "red/wide" would read as two
    // nested keys.
    EXPECT_EQ(problems[0].pointer, "/frames/red~1wide/rect");
    EXPECT_EQ(problems[0].message, "not inside the 4 x 2 image");
}

} // namespace
} // namespace Engine::Testing
