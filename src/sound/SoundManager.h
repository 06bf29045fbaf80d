// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"
#include "core/object/Ref.h"
#include "core/registry/TypeBuilderFwd.h"
#include "platform/ui/Toggle.h"
#include "sound/SoundLayer.h"

#include <string>

/// Owns the root of the loudness tree (the basic layer), loads the stored volumes, survives scene loads and drives
/// the sound on/off toggle. The first manager of a run stays current; every later one (the home scene loaded
/// again) deactivates its own object and only shows the current state on its scene's toggle.
class SoundManager : public Engine::Component {
public:
    /// The surviving manager, or null before the first one is created (or once it was destroyed).
    static SoundManager* current() { return current_.Get(); }
    /// The toggle of the scene whose manager was created last, or null.
    static Engine::Toggle* currentSwitchButton() { return currentSwitchButton_.Get(); }

    /// The root of the layer tree.
    SoundLayer basicLayer;
    /// This scene's sound on/off toggle; its change event is bound to SoundOnOff in scene data.
    Engine::Ref<Engine::Toggle> switchButton;

    /// The basic layer's own volume.
    float Volume() const { return basicLayer.Volume(); }
    /// Sets the basic layer's volume (stored under "Audio_" only, so the next run starts from "AudioVolume").
    void SetVolume(float value) { basicLayer.SetVolume(value); }

    /// With the empty layer name: the current manager's basic volume, stored under "AudioVolume" too. Any other
    /// name does nothing.
    static void ChangeVolume(float newVolume, const std::string& layer);
    /// The layer the lookup path names in the current manager's tree (see SoundLayer::Find), or null.
    static SoundLayer* FindLayer(const std::string& layer);
    /// Switches the sound off (any basic volume but 0) or on (at 0); ignored while the manager sets its toggle.
    void SoundOnOff();

    /// Takes this scene's toggle, sets up the tree or steps aside for the current manager, and shows the state.
    void Awake() override;

    static void Describe(Engine::TypeBuilder<SoundManager>& t);

private:
    static inline Engine::Ref<SoundManager> current_;
    static inline Engine::Ref<Engine::Toggle> currentSwitchButton_;
    /// True while the manager sets its toggle, so the toggle's own change event does not switch the sound.
    bool lockChanges = false;
};
