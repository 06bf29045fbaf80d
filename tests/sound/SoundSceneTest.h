// SPDX-License-Identifier: MIT
#pragma once

#include "support/SceneTest.h"

#include "platform/audio/AudioSource.h"
#include "platform/ui/Toggle.h"
#include "sound/SoundManager.h"
#include "sound/VolumeController.h"

#include <string>

namespace Engine::Testing {

/// A scene like the home scene: a sound toggle, the sound manager with the layers Master > Music > Fx and
/// Master > Effects, and a music source whose controller has volume 0.5.
class SoundSceneTest : public SceneTest {
protected:
    SoundSceneTest() : SceneTest(0.05) {}

    static constexpr const char* kHome = R"({"objects": [
        {"name": "Canvas", "children": [{"name": "SoundToggle", "components": [{"component": "Toggle", "isOn": true,
            "onValueChanged": [{"target": "Sound", "component": "SoundManager", "call": "SoundOnOff"}]}]}]},
        {"name": "Sound", "components": [{"component": "SoundManager", "switchButton": {"ref": "Canvas/SoundToggle"},
            "basicLayer": {"tag": "Master", "volume": 1, "soundLayers": [
                {"tag": "Music", "volume": 1, "soundLayers": [{"tag": "Fx", "volume": 1}]}, {"tag": "Effects", "volume": 1}]}}]},
        {"name": "Music", "components": [{"component": "AudioSource"},
                                         {"component": "VolumeController", "volume": 0.5, "layer": "Master/Music"}]}]})";

    /// Loads the home-like scene and runs its first frame.
    void LoadHome() {
        Load(kHome);
        runtime.Frame();
    }
    SoundManager& Manager() { return *SoundManager::current(); }
    SoundLayer& Basic() { return Manager().basicLayer; }
    Toggle& SwitchButton() { return Get<Toggle>("Canvas/SoundToggle"); }
    float MusicVolume() { return Get<AudioSource>("Music").volume(); }
};

} // namespace Engine::Testing
