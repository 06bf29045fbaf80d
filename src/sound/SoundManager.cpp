// SPDX-License-Identifier: MIT
#include "sound/SoundManager.h"

#include "core/log/Log.h"
#include "core/prefs/Preferences.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeBuilder.h"

#include <fmt/format.h>

namespace {
// Sets up the loudness tree once and shows or switches its state through a scene's toggle. Awake
// makes the first manager current and keeps it across scene loads; ChangeVolume, FindLayer and
// SoundOnOff work on that one, whichever instance is asked. The basic volume has its own key here,
// which Awake reads and ChangeVolume keeps up to date.
constexpr const char* kAudioVolume = "AudioVolume";
}

void SoundManager::Awake() {
    currentSwitchButton_ = switchButton;
    if (current()) {
        gameObject().SetActive(false);
    } else {
        basicLayer.SetBaseVolume(1);
        basicLayer.InitSubLayers();
        // Without this check a first run would read the missing key as 0 and start silent.
        if (Engine::Preferences::HasKey(kAudioVolume)) {
            // The sub-layers are attached by now, so this also sends the basic layer's new real
            // volume down to them.
            basicLayer.SetVolume(Engine::Preferences::GetFloat(kAudioVolume));
            Engine::Log::Debug(fmt::format("{}", basicLayer.Volume()));
        } else {
            basicLayer.SetVolume(1);
            Engine::Preferences::SetFloat(kAudioVolume, basicLayer.Volume());
        }
        current_ = this;
        Engine::DontDestroyOnLoad(gameObject());
    }
    lockChanges = true;
    // Only full volume shows as on.
    if (Engine::Toggle* toggle = currentSwitchButton()) toggle->SetIsOn(current()->basicLayer.Volume() == 1);
    lockChanges = false;
}

void SoundManager::ChangeVolume(float newVolume, const std::string& layer) {
    SoundManager* manager = current();
    if (!manager || !layer.empty()) return;
    manager->basicLayer.SetVolume(newVolume);
    Engine::Preferences::SetFloat(kAudioVolume, manager->basicLayer.Volume());
}

SoundLayer* SoundManager::FindLayer(const std::string& layer) {
    SoundLayer* result = nullptr;
    if (SoundManager* manager = current()) manager->basicLayer.Find(layer, result);
    return result;
}

void SoundManager::SoundOnOff() {
    SoundManager* manager = current();
    if (lockChanges || !manager) return;
    // A volume of 0.3 goes to 0 and the next call goes to 1: the earlier level is not remembered.
    ChangeVolume(manager->basicLayer.Volume() != 0 ? 0.0f : 1.0f, "");
}

void SoundManager::Describe(Engine::TypeBuilder<SoundManager>& t) {
    t.Field("basicLayer", &SoundManager::basicLayer).Doc("The root of the layer tree");
    t.Field("switchButton", &SoundManager::switchButton).Doc("This scene's sound on/off toggle; its change event is bound to SoundOnOff in scene data");
    t.Property<&SoundManager::Volume, &SoundManager::SetVolume>("Volume").Doc("The basic layer's own volume");
    t.Operation<&SoundManager::SoundOnOff>("SoundOnOff").Doc("Switches the sound off (any basic volume but 0) or on (at 0); ignored while the manager sets its toggle");
}
