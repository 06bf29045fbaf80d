// SPDX-License-Identifier: MIT
#include "core/registry/ValueType.h"

#include "core/registry/Json.h"
#include "core/registry/TypeInfo.h"

#include <algorithm>
#include <cmath>
#include <cctype>

namespace Engine {

namespace {
// Words the names and JSON values that messages quote, and gives the plain answers of the read and
// write contexts. DidYouMean formats what ClosestName picks, and ClosestName ranks candidates by
// EditDistance, which ignores case. The context functions at the end refuse to read references,
// assets and listeners, and write them as placeholder text.
size_t EditDistance(std::string_view a, std::string_view b) {
    // Two rows stand in for the full table, since each cell needs just its left, upper and
    // upper-left neighbours.
    std::vector<size_t> prev(b.size() + 1), cur(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) prev[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        cur[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            // The cheapest of dropping a character of a, inserting one of b, or pairing the two.
            // Swapped letters cost 2, as in "widht" against "width".
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (same ? 0 : 1)});
        }
        std::swap(prev, cur);
    }
    return prev[b.size()];
}
} // namespace

std::string ClosestName(std::string_view name, const std::vector<std::string>& candidates) {
    std::string best;
    size_t bestDistance = std::max<size_t>(2, name.size() / 3) + 1;
    for (const auto& c : candidates) {
        // The lengths alone bound the distance; skipping on them keeps a very long name from costing seconds.
        const size_t lengthGap = name.size() > c.size() ? name.size() - c.size() : c.size() - name.size();
        if (lengthGap >= bestDistance) continue;
        const size_t d = EditDistance(name, c);
        // The name itself is never a suggestion: where it is a candidate, it is what failed.
        if (d == 0) continue;
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

std::string DidYouMean(std::string_view name, const std::vector<std::string>& candidates) {
    std::string c = ClosestName(name, candidates);
    return c.empty() ? std::string() : ", did you mean \"" + c + "\"?";
}

std::string DescribeJson(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return j.get<bool>() ? "the bool true" : "the bool false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "the integer " + j.dump();
    case Json::value_t::number_float: {
        const double d = j.get<double>();
        // dump() writes a non-finite number as null, so these are worded by hand.
        if (std::isnan(d)) return "the number nan";
        if (std::isinf(d)) return d > 0 ? "the number inf" : "the number -inf";
        return "the number " + j.dump();
    }
    case Json::value_t::string: {
        // Echoed so the designer sees what was read, cut short where a long text would hide the message.
        constexpr size_t kLongest = 40;
        const std::string& s = j.get_ref<const std::string&>();
        // Held as Json so that dump() adds the quotes and escapes. The limit counts bytes: 41
        // bytes show the first 40, then "..." after the closing quote.
        const Json shown = s.size() <= kLongest ? s : s.substr(0, kLongest);
        // A cut may split a UTF-8 sequence; the replacement character stands in for its remains.
        return "the string " + shown.dump(-1, ' ', false, Json::error_handler_t::replace) + (s.size() > kLongest ? "..." : "");
    }
    case Json::value_t::array: return "an array";
    case Json::value_t::object: return "an object";
    default: return "a value";
    }
}

Object* ReadContext::ResolveReference(const Json&, const TypeInfo*) {
    Error("references cannot be resolved here");
    return nullptr;
}

std::shared_ptr<void> ReadContext::LoadAsset(const Json&, const TypeInfo&) {
    Error("assets cannot be loaded here");
    return nullptr;
}

void ReadContext::BindListener(BoundEventBase&, const ValueType*, const Json&) { Error("listeners cannot be bound here"); }

// Tells a set reference from a null one, but not which object it is.
Json WriteContext::ReferenceTo(const Object* target) { return target ? Json("<object>") : Json(nullptr); }

Json WriteContext::AssetReference(const void* asset, const TypeInfo& type) {
    return asset ? Json("<" + type.name + ">") : Json(nullptr);
}

} // namespace Engine
