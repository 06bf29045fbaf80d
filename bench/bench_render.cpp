// SPDX-License-Identifier: MIT
// World drawing headless: 2,000 sprites from one atlas through a camera against a hand-written SDL_RenderCopy loop
// over the same texture and rectangles, a whole frame of 200 sprites with a UI canvas, and UI images whose size
// changes every frame, as under a tween.
#include "core/frame/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <random>

namespace {

using namespace Engine;

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// A 256 x 256 atlas of 16 frames of 64 x 64, each a different colour.
std::shared_ptr<Sprite> Atlas() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int i = 0; i < 16; ++i) {
        SDL_Rect r{(i % 4) * 64, (i / 4) * 64, 64, 64};
        SDL_FillRect(s, &r, SDL_MapRGBA(s->format, Uint8(i * 16), Uint8(255 - i * 16), 128, 255));
    }
    auto atlas = std::make_shared<Sprite>(s, "atlas");
    atlas->SetPlacement(64, {0.5f, 0.5f});
    for (int i = 0; i < 16; ++i) atlas->AddFrame("f" + std::to_string(i), {{(i % 4) * 64, (i / 4) * 64, 64, 64}, {0.5f, 0.5f}});
    return atlas;
}

struct World {
    explicit World(int sprites) {
        runtime.Provide(std::make_unique<Screen>(kWidth, kHeight));
        std::vector<ContentProblem> problems;
        renderer = SdlRenderer::CreateHeadless(kWidth, kHeight, problems);
        SceneObject& cam = runtime.CreateObject("Main Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition({0, 0, -10});
        cam.AddComponent<Camera>().SetOrthographicSize(8);
        auto atlas = Atlas();
        std::minstd_rand random(7);
        std::uniform_real_distribution<float> x(-4.5f, 4.5f), y(-8, 8);
        for (int i = 0; i < sprites; ++i) {
            frames.push_back(Sprite::View(atlas, "f" + std::to_string(i % 16), 0, nullptr, problems));
            SceneObject& o = runtime.CreateObject("S");
            o.transform().SetPosition({x(random), y(random), 0});
            o.AddComponent<SpriteRenderer>().SetSprite(frames.back());
        }
    }

    void AddUi() {
        SceneObject& c = runtime.CreateObject("Canvas");
        c.AddComponent<Canvas>();
        for (int i = 0; i < 4; ++i) {
            SceneObject& b = runtime.CreateObject("Button", &c);
            auto& rt = b.AddComponent<RectTransform>();
            rt.SetAnchoredPosition({0, float(-600 + 300 * i)});
            rt.SetSizeDelta({500, 160});
            b.AddComponent<Image>().SetColor({0.13f, 0.59f, 0.95f, 1});
            SceneObject& t = runtime.CreateObject("Label", &b);
            t.AddComponent<RectTransform>().SetSizeDelta({500, 160});
            auto& text = t.AddComponent<Text>();
            text.SetText("Level " + std::to_string(i + 1));
            text.SetFontSize(64);
        }
        Canvas::RefreshAll(runtime.scenes());
    }

    Runtime runtime;
    std::unique_ptr<SdlRenderer> renderer;
    std::vector<std::shared_ptr<Sprite>> frames;
};

void BM_WorldSprites2000(benchmark::State& state) {
    World w(2000);
    for (auto _ : state) {
        w.renderer->Draw(w.runtime.scenes());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_WorldSprites2000)->Unit(benchmark::kMillisecond);

// The same texture, rectangles and tint a frame of BM_WorldSprites2000 copies, without the engine around them;
// argument 1 copies without blending, as the engine does for an opaque image under a solid tint.
void BM_HandWrittenRenderCopy2000(benchmark::State& state) {
    World w(2000);
    w.renderer->Draw(w.runtime.scenes());
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(r, w.frames[0]->surface());
    SDL_SetTextureBlendMode(texture, state.range(0) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    struct Copy {
        SDL_Rect src;
        SDL_FRect dst;
    };
    std::vector<Copy> copies;
    const float unit = float(kHeight) / 16;
    for (const auto& so : w.runtime.scenes().GetActiveScene().roots()) {
        const auto* sr = so->GetComponent<SpriteRenderer>();
        if (!sr) continue;
        const auto p = so->transform().position();
        const auto& rect = sr->sprite()->rect();
        copies.push_back({{rect.x, rect.y, rect.width, rect.height},
                          {kWidth / 2 + (p.x - 0.5f) * unit, kHeight / 2 - (p.y + 0.5f) * unit, unit, unit}});
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 48, 77, 120, 255);
        SDL_RenderClear(r);
        for (const Copy& c : copies) {
            SDL_SetTextureColorMod(texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(texture, 255);
            SDL_RenderCopyF(r, texture, &c.src, &c.dst);
        }
        SDL_RenderFlush(r);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * int64_t(copies.size()));
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
}
BENCHMARK(BM_HandWrittenRenderCopy2000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Frame200SpritesAndUi(benchmark::State& state) {
    World w(200);
    w.AddUi();
    for (auto _ : state) {
        w.runtime.Frame();
        w.renderer->Draw(w.runtime.scenes());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Frame200SpritesAndUi)->Unit(benchmark::kMillisecond);

// Eight 280 x 280 tiles with transparent corners, each its own image, growing from 220 by one reference pixel a
// frame (half an output pixel): the software renderer scales them as it draws, as no size holds long enough to be
// worth a copy of its own.
void BM_UiImagesResizedEveryFrame(benchmark::State& state) {
    World w(0);
    SceneObject& c = w.runtime.CreateObject("Canvas");
    c.AddComponent<Canvas>();
    std::vector<RectTransform*> tiles;
    for (int i = 0; i < 8; ++i) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 280, 280, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        const SDL_Rect inside{20, 20, 240, 240};
        SDL_FillRect(s, &inside, SDL_MapRGBA(s->format, Uint8(30 * i), 180, 90, 255));
        SceneObject& o = w.runtime.CreateObject("Tile", &c);
        auto& rt = o.AddComponent<RectTransform>();
        rt.SetAnchoredPosition({float(-270 + 540 * (i % 2)), float(-750 + 500 * (i / 2))});
        o.AddComponent<Image>().SetSprite(std::make_shared<Sprite>(s, "tile"));
        tiles.push_back(&rt);
    }
    int frame = 0;
    for (auto _ : state) {
        const float side = 220 + float(frame++ % 100);
        for (RectTransform* rt : tiles) rt->SetSizeDelta({side, side});
        Canvas::RefreshAll(w.runtime.scenes());
        w.renderer->Draw(w.runtime.scenes());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_UiImagesResizedEveryFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
