// SPDX-License-Identifier: MIT
#include "platform/render/ImagePrefetch.h"

#include "core/scene/ContentFile.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteImage.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/Pixels.h"
#include "support/TempDirectory.h"

namespace Engine::Testing {
namespace {

namespace fs = std::filesystem;

// A game whose first scene names two images, a.png (green) and b.png (blue), and whose second names c.png only
// through a template it places.
class ImagePrefetchTest : public ::testing::Test {
protected:
    ImagePrefetchTest() {
        fs::create_directories(game / "scenes");
        fs::create_directories(game / "sprites");
        fs::create_directories(game / "templates");
        std::ofstream(game / "build.json") << R"({"scenes": ["scenes/Home.json", "scenes/Level.json"]})";
        std::ofstream(game / "scenes/Home.json") << R"({"objects": [{"name": "A", "components": [
            {"component": "Image", "sprite": {"asset": "sprites/a.png"}}], "children": [{"name": "B", "components": [
            {"component": "Image", "sprite": {"asset": "sprites/b.png", "frame": ""}}]}]}]})";
        std::ofstream(game / "scenes/Level.json") << R"({"objects": [{"template": "templates/Sign.json"}]})";
        std::ofstream(game / "templates/Sign.json") << R"({"object": {"name": "Sign", "components": [
            {"component": "SpriteRenderer", "sprite": {"asset": "sprites/c.png"}}]}})";
        WritePng("sprites/a.png", 0xFF00FF00);
        WritePng("sprites/b.png", 0xFF0000FF);
        WritePng("sprites/c.png", 0xFFFFFFFF);
    }

    void WritePng(const std::string& path, Uint32 argb) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, argb);
        IMG_SavePNG(s, (game / path).c_str());
        SDL_FreeSurface(s);
    }
    // The image file as the game's content library names it.
    std::string File(const std::string& path) {
        std::vector<ContentProblem> problems;
        return ContentFile::Resolve(game.Path(), path, problems)->string();
    }
    std::shared_ptr<Sprite> Load(const std::string& path) {
        std::vector<ContentProblem> problems;
        auto sprite = Sprite::Load(File(path), problems);
        EXPECT_TRUE(sprite) << ProblemLines(problems);
        return sprite;
    }

    Perch::Testing::TempDirectory game{"perch-prefetch"};
    // A run that draws frames, whose loads adopt what its prefetch decoded.
    Runtime runtime;
    ImagePrefetch& prefetch = runtime.Provide(std::make_unique<ImagePrefetch>());
};

TEST_F(ImagePrefetchTest, TheFirstScenesImagesAreDecodedByTheWorkerAndAdoptedByTheirLoads) {
    prefetch.Start(game.Path(), "");
    auto a = Load("sprites/a.png");
    auto b = Load("sprites/b.png");
    // With the worker finished, both were decoded without anything drawing them.
    prefetch.Wait();
    EXPECT_TRUE(a->image()->decoded());
    EXPECT_TRUE(b->image()->decoded());
    EXPECT_EQ(PixelAt(a->surface(), 1, 1), (Rgb{0, 255, 0}));
    EXPECT_EQ(PixelAt(b->surface(), 1, 1), (Rgb{0, 0, 255}));
    // Each is handed out once: a second load reads the file anew.
    EXPECT_NE(Load("sprites/a.png")->image(), a->image());
}

TEST_F(ImagePrefetchTest, AnImageWhoseFileChangedSinceItWasReadIsNotAdopted) {
    prefetch.Start(game.Path(), "Home");
    WritePng("sprites/a.png", 0xFFFF0000);
    auto a = Load("sprites/a.png");
    EXPECT_FALSE(a->image()->decoded()) << "a fresh image, decoded at its first use";
    EXPECT_EQ(PixelAt(a->surface(), 1, 1), (Rgb{255, 0, 0}));
}

TEST_F(ImagePrefetchTest, TheNamedScenesImagesAreReadThroughItsTemplatesAndNoOthers) {
    prefetch.Start(game.Path(), "1");
    auto a = Load("sprites/a.png");
    auto c = Load("sprites/c.png");
    prefetch.Wait();
    EXPECT_FALSE(a->image()->decoded());
    EXPECT_TRUE(c->image()->decoded());
    // The next scene asked for gets its own prefetch.
    prefetch.Start(game.Path(), "Home");
    a = Load("sprites/a.png");
    prefetch.Wait();
    EXPECT_TRUE(a->image()->decoded());
}

} // namespace
} // namespace Engine::Testing
