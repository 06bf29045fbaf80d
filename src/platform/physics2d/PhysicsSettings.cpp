// SPDX-License-Identifier: MIT
#include "platform/physics2d/PhysicsSettings.h"

#include "core/registry/Json.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace Engine {

namespace {
// Keeps the layer collision table and layer names, and reads both from the build settings. Every
// index passes ValidLayer before it reaches a 32-entry array or a bit shift. FromBuildSettings
// starts from the defaults, records each malformed entry as a problem and carries on, so one bad
// entry does not cost the good ones.
bool ValidLayer(int l) { return l >= 0 && l < 32; }
} // namespace

void PhysicsSettings::SetLayerCollision(int a, int b, bool collide) {
    if (!ValidLayer(a) || !ValidLayer(b)) return;
    const auto ua = static_cast<size_t>(a);
    const auto ub = static_cast<size_t>(b);
    if (collide) {
        // Both masks change together so the table stays symmetric: for layers 3 and 8, mask 3
        // gains bit 8 (256) and mask 8 gains bit 3 (8).
        layerCollisionMasks[ua] |= 1u << b;
        layerCollisionMasks[ub] |= 1u << a;
    } else {
        layerCollisionMasks[ua] &= ~(1u << b);
        layerCollisionMasks[ub] &= ~(1u << a);
    }
}

bool PhysicsSettings::GetLayerCollision(int a, int b) const {
    if (!ValidLayer(a) || !ValidLayer(b)) return false;
    return (layerCollisionMasks[static_cast<size_t>(a)] & (1u << b)) != 0;
}

uint32_t PhysicsSettings::MaskFor(int layer) const {
    // A layer out of range gets the full mask here, while GetLayerCollision answers false for it.
    return ValidLayer(layer) ? layerCollisionMasks[static_cast<size_t>(layer)] : 0xFFFFFFFFu;
}

int PhysicsSettings::NameToLayer(std::string_view name) const {
    // Unnamed layers hold an empty string, so without this check an empty name would match the
    // first of them.
    if (name.empty()) return -1;
    for (size_t i = 0; i < layerNames.size(); ++i)
        if (layerNames[i] == name) return static_cast<int>(i);
    return -1;
}

PhysicsSettings PhysicsSettings::FromBuildSettings(const Json& settings, std::vector<ContentProblem>& problems) {
    PhysicsSettings out;
    const auto fault = [&problems](std::string pointer, std::string message) {
        problems.push_back({"build.json", std::move(pointer), std::move(message)});
    };
    if (!settings.is_object() || !settings.contains("physics")) return out;
    const Json& p = settings["physics"];
    if (!p.is_object()) {
        fault("/settings/physics", "expected an object");
        return out;
    }
    if (p.contains("queriesHitTriggers")) {
        if (p["queriesHitTriggers"].is_boolean()) out.queriesHitTriggers = p["queriesHitTriggers"].get<bool>();
        else fault("/settings/physics/queriesHitTriggers", "expected a bool");
    }
    if (p.contains("layerNames")) {
        const Json& names = p["layerNames"];
        if (!names.is_object()) fault("/settings/physics/layerNames", "expected an object of \"layer\": \"name\"");
        else
            for (auto it = names.begin(); it != names.end(); ++it) {
                const std::string where = "/settings/physics/layerNames/" + EscapePointerToken(it.key());
                int layer = -1;
                // One or two digits only, so stoi can neither throw nor overflow. "08" gives 8,
                // "-1" and "100" leave layer at -1, and "40" is parsed but then fails ValidLayer.
                if (it.key().size() <= 2 && !it.key().empty() && std::all_of(it.key().begin(), it.key().end(), [](unsigned char ch) { return std::isdigit(ch) != 0; }))
                    layer = std::stoi(it.key());
                if (!ValidLayer(layer)) fault(where, "expected a layer from 0 to 31");
                else if (!it->is_string() || it->get<std::string>().empty()) fault(where, "expected a name");
                else out.layerNames[static_cast<size_t>(layer)] = it->get<std::string>();
            }
    }
    if (p.contains("ignoreLayerCollisions")) {
        const Json& pairs = p["ignoreLayerCollisions"];
        if (!pairs.is_array()) {
            fault("/settings/physics/ignoreLayerCollisions", "expected an array of [a, b] layer pairs");
            return out;
        }
        for (size_t i = 0; i < pairs.size(); ++i) {
            const Json& pair = pairs[i];
            // The order matters: the array and size checks guard the indexing, and the integer
            // checks guard get<int>().
            const bool ok = pair.is_array() && pair.size() == 2 && pair[0].is_number_integer() && pair[1].is_number_integer() &&
                            ValidLayer(pair[0].get<int>()) && ValidLayer(pair[1].get<int>());
            if (!ok) {
                fault("/settings/physics/ignoreLayerCollisions/" + std::to_string(i),
                      "expected a pair of layers from 0 to 31");
                continue;
            }
            // A pair such as [8, 8] is valid and stops layer 8 from colliding with itself.
            out.SetLayerCollision(pair[0].get<int>(), pair[1].get<int>(), false);
        }
    }
    return out;
}

} // namespace Engine
