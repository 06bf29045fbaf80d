// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "support/Recorder.h"

#include "core/scene/Scene.h"

using namespace Engine;
using namespace Engine::Testing;
using ::testing::ElementsAre;

namespace {

// Runs scenes and objects through whole frames and reads the order of their hooks from the shared
// Journal, where each recorder leaves lines such as "HA.Awake". Tests clear the Journal before the
// step they look at, so the expected lists hold just that step's entries. Loads and destroys asked
// for during play take effect at the end of a frame, so most checks come after a call to Frame.
// Ref handles show whether an object is still alive, which a raw pointer cannot.
class LifecycleTest : public RuntimeTest {
protected:
    // A scene of two roots, the first with a child; each object has one recorder.
    int AddTwoObjectScene(const std::string& prefix) {
        // The prefix is captured by value because the builder runs at load time, when the caller's
        // string may be gone.
        return runtime.scenes().AddBuildScene(prefix, [prefix](SceneBuilder& b) {
            SceneObject& a = b.CreateObject(prefix + "A");
            a.AddComponent<Recorder>();
            b.CreateObject(prefix + "A1", &a).AddComponent<Recorder>();
            b.CreateObject(prefix + "B").AddComponent<Recorder>();
            return true;
        });
    }
};

TEST_F(LifecycleTest, SceneLoadWakesEveryComponentBeforeAnyStart) {
    const int home = AddTwoObjectScene("H");
    const int level = AddTwoObjectScene("L");
    ASSERT_TRUE(runtime.scenes().LoadSceneNow(home));
    // Awake and OnEnable come as a pair for each object, parent before child and the first root's
    // subtree before the second root.
    EXPECT_THAT(Journal(), ElementsAre("HA.Awake", "HA.OnEnable", "HA1.Awake", "HA1.OnEnable", "HB.Awake", "HB.OnEnable"));

    Journal().clear();
    runtime.Frame();
    EXPECT_THAT(Journal(), ElementsAre("HA.Start", "HA1.Start", "HB.Start", "HA.Update", "HA1.Update", "HB.Update"));

    // The load asked for during a frame happens at its end: old scene's hooks first, then the new Awakes,
    // and the Starts only in the next frame.
    runtime.scenes().LoadScene(level);
    // LoadScene has only queued the load, so the old scene is still the active one.
    EXPECT_EQ(runtime.scenes().GetActiveScene().name(), "H");
    Journal().clear();
    runtime.Frame();
    // The home scene has three recorders that have already started, so exactly three Update
    // entries come before the load.
    std::vector<std::string> loadPart(Journal().begin() + 3, Journal().end()); // after this frame's Updates
    // The old scene goes root by root: HA's subtree is disabled and destroyed before HB is
    // touched.
    EXPECT_THAT(loadPart, ElementsAre("HA.OnDisable", "HA1.OnDisable", "HA.OnDestroy", "HA1.OnDestroy", "HB.OnDisable",
                                      "HB.OnDestroy", "LA.Awake", "LA.OnEnable", "LA1.Awake", "LA1.OnEnable", "LB.Awake",
                                      "LB.OnEnable"));
    EXPECT_EQ(runtime.scenes().GetActiveScene().name(), "L");
    EXPECT_EQ(runtime.scenes().GetActiveScene().buildIndex(), level);
    Journal().clear();
    runtime.Frame();
    EXPECT_EQ(Journal().front(), "LA.Start");
}

TEST_F(LifecycleTest, AdditiveLoadKeepsTheActiveSceneAndSurvivorsOutliveSingleLoads) {
    const int home = AddTwoObjectScene("H");
    const int extra = AddTwoObjectScene("X");
    runtime.scenes().LoadSceneNow(home);
    SceneObject* keeper = runtime.scenes().FindObject("HB");
    ASSERT_NE(keeper, nullptr);
    // HB is a root with no children, so this takes one object out of the home scene and leaves HA
    // and HA1 to go with it.
    DontDestroyOnLoad(*keeper);
    runtime.scenes().LoadScene(extra, LoadSceneMode::Additive);
    runtime.Frame();
    EXPECT_EQ(runtime.scenes().loadedScenes().size(), 2u);
    EXPECT_EQ(runtime.scenes().GetActiveScene().name(), "H");

    // Taken before the single load, so that it turns false if that load destroys the object.
    Ref<SceneObject> kept(keeper);
    runtime.scenes().LoadScene(extra);
    runtime.Frame();
    EXPECT_EQ(runtime.scenes().loadedScenes().size(), 1u);
    EXPECT_TRUE(kept);
    EXPECT_EQ(runtime.scenes().FindObject("HB"), keeper);
    EXPECT_EQ(runtime.scenes().FindObject("HA"), nullptr);
}

TEST_F(LifecycleTest, SubtreeActivation) {
    SceneObject& parent = runtime.CreateObject("P");
    SceneObject& child = runtime.CreateObject("C", &parent);
    parent.AddComponent<Recorder>();
    child.SetActive(false);
    child.AddComponent<Recorder>(); // not awake: its object is inactive
    EXPECT_THAT(Journal(), ElementsAre("P.Awake", "P.OnEnable"));

    Journal().clear();
    parent.SetActive(false);
    // The child's own flag is now true, but it has to wait for its parent. Its recorder therefore
    // wakes for the first time when the parent is activated again, while the parent's recorder
    // gets OnEnable without a second Awake.
    child.SetActive(true); // still inactive in hierarchy
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_THAT(Journal(), ElementsAre("P.OnDisable"));

    Journal().clear();
    parent.SetActive(true);
    EXPECT_THAT(Journal(), ElementsAre("P.OnEnable", "C.Awake", "C.OnEnable"));

    // A disabled component wakes with its object but is not enabled, and starts only once enabled.
    Journal().clear();
    SceneObject& other = runtime.CreateObject("D");
    other.SetActive(false);
    // Added while the object is inactive, so the component can be disabled before its Awake runs.
    auto& r = other.AddComponent<Recorder>();
    r.SetEnabled(false);
    other.SetActive(true);
    runtime.Frame();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "D.Awake"), 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "D.Start"), 0);
    r.SetEnabled(true);
    runtime.Frame();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "D.Start"), 1);
    // The frame that starts the component also updates it, and the earlier frame, when it was
    // disabled, added nothing.
    EXPECT_EQ(r.updates, 1);
}

// Destroys its target from inside Update and notes at once whether a Ref still reaches it, which
// shows that the destroy is put off. Clearing target keeps later frames from using a pointer to a
// dead object.
class Destroyer : public Component {
public:
    void Update() override {
        if (target) {
            Destroy(target);
            seenAfterDestroy = Ref<Object>(target).Get() != nullptr;
            target = nullptr;
        }
    }
    Object* target = nullptr;
    bool seenAfterDestroy = false;
};

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrameWithChildren) {
    SceneObject& victim = runtime.CreateObject("V");
    victim.AddComponent<Recorder>();
    SceneObject& child = runtime.CreateObject("VC", &victim);
    child.AddComponent<Recorder>();
    auto& d = runtime.CreateObject("Killer").AddComponent<Destroyer>();
    // This frame gets the Starts out of the way, so the journal checked below begins with the
    // Updates.
    runtime.Frame();
    Ref<SceneObject> v(&victim), c(&child);
    d.target = &victim;
    Journal().clear();
    runtime.Frame();
    EXPECT_TRUE(d.seenAfterDestroy);
    EXPECT_FALSE(v);
    EXPECT_FALSE(c);
    // The whole subtree is disabled before any of it is destroyed, and both victims still get
    // their Update in the frame that destroys them.
    EXPECT_THAT(Journal(), ElementsAre("V.Update", "VC.Update", "V.OnDisable", "VC.OnDisable", "V.OnDestroy", "VC.OnDestroy"));
}

TEST_F(LifecycleTest, DelayedDestroyUsesScaledTimeAndComponentsCanGoAlone) {
    SceneObject& o = runtime.CreateObject("O");
    auto& rec = o.AddComponent<Recorder>();
    Ref<Recorder> r(&rec);
    Destroy(&rec, 0.5f);
    // These 29 frames do not use up the half second and two more do, so the 100 frames at time
    // scale 0 between them must add nothing to the delay.
    runtime.RunFrames(29);
    EXPECT_TRUE(r);
    Time::SetTimeScale(0);
    runtime.RunFrames(100);
    EXPECT_TRUE(r);
    Time::SetTimeScale(1);
    runtime.RunFrames(2);
    EXPECT_FALSE(r);
    // Destroying a component leaves its object alive, just without that component.
    EXPECT_TRUE(Ref<SceneObject>(&o));
    EXPECT_TRUE(o.components().empty());
}

TEST_F(LifecycleTest, OnDestroyOnlyForAwokenComponentsAndPauseOnlyForLive) {
    SceneObject& sleeping = runtime.CreateObject("S");
    sleeping.SetActive(false);
    sleeping.AddComponent<Recorder>();
    auto& off = runtime.CreateObject("Off").AddComponent<Recorder>();
    off.SetEnabled(false);
    runtime.CreateObject("On").AddComponent<Recorder>();
    Journal().clear();
    runtime.SendApplicationPause(true);
    // "Off" is awake but disabled and "S" has never woken, so neither hears about the pause.
    EXPECT_THAT(Journal(), ElementsAre("On.Pause"));
    Journal().clear();
    Destroy(&sleeping);
    runtime.Frame();
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "S.OnDestroy"), 0);
}

// World (3, 4) lies (-7, 4) from the parent. Undoing the 90 degree turn gives (4, 7) and undoing
// the scale of 2 gives a local position of (2, 3.5), with a local scale of 0.5. Leaving the parent
// must bring the scale back to 1 without moving the object.
TEST_F(LifecycleTest, ReparentingKeepsWorldPoseAndAppendsAsLastChild) {
    SceneObject& a = runtime.CreateObject("A");
    a.transform().SetPosition({10, 0, 0});
    a.transform().SetLocalEulerAngles({0, 0, 90});
    a.transform().SetLocalScale({2, 2, 1});
    SceneObject& first = runtime.CreateObject("First", &a);
    SceneObject& b = runtime.CreateObject("B");
    b.transform().SetPosition({3, 4, 0});
    b.SetParent(&a);
    EXPECT_EQ(a.GetChild(1), &b);
    EXPECT_EQ(a.GetChild(0), &first);
    const Vector3 p = b.transform().position();
    EXPECT_NEAR(p.x, 3, 1e-4);
    EXPECT_NEAR(p.y, 4, 1e-4);
    EXPECT_NEAR(b.transform().localScale().x, 0.5f, 1e-5);
    EXPECT_EQ(b.Path(), "A/B");
    b.SetParent(nullptr);
    EXPECT_NEAR(b.transform().position().x, 3, 1e-4);
    EXPECT_NEAR(b.transform().localScale().x, 1, 1e-5);
}

} // namespace

namespace {

TEST_F(LifecycleTest, PathsNameTheNthOfSameNamedSiblings) {
    SceneObject& grid = runtime.CreateObject("Grid");
    // The siblings share a name, so the tag is what tells which of them a path found.
    for (int i = 0; i < 3; ++i) runtime.CreateObject("Item", &grid).SetTag("T" + std::to_string(i));
    runtime.CreateObject("Odd[1]", &grid);
    runtime.CreateObject("Grid").SetTag("Second");
    Scene& scene = runtime.scenes().GetActiveScene();
    struct Case {
        const char* path;
        const char* tag; // null: not found
    };
    // Indices count from zero among siblings of the same name, and a plain name means the first.
    // An index past the end or one that is not a number finds nothing, yet an object really named
    // "Odd[1]" is found by that name. The second Grid has no children, so "Grid[1]/Item" finds
    // nothing either.
    const Case cases[] = {{"Grid/Item", "T0"},     {"Grid/Item[0]", "T0"}, {"Grid/Item[2]", "T2"},
                          {"Grid/Item[3]", nullptr}, {"Grid/Item[x]", nullptr}, {"Grid/Odd[1]", "Untagged"},
                          {"Grid[1]", "Second"},   {"Grid[1]/Item", nullptr}};
    for (const Case& c : cases) {
        SceneObject* o = scene.Find(c.path);
        EXPECT_EQ(o ? o->tag() : std::string("none"), c.tag ? c.tag : "none") << c.path;
    }
}

} // namespace
