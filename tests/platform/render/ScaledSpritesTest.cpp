// SPDX-License-Identifier: MIT
// Which scaled copies a software renderer keeps: made once a size holds, forgotten once unused, bounded when the
// size changes every frame.
#include "platform/render/ScaledSprites.h"

#include "platform/render/Sprite.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

namespace Engine::Testing {
namespace {

std::shared_ptr<Sprite> Solid(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    return std::make_shared<Sprite>(s, "code");
}

/// A 100 x 200 software renderer and its cache, asked for copies frame by frame.
class ScaledSpritesTest : public ::testing::Test {
protected:
    ScaledSpritesTest()
        : target(SDL_CreateRGBSurfaceWithFormat(0, 100, 200, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(target)), cache(std::make_unique<ScaledSprites>(renderer)) {}
    ~ScaledSpritesTest() override {
        cache.reset();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }

    SDL_Surface* target;
    SDL_Renderer* renderer;
    std::unique_ptr<ScaledSprites> cache;
};

TEST_F(ScaledSpritesTest, ASizeGetsItsCopyOnceItHoldsAndLosesItOnceUnused) {
    const auto sprite = Solid(40, 40);
    for (int frame = 1; frame <= ScaledSprites::kFramesBeforeCopy; ++frame) {
        SDL_Texture* small = cache->Get(*sprite, 20, 20);
        SDL_Texture* large = cache->Get(*sprite, 60, 50);
        EXPECT_EQ(small != nullptr, frame == ScaledSprites::kFramesBeforeCopy) << "frame " << frame;
        EXPECT_EQ(large != nullptr, frame == ScaledSprites::kFramesBeforeCopy) << "frame " << frame;
        // Asking again within a frame neither counts as another frame nor makes another copy.
        EXPECT_EQ(cache->Get(*sprite, 20, 20), small);
        cache->EndFrame();
    }
    SDL_Texture* small = cache->Get(*sprite, 20, 20);
    int w = 0, h = 0;
    ASSERT_EQ(SDL_QueryTexture(cache->Get(*sprite, 60, 50), nullptr, nullptr, &w, &h), 0);
    EXPECT_EQ(w, 60);
    EXPECT_EQ(h, 50);
    bool opaque = false;
    cache->Get(*sprite, 20, 20, &opaque);
    EXPECT_TRUE(opaque);
    EXPECT_EQ(cache->size(), 2u);
    cache->EndFrame();

    // Only the small size is drawn from now on: the large one goes after its idle frames, the small one stays.
    for (int frame = 1; frame <= ScaledSprites::kIdleFrames; ++frame) {
        EXPECT_EQ(cache->Get(*sprite, 20, 20), small);
        cache->EndFrame();
    }
    EXPECT_EQ(cache->size(), 1u);
    EXPECT_EQ(cache->Get(*sprite, 60, 50), nullptr);
}

TEST_F(ScaledSpritesTest, ASizeChangingEveryFrameMakesNoCopiesAndStaysBounded) {
    const auto sprite = Solid(40, 40);
    for (int frame = 0; frame < 300; ++frame) {
        EXPECT_EQ(cache->Get(*sprite, 10 + frame % 150, 10 + frame % 150), nullptr);
        cache->EndFrame();
        EXPECT_LE(cache->size(), size_t(ScaledSprites::kIdleFrames + 1));
    }
}

TEST_F(ScaledSpritesTest, NoCopyBeyondTwiceTheOutputOrOfNothing) {
    const auto sprite = Solid(40, 40);
    for (int frame = 0; frame < ScaledSprites::kFramesBeforeCopy; ++frame) {
        EXPECT_EQ(cache->Get(*sprite, 201, 10), nullptr);
        EXPECT_EQ(cache->Get(*sprite, 10, 401), nullptr);
        EXPECT_EQ(cache->Get(*sprite, 0, 10), nullptr);
        cache->EndFrame();
    }
    EXPECT_EQ(cache->size(), 0u);
    for (int frame = 0; frame < ScaledSprites::kFramesBeforeCopy; ++frame) {
        EXPECT_EQ(cache->Get(*sprite, 200, 400) != nullptr, frame + 1 == ScaledSprites::kFramesBeforeCopy);
        cache->EndFrame();
    }
}

} // namespace
} // namespace Engine::Testing
