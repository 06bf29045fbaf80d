// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/registry/TypeBuilderFwd.h"

#include <string>
#include <string_view>
#include <vector>

/// One layer of the loudness tree: its own volume (kept in the preferences store under Key) times the real volume
/// of its parent (the base volume) is the layer's real volume. A change flows down to every layer below it and to
/// every listener on the way. The tree is owned by the SoundManager that holds its root, the basic layer.
class SoundLayer {
public:
    /// What OnVolumeChanged's listeners are told: the layer's new real volume.
    using ChangedVolumeHandler = void(float newVolume);

    /// The layer's name: one step of a layer path.
    std::string tag;
    /// The sub-layers, in order; the list must not change once the tree is set up.
    std::vector<SoundLayer> soundLayers;
    /// Told the layer's new real volume, listeners in the order added.
    Engine::BoundEvent<float> OnVolumeChanged;

    /// "Audio_" followed by path: the preferences key of the layer's volume.
    std::string Key() const { return "Audio_" + path; }
    /// "/" and the tags from below the basic layer down to this one ("/Music/Fx"); empty for the basic layer.
    const std::string& Path() const { return path; }

    float Volume() const { return volume; }
    /// Sets the own volume (not clamped), stores it as a float under Key and tells the listeners.
    void SetVolume(float value);
    float BaseVolume() const { return baseVolume; }
    /// Sets the parent's real volume and tells the listeners.
    void SetBaseVolume(float value);
    float RealVolume() const { return baseVolume * volume; }

    /// Attaches this layer below baseLayer: takes its path, follows its real volume, and reads this layer's stored
    /// volume (0 when nothing is stored).
    void Init(SoundLayer& baseLayer);
    /// Attaches the whole subtree below this layer, depth first, each parent before its children.
    void InitSubLayers();
    /// Writes into result the layer that the lookup path names. A lookup starts with this layer's tag and never
    /// descends: it answers this layer for its tag, and for tag/tag, tag/tag/tag ... when it has sub-layers.
    void Find(const std::string& layer, SoundLayer*& result);
    /// Sets the volume of the layer that the path names (starting with this layer's tag; sub-layers by their tags).
    void ChangeVolume(float volume, const std::string& layer);
    /// ChangeVolume on each sub-layer, in order.
    void ChangeSoundLayers(float volume, const std::string& layer);

    static void Describe(Engine::TypeBuilder<SoundLayer>& t);

private:
    /// The path test: whether the path names this layer, and the rest of the path after "tag/" when it goes on.
    enum class Match { None, This, Below };
    Match MatchPath(std::string_view layer, std::string_view& rest) const;
    void Layer_OnBaseVolumeChanged(float newVolume);

    float volume = 0;
    float baseVolume = 0;
    std::string path;
};
