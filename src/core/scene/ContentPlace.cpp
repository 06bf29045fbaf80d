// SPDX-License-Identifier: MIT
#include "core/scene/ContentPlace.h"

#include <cctype>
#include <charconv>
#include <vector>

namespace Engine {

namespace {

// A forward-only walk over JSON text that stops at the value a pointer names. It never builds the document, so
// following one pointer costs one pass over the text before it.
class PointerWalk {
public:
    // Only a view is kept, so the text must outlive the walk.
    explicit PointerWalk(std::string_view text) : text_(text) {}

    size_t position() const { return pos_; }

    void SkipSpace() {
        while (pos_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    }
    bool At(char c) {
        SkipSpace();
        return pos_ < text_.size() && text_[pos_] == c;
    }
    // Reads a string at pos_, unescaping the simple escapes (keys and names are plain in our content).
    bool ReadString(std::string& out) {
        if (!At('"')) return false;
        ++pos_;
        out.clear();
        while (pos_ < text_.size() && text_[pos_] != '"') {
            if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) ++pos_;
            out += text_[pos_++];
        }
        if (pos_ >= text_.size()) return false;
        ++pos_;
        return true;
    }
    bool SkipValue(int depth = 0) {
        SkipSpace();
        if (pos_ >= text_.size() || depth > 512) return false;
        const char c = text_[pos_];
        if (c == '"') {
            std::string ignored;
            return ReadString(ignored);
        }
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++pos_;
            if (At(close)) return ++pos_, true;
            for (;;) {
                if (c == '{') {
                    std::string key;
                    if (!ReadString(key) || !At(':')) return false;
                    ++pos_;
                }
                if (!SkipValue(depth + 1)) return false;
                if (At(',')) {
                    ++pos_;
                    continue;
                }
                if (At(close)) return ++pos_, true;
                return false;
            }
        }
        while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_])) && text_[pos_] != ',' &&
               text_[pos_] != '}' && text_[pos_] != ']')
            ++pos_;
        return true;
    }
    // Moves to the member `key` of the object at pos_, or to the element `key` of the array there, and answers
    // whether it was found; also gives an object element's "name" when asked.
    bool Descend(const std::string& key) {
        SkipSpace();
        if (At('{')) {
            ++pos_;
            while (!At('}')) {
                std::string k;
                if (!ReadString(k) || !At(':')) return false;
                ++pos_;
                SkipSpace();
                if (k == key) return true;
                if (!SkipValue()) return false;
                if (At(',')) ++pos_;
            }
            return false;
        }
        if (At('[')) {
            size_t index = 0;
            const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), index);
            if (ec != std::errc() || end != key.data() + key.size()) return false;
            ++pos_;
            for (size_t i = 0; i < index; ++i) {
                if (!SkipValue() || !At(',')) return false;
                ++pos_;
            }
            SkipSpace();
            return !At(']');
        }
        return false;
    }
    // The "name" member of the object at pos_, without moving.
    std::string NameHere() { return MemberHere("name"); }
    // A string member of the object at pos_, without moving; empty when there is none.
    std::string MemberHere(const std::string& key) {
        const size_t start = pos_;
        std::string value;
        if (Descend(key)) ReadString(value);
        pos_ = start;
        return value;
    }

private:
    std::string_view text_;
    size_t pos_ = 0;
};

// Splits "/objects/2/name" into "objects", "2" and "name". An empty pointer, or one without a
// leading slash, gives no tokens, so Find stays at the root value.
std::vector<std::string> Tokens(std::string_view pointer) {
    std::vector<std::string> tokens;
    size_t at = 0;
    while (at < pointer.size() && pointer[at] == '/') {
        const size_t next = pointer.find('/', at + 1);
        std::string token(pointer.substr(at + 1, next == std::string_view::npos ? std::string_view::npos : next - at - 1));
        // RFC 6901 escapes.
        for (size_t i; (i = token.find("~1")) != std::string::npos;) token.replace(i, 2, "/");
        // Must come after the "~1" pass: "~01" stands for the text "~1", and unescaping "~0" first
        // would turn it into a slash.
        for (size_t i; (i = token.find("~0")) != std::string::npos;) token.replace(i, 2, "~");
        tokens.push_back(std::move(token));
        if (next == std::string_view::npos) break;
        at = next;
    }
    return tokens;
}

} // namespace

ContentPlace ContentPlace::Find(std::string_view text, std::string_view pointer,
                               const std::function<std::string(const std::string&)>& templateName) {
    ContentPlace place;
    PointerWalk walk(text);
    const auto nameHere = [&] {
        std::string name = walk.NameHere();
        if (!name.empty()) return name;
        const std::string placed = walk.MemberHere("template");
        if (placed.empty()) return std::string("?");
        return templateName ? templateName(placed) : placed;
    };
    walk.SkipSpace();
    size_t found = walk.position();
    const std::vector<std::string> tokens = Tokens(pointer);
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (!walk.Descend(tokens[i])) break;
        walk.SkipSpace();
        found = walk.position();
        if (tokens[i] == "object") {
            place.objects += (place.objects.empty() ? "" : "/") + nameHere();
            continue;
        }
        const bool objectList = tokens[i] == "objects" || tokens[i] == "children";
        if (objectList && i + 1 < tokens.size()) {
            if (!walk.Descend(tokens[++i])) break;
            walk.SkipSpace();
            found = walk.position();
            place.objects += (place.objects.empty() ? "" : "/") + nameHere();
        }
    }
    place.line = 1;
    size_t lineStart = 0;
    for (size_t i = 0; i < found && i < text.size(); ++i)
        if (text[i] == '\n') ++place.line, lineStart = i + 1;
    place.column = static_cast<int>(found - lineStart) + 1;
    return place;
}

} // namespace Engine
