// SPDX-License-Identifier: MIT
#include "PageOptions.h"

#include "ArgumentNumbers.h"

#include "core/time/DateTime.h"

#include <limits>
#include <vector>

namespace Perch {

namespace {

// The digit's value, 0 to 15, in either letter case; -1 tells Decode that the escape is broken.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding as forms write it: '+' is a space; a broken escape is kept as it is.
std::string Decode(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            // "%20" gives 2 * 16 + 0 = 32, a space. The bounds test needs both digits to be there,
            // so a trailing "%2" stays as text.
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && HexDigit(s[i + 1]) >= 0 && HexDigit(s[i + 2]) >= 0) {
            out += char(HexDigit(s[i + 1]) * 16 + HexDigit(s[i + 2]));
            // Skips the two digits; the loop's own step passes the '%'.
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

// A relative path that stays inside the game's folder.
bool InsideGame(const std::string& path) {
    // Receives the decoded value, so "%2e%2e/x" is refused just as "../x" is. Parts are compared
    // whole: a name such as "a..b" passes.
    if (path.empty() || path[0] == '/') return false;
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

// A bare "trace" or "trace=" arrives as an empty value and turns the flag on. Other text, "0" and
// "TRUE" included, turns it off without a problem.
bool Flag(const std::string& v) { return v.empty() || v == "1" || v == "true" || v == "yes"; }

} // namespace

bool PageOptions::FromQuery(std::string_view query, PageOptions& o, std::vector<Engine::ContentProblem>& problems) {
    const auto fail = [&](std::string message) {
        problems.push_back({"", "", std::move(message)});
        return false;
    };
    if (!query.empty() && query[0] == '?') query.remove_prefix(1);
    std::vector<std::pair<std::string, std::string>> params;
    // The query is split before it is decoded, so an escaped '&' or '=' ("%26", "%3D") stays part
    // of its value. Without a further '&' the rest becomes the last item and the loop ends.
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view item = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (item.empty()) continue;
        // Only the first '=' separates: "a=b=c" gives key "a" and value "b=c".
        const size_t eq = item.find('=');
        params.emplace_back(Decode(item.substr(0, eq)), eq == std::string_view::npos ? "" : Decode(item.substr(eq + 1)));
    }
    // Parameters apply in the order given, so a repeated one overrides the earlier. The first bad
    // one ends the reading, and o keeps what was set before it.
    for (const auto& [key, value] : params) {
        if (key == "input") {
            if (!InsideGame(value)) return fail("input needs a path inside the game's folder, got \"" + value + "\"");
            // Joined to the game folder as it is now, so the caller sets run.game before reading
            // the query.
            o.run.input = o.run.game / value;
            o.test = true;
        } else if (key == "trace") {
            o.run.trace = Flag(value);
        } else if (key == "scene") {
            if (value.empty()) return fail("scene needs a build index or a scene name");
            o.run.scene = value;
        } else if (key == "level") {
            // The upper bound keeps the cast to int below in range.
            const auto level = ParseWholeNumber(value, 1, std::numeric_limits<int>::max());
            if (!level) return fail("level needs a level number from 1, got \"" + value + "\"");
            o.run.level = int(*level);
        } else if (key == "frames") {
            // Zero is accepted here, unlike for level.
            const auto frames = ParseWholeNumber(value, 0, std::numeric_limits<int>::max());
            if (!frames) return fail("frames needs a whole number of frames, got \"" + value + "\"");
            o.run.frames = int(*frames);
        } else if (key == "now") {
            // Parsed only to check it; the run receives the text itself.
            if (!Engine::DateTime::ParseIso(value)) return fail("now needs an ISO date-time such as 2026-12-23T10:00:00, got \"" + value + "\"");
            o.run.now = value;
        } else if (key == "ads") {
            if (value != "fill" && value != "nofill" && value != "error" && value != "slow")
                return fail("ads needs one of fill, nofill, error, slow, got \"" + value + "\"");
            o.run.ads = value;
        } else if (key == "clock") {
            if (value != "fixed" && value != "real") return fail("clock needs fixed or real, got \"" + value + "\"");
            o.fixedClock = value == "fixed";
        } else if (key == "stored") {
            o.showStored = Flag(value);
        } else if (key == "debug-draw") {
            o.run.debugDraw = Flag(value);
        } else if (key == "profile") {
            o.run.profile = Flag(value);
        } else {
            return fail("unknown parameter \"" + key + "\"");
        }
    }
    return true;
}

} // namespace Perch
