// SPDX-License-Identifier: MIT
#include "core/prefs/PreferencesStore.h"

#include "core/log/Log.h"

#include <cstdint>
#include <cstring>

namespace Engine {

namespace {

// The browser build's standard library has no std::bit_cast.
std::uint32_t Bits(float f) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

// Floats compare by bits so that writing -0 over 0, or one NaN over another, is still a change.
bool SameValue(const PreferenceValue& a, const PreferenceValue& b) {
    // Past this check both hold the same alternative, so the std::get below cannot throw.
    if (a.index() != b.index()) return false;
    if (const float* f = std::get_if<float>(&a)) return Bits(*f) == Bits(std::get<float>(b));
    return a == b;
}

} // namespace

PreferencesStore::~PreferencesStore() { Flush(); }

void PreferencesStore::Attach(std::unique_ptr<PreferencesBackend> backend, std::vector<PreferenceEntry> entries) {
    // Must come before the backend is replaced: the pending changes belong to the old one.
    Flush();
    backend_ = std::move(backend);
    values_.clear();
    unsaved_.clear();
    clearUnsaved_ = false;
    wroteInMemory_ = false;
    failing_ = false;
    // Fills the map directly rather than through Set, so loaded entries do not count as unsaved.
    // For a repeated key the last entry wins.
    for (PreferenceEntry& entry : entries) values_.insert_or_assign(std::move(entry.key), std::move(entry.value));
}

template <class T>
const T* PreferencesStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    // get_if gives null for another type, so a missing key and a mismatched type both lead the
    // getters to their fallback.
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

std::int32_t PreferencesStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const std::int32_t* v = Find<std::int32_t>(key);
    return v ? *v : fallback;
}

float PreferencesStore::GetFloat(std::string_view key, float fallback) const {
    const float* v = Find<float>(key);
    return v ? *v : fallback;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* v = Find<std::string>(key);
    return v ? *v : std::string(fallback);
}

void PreferencesStore::SetInt(std::string_view key, std::int32_t value) { Set(key, value); }
void PreferencesStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PreferencesStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PreferencesStore::Set(std::string_view key, PreferenceValue value) {
    const auto it = values_.find(key);
    // Writing an equal value again leaves nothing to save, so setting a key every frame costs no
    // disk write.
    if (it != values_.end() && SameValue(it->second, value)) return;
    // Takes a copy of the value, so it must run before the moves below empty it.
    MarkChanged(key, value);
    if (it != values_.end()) it->second = std::move(value);
    else values_.emplace(std::string(key), std::move(value));
}

bool PreferencesStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PreferencesStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    // An empty optional records a deletion for the backend.
    MarkChanged(key, std::nullopt);
    values_.erase(it);
}

void PreferencesStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    wroteInMemory_ = true;
    if (!backend_) return;
    // The clear covers all earlier pending changes, and later ones apply after it: set a,
    // DeleteAll, set b saves as a clear followed by b alone.
    unsaved_.clear();
    clearUnsaved_ = true;
}

void PreferencesStore::MarkChanged(std::string_view key, std::optional<PreferenceValue> value) {
    wroteInMemory_ = true;
    if (!backend_) return;
    // Keeps one pending entry per key, the latest: setting a to 1, then to 2, then deleting it
    // leaves a single deletion.
    if (auto it = unsaved_.find(key); it != unsaved_.end()) it->second = std::move(value);
    else unsaved_.emplace(std::string(key), std::move(value));
}

bool PreferencesStore::Flush(bool waitForLock) {
    // With no backend nothing can become durable, so the answer turns false after the first
    // change.
    if (!backend_) return !wroteInMemory_;
    if (unsaved_.empty() && !clearUnsaved_) return true;
    backend_->SetWaitForLock(waitForLock);
    if (!backend_->Save(clearUnsaved_, unsaved_)) {
        // A failing disk would otherwise repeat the same line every frame: report once until a save succeeds.
        if (!failing_)
            Log::Errorf("Preferences: cannot save {}: {}; the changes are kept and saved again at the next frame's end",
                        backend_->Location(), backend_->LastError());
        failing_ = true;
        // The pending changes and the clear flag stay as they are, so the next Flush sends them
        // again together with anything written since.
        return false;
    }
    unsaved_.clear();
    clearUnsaved_ = false;
    failing_ = false;
    return true;
}

std::vector<PreferenceEntry> PreferencesStore::Entries() const {
    std::vector<PreferenceEntry> entries;
    entries.reserve(values_.size());
    for (const auto& [key, value] : values_) entries.push_back({key, TypeOf(value), value});
    return entries;
}

} // namespace Engine
