// SPDX-License-Identifier: MIT
#include "PrefsCommand.h"

#include "ArgumentNumbers.h"

#include "core/prefs/DataDirectory.h"
#include "core/prefs/PreferencesStore.h"
#include "core/registry/Json.h"
#include "platform/storage/PreferencesFile.h"
#include "core/registry/JsonText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <cstdlib>
#include <variant>

namespace Perch {

using Engine::Json;
using Engine::PreferenceType;

namespace {

// Shows and changes a game's stored preferences from the command line. RunPrefsCommand opens the
// store from the data directory, picks an action by the first word together with the number of
// words, and falls through to the usage text when none fits. Reads turn entries into JSON that
// names the type beside the value, while changes go to the store and then through Saved, which
// decides the exit status.
Json EntryJson(const Engine::PreferenceEntry& e) {
    Json j = Json::object();
    switch (e.type) {
    case PreferenceType::Int: j["type"] = "int"; j["value"] = std::get<std::int32_t>(e.value); break;
    case PreferenceType::Float: j["type"] = "float"; j["value"] = std::get<float>(e.value); break;
    case PreferenceType::String: j["type"] = "string"; j["value"] = std::get<std::string>(e.value); break;
    }
    return j;
}

// Status 2 marks a command that was written wrongly; a missing key or a failed save gives 1.
int Usage() {
    std::fputs("usage: perch prefs [--data DIR] [get KEY | set KEY int|float|string VALUE | delete KEY | clear]\n", stderr);
    return 2;
}

// Stored strings are bytes: one that is not UTF-8 is shown with replacement characters rather than refused.
std::string Show(const Json& j, int indent = -1) { return Engine::JsonText(j, indent); }

// A change the command cannot make durable is a failure: the caller must not believe it was stored.
int Saved(Engine::PreferencesStore& store) {
    // Flush is tried only on a persistent store. A store without a file behind it counts as a
    // failure even though the change was made in memory.
    if (store.IsPersistent() && store.Flush()) return 0;
    std::fputs("perch: nothing was stored: the preferences file cannot be written\n", stderr);
    return 1;
}

} // namespace

Json PreferencesJson(const Engine::PreferencesStore& store) {
    // Starting from an object makes an empty store print as {} and not as null.
    Json all = Json::object();
    for (const auto& e : store.Entries()) all[e.key] = EntryJson(e);
    return all;
}

int RunPrefsCommand(const CommandLine& cl) {
    std::optional<std::filesystem::path> explicitDir;
    // Without --data the directory stays unset, and Resolve chooses the place.
    if (cl.Has("data")) explicitDir = cl.Get("data");
    Engine::PreferencesStore store;
    Engine::PreferencesFile::Open(store, Engine::DataDirectory::Resolve(explicitDir));
    const auto& w = cl.words;

    if (w.empty()) {
        std::puts(Show(PreferencesJson(store), 2).c_str());
        return 0;
    }
    const std::string& verb = w[0];
    // The search goes through the entries because the answer needs the stored type as well as the
    // value. A missing key is reported on stderr, so stdout stays empty for a script that reads
    // it.
    if (verb == "get" && w.size() == 2) {
        for (const auto& e : store.Entries())
            if (e.key == w[1]) {
                std::puts(Show(EntryJson(e)).c_str());
                return 0;
            }
        std::fprintf(stderr, "no key \"%s\"\n", w[1].c_str());
        return 1;
    }
    if (verb == "set" && w.size() == 4) {
        const std::string& type = w[2];
        // Both readings are tried before the type is looked at, and an empty result means the text
        // does not fit. "1.5" gives no integer but a valid real; 3000000000 is past the 32-bit
        // range, so it can be stored as float but not as int.
        const auto integer = ParseWholeNumber(w[3], std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max());
        const auto real = ParseFiniteNumber(w[3]);
        // A float store keeps 32 bits: a value past their range would come back as infinity.
        const bool fitsFloat = real && std::fabs(*real) <= std::numeric_limits<float>::max();
        // The order of this chain matters: the later tests for "int" and "float" are reached only
        // when the value did not parse or fit, so they can go straight to the error. A string
        // takes the text as it is, and a float is rounded to the nearest 32-bit value.
        if (type == "string") store.SetString(w[1], w[3]);
        else if (type == "int" && integer) store.SetInt(w[1], static_cast<std::int32_t>(*integer));
        else if (type == "float" && fitsFloat) store.SetFloat(w[1], static_cast<float>(*real));
        else if (type == "int")
            return CommandFailed("prefs",
                                 fmt::format("cannot store \"{}\" as int: it takes a whole number from {} to {}", w[3],
                                             std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()),
                                 1);
        else if (type == "float")
            return CommandFailed("prefs",
                                 fmt::format("cannot store \"{}\" as float: it takes a finite number within +-{:g}", w[3],
                                             static_cast<double>(std::numeric_limits<float>::max())),
                                 1);
        else
            return CommandFailed("prefs", "unknown type \"" + type + "\": int, float or string", 2);
        return Saved(store);
    }
    if (verb == "delete" && w.size() == 2) {
        // The key is not looked up first, so a missing one is not reported as it is for get; the
        // status depends on the save alone.
        store.DeleteKey(w[1]);
        return Saved(store);
    }
    if (verb == "clear" && w.size() == 1) {
        store.DeleteAll();
        return Saved(store);
    }
    // Unknown verbs end here, and so do known ones with the wrong number of words, such as get
    // without a key or clear with one.
    return Usage();
}

} // namespace Perch
