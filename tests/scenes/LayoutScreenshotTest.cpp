// SPDX-License-Identifier: MIT
// Every screen a player meets, drawn at the sizes of common phones and a tablet: nothing the player reads or taps
// is cut off by the screen's edges, no two texts and no two controls overlap, every text fits its box as laid out
// (its lines as the font sets them, measured against the box, not guessed from pixels), and every text stands out
// at 4.5:1 or more from what was drawn behind it. What a later opaque image or a dimming overlay covers is not
// shown to the player and is left out.
#include "support/PerchCommand.h"
#include "support/TempDirectory.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using namespace Perch::Testing;

struct Box {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(const Box& o, float slack = 0.5f) const {
        return o.x >= x - slack && o.y >= y - slack && o.x + o.w <= x + w + slack && o.y + o.h <= y + h + slack;
    }
    float Overlap(const Box& o) const {
        const Box i = Intersection(o);
        return i.w > 0 && i.h > 0 ? i.w * i.h : 0;
    }
    Box Intersection(const Box& o) const {
        const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        return {x0, y0, std::min(x + w, o.x + o.w) - x0, std::min(y + h, o.y + o.h) - y0};
    }
};

Box BoxOf(const Json& a) { return {a[0].get<float>(), a[1].get<float>(), a[2].get<float>(), a[3].get<float>()}; }

struct Drawn {
    /// Place in the draw order.
    size_t index = 0;
    std::string path;
    std::string text;
    bool isText = false;
    bool control = false;
    Box rect;
    /// A text's lines as laid out: the widest line's width placed at the text's alignment in its block; an
    /// image's rectangle.
    Box lines;
    float alpha = 0;
    float luminance = 0;
    float behindDark = 0;
    float behindBright = 0;
    float unwrappedWidth = 0;
    float unwrappedHeight = 0;
    float blockHeight = 0;
};

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

float Contrast(float a, float b) { return (std::max(a, b) + 0.05f) / (std::min(a, b) + 0.05f); }

std::vector<Drawn> ReadLayout(const fs::path& file) {
    const Json layout = Json::parse(std::ifstream(file));
    std::vector<Drawn> out;
    for (const Json& g : layout["graphics"]) {
        Drawn d;
        d.index = out.size();
        d.path = g["path"];
        d.text = g["text"];
        d.isText = g["kind"] == "text";
        d.control = g["control"];
        d.rect = BoxOf(g["rect"]);
        const Json& c = g["color"];
        d.alpha = c[3];
        d.luminance = 0.2126f * Linear(c[0]) + 0.7152f * Linear(c[1]) + 0.0722f * Linear(c[2]);
        d.lines = BoxOf(g["block"]);
        if (d.isText) {
            d.behindDark = g["behind"][0];
            d.behindBright = g["behind"][2];
            d.unwrappedWidth = g["unwrapped"][0];
            d.unwrappedHeight = g["unwrapped"][1];
            d.blockHeight = d.lines.h;
            // The block spans the box's width; the ink spans the widest line, placed as the text is aligned.
            const float inkWidth = std::min(d.unwrappedWidth, d.lines.w);
            d.lines = {d.lines.x + (d.lines.w - inkWidth) * g["alignX"].get<float>(), d.lines.y, inkWidth, d.lines.h};
        }
        out.push_back(d);
    }
    return out;
}

/// Whether something drawn after entry i hides the area from the player: an opaque image over all of it, or a
/// dimming overlay (at least half opaque) over all of it.
bool Covered(const std::vector<Drawn>& all, size_t i, const Box& area) {
    for (size_t j = i + 1; j < all.size(); ++j)
        if (!all[j].isText && all[j].alpha >= 0.5f && all[j].rect.Contains(area)) return true;
    return false;
}

bool Hidden(const std::vector<Drawn>& all, size_t i) { return Covered(all, i, all[i].isText ? all[i].lines : all[i].rect); }

/// The area two entries share where the player sees both (nothing drawn after the lower one covers it).
float SeenOverlap(const std::vector<Drawn>& all, const Drawn& a, const Drawn& b, const Box& boxA, const Box& boxB) {
    const float area = boxA.Overlap(boxB);
    if (area <= 0) return 0;
    return Covered(all, std::min(a.index, b.index), boxA.Intersection(boxB)) ? 0 : area;
}

struct Screen {
    int width;
    int height;
    /// The safe-area insets, as perch run takes them; empty: none.
    const char* safeArea = "";
};

struct Shot {
    const char* name;
    const char* args;
    const char* script;
    /// A stored progress to start from, as `perch prefs` arguments; empty: a fresh game.
    const char* prefs = "";
};

const Shot kShots[] = {
    {"home", "", "30 quit\n"},
    // Eight levels completed in a save older than stored progress: 24 worms, the count two digits long.
    {"home-progress", "", "30 quit\n", "set LastCompletedLevel int 8"},
    {"home-locked", "", "5 click Canvas/Levels/Content/Triple/Item[3]\n10 quit\n"},
    {"level", "--scene Level1 --level 1", "10 quit\n"},
    {"pause", "--scene Level1 --level 1", "5 click UI/HUD/Pause\n60 quit\n"},
    {"game-over", "", "5 click Canvas/PlayButton\n40 call Managers GameEventsManager GameOver\n150 quit\n"},
    // Four levels done without a worm: level 5 needs two, so the dialog says so and offers the unlock.
    {"complete-locked", "",
     "5 click Canvas/PlayButton\n10 call Managers GameEventsManager CompleteGame\n15 click UI/CompleteDialog/Next\n"
     "20 call Managers GameEventsManager CompleteGame\n25 click UI/CompleteDialog/Next\n"
     "30 call Managers GameEventsManager CompleteGame\n35 click UI/CompleteDialog/Next\n"
     "40 call Managers GameEventsManager CompleteGame\n200 quit\n"},
};

class LayoutScreenshotTest : public ::testing::TestWithParam<Screen> {};

TEST_P(LayoutScreenshotTest, EveryScreenFitsReadsAndKeepsItsControlsApart) {
    const Screen screen = GetParam();
    const TempDirectory base("perch-layout");
    for (const Shot& shot : kShots) {
        SCOPED_TRACE(fmt::format("{} at {}x{}", shot.name, screen.width, screen.height));
        const fs::path data = base / shot.name;
        const fs::path script = base / fmt::format("{}.input", shot.name);
        std::ofstream(script) << shot.script;
        if (*shot.prefs) {
            ASSERT_EQ(RunPerch(fmt::format("prefs --data {} {}", Quote(data), shot.prefs), base / "stderr.txt").status, 0);
        }
        const fs::path layout = base / fmt::format("{}.json", shot.name);
        const fs::path png = base / fmt::format("{}.png", shot.name);
        const RunResult run = RunPerch(fmt::format("run --game {} {} --data {} --input {} --screen {}x{}{}{} --dump-layout {} --screenshot {}",
                                                   Quote(kShippedGame), shot.args, Quote(data), Quote(script), screen.width,
                                                   screen.height, *screen.safeArea ? " --safe-area " : "", screen.safeArea,
                                                   Quote(layout), Quote(png)),
                                       base / "stderr.txt");
        ASSERT_EQ(run.status, 0) << run.errors;
        ASSERT_TRUE(fs::exists(png));
        const std::vector<Drawn> all = ReadLayout(layout);
        ASSERT_FALSE(all.empty());

        const Box whole{0, 0, float(screen.width), float(screen.height)};
        // What the player reads or taps stays clear of a notch and a home indicator.
        int top = 0, bottom = 0;
        if (*screen.safeArea) {
            ASSERT_EQ(std::sscanf(screen.safeArea, "%d,%d", &top, &bottom), 2);
        }
        const Box safe{0, float(top), float(screen.width), float(screen.height - top - bottom)};
        std::vector<const Drawn*> texts, controls;
        for (size_t i = 0; i < all.size(); ++i) {
            const Drawn& d = all[i];
            const Box& own = d.isText ? d.lines : d.rect;
            // Off the screen altogether (a scrolled list's far rows) is not cut off; hidden is not shown.
            if (d.alpha <= 0.05f || own.Overlap(whole) <= 0 || Hidden(all, i)) continue;
            if (d.isText && !d.text.empty()) texts.push_back(&d);
            if (d.control) controls.push_back(&d);
            if (d.isText || d.control) {
                EXPECT_TRUE(safe.Contains(own)) << d.path << " \"" << d.text << "\" is cut off by the screen's edge or its insets";
            }
        }
        ASSERT_FALSE(texts.empty());
        for (const Drawn* t : texts) {
            EXPECT_LE(t->unwrappedWidth, t->rect.w + 1) << t->path << " \"" << t->text << "\" is wider than its box";
            EXPECT_LE(std::max(t->unwrappedHeight, t->blockHeight), t->rect.h + 1)
                << t->path << " \"" << t->text << "\" needs more lines than its box holds";
            const float worst = std::min(Contrast(t->luminance, t->behindDark), Contrast(t->luminance, t->behindBright));
            EXPECT_GE(worst, 4.5f) << t->path << " \"" << t->text << "\" reads at " << worst << ":1";
        }
        // No part of the text's own widget drawn over it covers part of it (a lock over a level's number). Other
        // things drawn over part of a text clip it, as the home bars clip the scrolled grid.
        for (const Drawn* t : texts) {
            const std::string widget = t->path.substr(0, t->path.rfind('/') + 1);
            for (size_t j = t->index + 1; j < all.size(); ++j)
                if (!all[j].isText && all[j].alpha > 0.05f && all[j].path.starts_with(widget) && !all[j].rect.Contains(t->lines)) {
                    EXPECT_LE(Covered(all, j, t->lines.Intersection(all[j].rect)) ? 0 : t->lines.Overlap(all[j].rect), 4.0f)
                        << all[j].path << " covers part of \"" << t->text << "\" (" << t->path << ")";
                }
        }
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_LE(SeenOverlap(all, *texts[i], *texts[j], texts[i]->lines, texts[j]->lines), 4.0f)
                    << "\"" << texts[i]->text << "\" (" << texts[i]->path << ") overlaps \"" << texts[j]->text << "\" ("
                    << texts[j]->path << ")";
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_LE(SeenOverlap(all, *controls[i], *controls[j], controls[i]->rect, controls[j]->rect), 4.0f)
                    << controls[i]->path << " overlaps " << controls[j]->path;
    }
}

INSTANTIATE_TEST_SUITE_P(Phones, LayoutScreenshotTest,
                         ::testing::Values(Screen{1080, 1920}, Screen{1080, 2400}, Screen{1440, 3200}, Screen{1536, 2048},
                                           Screen{1080, 2400, "110,60,0,0"}),
                         [](const auto& info) {
                             return fmt::format("{}x{}{}", info.param.width, info.param.height, *info.param.safeArea ? "_notch" : "");
                         });

} // namespace
