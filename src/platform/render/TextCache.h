// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <string_view>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

/// Text rendered into textures of one renderer, once per string, pixel size, wrap width and line alignment, in
/// white so that a draw tints it with its colour. An entry that goes unused for a whole frame is dropped at its end.
class TextCache {
public:
    /// Horizontal alignment of the lines of a block inside its own width.
    enum class LineAlign { Left, Center, Right };

    /// A rendered block: the texture (owned by the cache) and its size in output pixels.
    struct Block {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
    };

    /// Opens the font found by FindFont; without one, logs one error and every Get answers an empty block.
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The regular sans-serif font: PERCH_FONT if it names a file, else DejaVu Sans where Debian and other
    /// distributions install it.
    static std::optional<std::filesystem::path> FindFont();

    bool hasFont() const { return font_ != nullptr; }
    /// The block of text at a pixel size, wrapped at wrapWidth pixels (0: only at line breaks). Empty text, no
    /// font or a failed render answer an empty block. Valid until the end of the next frame without a Get for it.
    Block Get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align);
    /// The width of the widest of the text's lines (broken only at line breaks) and the height of its lines
    /// together, in pixels, at a pixel size: what the text needs to show without wrapping. {0, 0} without a font.
    std::pair<int, int> Measure(const std::string& text, int pixelSize);
    /// Drops the entries not asked for since the previous call; the renderer calls it once a frame.
    void EndFrame();

    /// Entries held.
    size_t size() const { return entries_.size(); }
    /// Blocks rendered so far; a Get answered from the cache adds none.
    int64_t renderCount() const { return renders_; }

private:
    using Key = std::tuple<std::string, int, int, LineAlign>;
    using KeyView = std::tuple<std::string_view, int, int, LineAlign>;
    // Looks keys up by a view of the text, without copying it: a frame that draws the same texts allocates
    // nothing. Both sides are compared as views (not every standard library compares mixed tuples).
    struct KeyLess {
        using is_transparent = void;
        static KeyView View(const KeyView& k) { return k; }
        static KeyView View(const Key& k) { return {std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)}; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return View(a) < View(b);
        }
    };
    struct Entry {
        Block block;
        bool used = true;
    };

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    bool ttfStarted_ = false;
    std::map<Key, Entry, KeyLess> entries_;
    int64_t renders_ = 0;
    bool refusedLarge_ = false;

    // About how many pixels the text's image would have at the font's current size, never fewer.
    std::int64_t ImagePixels(const std::string& text, int wrapWidth) const;
};

} // namespace Engine
