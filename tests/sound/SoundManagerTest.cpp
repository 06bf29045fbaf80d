// SPDX-License-Identifier: MIT
#include "sound/SoundSceneTest.h"

#include "core/log/Log.h"
#include "core/prefs/Preferences.h"
#include "sound/SoundLayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::Testing;

namespace {

using SoundManagerTest = SoundSceneTest;

// Checks how one stored volume travels from the preferences through the manager to the layers, the
// toggle and the music source. Each test fills the preferences first where it needs them, then
// loads the home scene, because the layers take their stored volumes at load. After that it drives
// the sound through the toggle, the manager or a layer and reads the result back from the audio
// source and the preference keys. Expected source volumes are products, such as the controller's
// 0.5 times the basic layer's volume.
TEST_F(SoundManagerTest, TheStoredVolumeSetsTheBasicLayerAndTheToggle) {
    struct Case {
        std::optional<float> stored;
        bool toggleOn;
        std::vector<std::string> log;
    };
    for (const Case& c : {Case{std::nullopt, true, {}}, Case{1.0f, true, {"1"}}, Case{0.5f, false, {"0.5"}},
                          Case{0.0f, false, {"0"}}}) {
        // An absent value shows as -1 in the trace, which no case stores.
        SCOPED_TRACE(c.stored.value_or(-1));
        Preferences::DeleteAll();
        if (c.stored) Preferences::SetFloat("AudioVolume", *c.stored);
        // The log must be emptied per case, or the lines of earlier cases would count in the
        // comparison.
        log.Clear();
        LoadHome();
        EXPECT_EQ(log.Texts(LogKind::Debug), c.log);
        EXPECT_FLOAT_EQ(Basic().Volume(), c.stored.value_or(1));
        // Both keys are written at load even when nothing was stored. The default of -1 would show
        // a missing key, since the expected value is then 1.
        EXPECT_FLOAT_EQ(Preferences::GetFloat("AudioVolume", -1), c.stored.value_or(1));
        EXPECT_FLOAT_EQ(Preferences::GetFloat("Audio_", -1), c.stored.value_or(1));
        // The scene gives the toggle as on and wires its change to SoundOnOff. Correcting the
        // toggle at load must not fire that call: for a stored 0.5 it would have turned the volume
        // to 0.
        EXPECT_EQ(SwitchButton().isOn(), c.toggleOn);
        EXPECT_FLOAT_EQ(MusicVolume(), 0.5f * c.stored.value_or(1));
        // The next case is a new run: the manager of this one goes with its runtime.
        runtime.DestroyNow(&Manager().gameObject());
    }
}

// The switch knows two results, 0 and 1. A volume of 0.5 goes to 0, and the next switch gives 1,
// not the earlier 0.5. The call works from the volume alone and does not move the toggle, so the
// toggle's shown state is compared with itself.
TEST_F(SoundManagerTest, SoundOnOffSwitchesOffAnyVolumeButZeroAndLeavesTheToggleAlone) {
    LoadHome();
    struct Case {
        float before, after;
    };
    for (const Case& c : {Case{0.5f, 0}, Case{0, 1}, Case{1, 0}}) {
        SCOPED_TRACE(c.before);
        Basic().SetVolume(c.before);
        const bool shown = SwitchButton().isOn();
        Manager().SoundOnOff();
        EXPECT_FLOAT_EQ(Basic().Volume(), c.after);
        EXPECT_FLOAT_EQ(Preferences::GetFloat("AudioVolume", -1), c.after);
        EXPECT_EQ(SwitchButton().isOn(), shown);
    }
}

TEST_F(SoundManagerTest, TheToggleSwitchesTheSoundAndTheVolumePropertyIsNotRemembered) {
    LoadHome();
    // The click reaches SoundOnOff through the listener in the scene data, so the volume goes from
    // 1 to 0 here and back to 1 with the second click.
    SwitchButton().Click();
    EXPECT_FALSE(SwitchButton().isOn());
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("AudioVolume", -1), 0);
    SwitchButton().Click();
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);

    // SetVolume writes the layer's key "Audio_" and leaves "AudioVolume" at the 1 that the last
    // click stored.
    Manager().SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Audio_", -1), 0.5f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("AudioVolume", -1), 1) << "the next run starts from the switch's volume";
    SoundManager::ChangeVolume(0.25f, "Master");
    EXPECT_FLOAT_EQ(Basic().Volume(), 0.5f) << "the class-wide change knows the empty layer name only";
}

TEST_F(SoundManagerTest, ALaterManagerStepsAsideAndItsToggleDrivesTheFirst) {
    LoadHome();
    SoundManager* first = &Manager();
    // Muting first makes the states differ: the reloaded scene data says the toggle is on, while
    // the surviving manager is off.
    SwitchButton().Click();
    ASSERT_FLOAT_EQ(Basic().Volume(), 0);

    Load(kHome);  // the home scene again, as after a level
    runtime.Frame();
    EXPECT_EQ(SoundManager::current(), first);
    // The search is limited to the active scene because the first manager's object has the same
    // name and is still alive.
    SceneObject* second = runtime.scenes().GetActiveScene().Find("Sound");
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->activeSelf());
    EXPECT_TRUE(first->gameObject().activeInHierarchy());
    Toggle& toggle = *runtime.scenes().GetActiveScene().Find("Canvas/SoundToggle")->GetComponent<Toggle>();
    EXPECT_EQ(SoundManager::currentSwitchButton(), &toggle);
    EXPECT_FALSE(toggle.isOn()) << "the new toggle shows the surviving manager's state";
    toggle.Click();
    EXPECT_FLOAT_EQ(Basic().Volume(), 1);
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f) << "the surviving music follows";
}

// A path finds the basic layer when each segment is exactly "Master", up to the three levels tried
// here. A longer word, an empty last segment or the name of a real sub-layer gives null.
TEST_F(SoundManagerTest, ALookupNamesTheBasicLayerOrNothing) {
    LoadHome();
    struct Case {
        const char* path;
        bool basic;
    };
    for (const Case& c : {Case{"Master", true}, Case{"Master/Master", true}, Case{"Master/Master/Master", true},
                          Case{"Master/Music", false}, Case{"Master/Musical", false}, Case{"Master/Music/Fx", false},
                          Case{"Music", false}, Case{"", false}, Case{"Master/", false}, Case{"Mastery", false}}) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SoundManager::FindLayer(c.path), c.basic ? &Basic() : nullptr);
    }
    SoundLayer leaf;
    leaf.tag = "Master";
    // Starting from null shows that Find left the result untouched.
    SoundLayer* found = nullptr;
    leaf.Find("Master/Master", found);
    EXPECT_EQ(found, nullptr) << "without sub-layers the rest of a path is never looked at";
}

TEST_F(SoundManagerTest, SubLayersKeepTheirVolumesUnderTheirPathKeys) {
    // This has to be stored before the load, because the layer reads its volume then.
    Preferences::SetFloat("Audio_/Music", 0.8f);
    LoadHome();
    SoundLayer& music = Basic().soundLayers[0];
    SoundLayer& fx = music.soundLayers[0];
    // A key is "Audio_" followed by the tags below the basic layer, each after a slash. The basic
    // layer's own tag does not appear in it.
    EXPECT_EQ(music.Key(), "Audio_/Music");
    EXPECT_EQ(fx.Key(), "Audio_/Music/Fx");
    EXPECT_EQ(Basic().Key(), "Audio_");
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
    // Nothing stored reads as 0, whatever the scene gave, and the 0 is stored.
    EXPECT_FLOAT_EQ(fx.Volume(), 0);
    EXPECT_TRUE(Preferences::HasKey("Audio_/Music/Fx"));

    // ChangeVolume reaches a sub-layer by its full path, although FindLayer returns null for the
    // same path.
    Basic().ChangeVolume(0.6f, "Master/Music/Fx");
    EXPECT_FLOAT_EQ(fx.Volume(), 0.6f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Audio_/Music/Fx"), 0.6f);
    // The real volume multiplies the layers on the way down: 1 * 0.8 * 0.6 = 0.48.
    EXPECT_FLOAT_EQ(fx.RealVolume(), 0.8f * 0.6f);
    // "Musical" begins with "Music", so this would change the layer if tags were compared by
    // prefix.
    Basic().ChangeVolume(0.3f, "Master/Musical");
    EXPECT_FLOAT_EQ(music.Volume(), 0.8f);
}

TEST_F(SoundManagerTest, MutingTheBasicLayerReachesEveryLayerAndController) {
    // Without these values the sub-layers would load as 0, and switching the sound on again would
    // be indistinguishable from silence.
    Preferences::SetFloat("Audio_/Music", 0.8f);
    Preferences::SetFloat("Audio_/Music/Fx", 0.5f);
    Preferences::SetFloat("Audio_/Effects", 1);
    LoadHome();
    SoundLayer& music = Basic().soundLayers[0];
    std::vector<float> heard;
    for (SoundLayer* layer : {&music, &music.soundLayers[0], &Basic().soundLayers[1]})
        layer->OnVolumeChanged.AddListener(nullptr, [&heard](float v) { heard.push_back(v); });
    // A second controller, made at run time, on a layer that the lookup does not find.
    SceneObject& fx = runtime.CreateObject("Fx");
    fx.AddComponent<AudioSource>();
    auto& controller = fx.AddComponent<VolumeController>();
    controller.layer = "Master/Music/Fx";
    controller.SetVolume(0.25f);
    runtime.Frame();

    Manager().SoundOnOff();
    EXPECT_EQ(heard, (std::vector<float>{0, 0, 0}));
    EXPECT_FLOAT_EQ(MusicVolume(), 0);
    EXPECT_FLOAT_EQ(fx.GetComponent<AudioSource>()->volume(), 0);
    heard.clear();
    Manager().SoundOnOff();
    // Depth first, in the order the listeners were added: Fx follows Music from before the test listened.
    EXPECT_EQ(heard, (std::vector<float>{0.8f * 0.5f, 0.8f, 1}));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.5f);
    // Following the Fx layer would give 0.25 * 0.8 * 0.5 = 0.1 instead.
    EXPECT_FLOAT_EQ(fx.GetComponent<AudioSource>()->volume(), 0.25f) << "it follows the basic layer";
}

} // namespace
