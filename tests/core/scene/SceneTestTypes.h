// SPDX-License-Identifier: MIT
#pragma once

#include "core/event/BoundEvent.h"
#include "core/object/Component.h"
#include "core/object/CoreTypes.h"
#include "core/frame/Runtime.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Testing {

enum class CountMode { Up, Down };

} // namespace Engine::Testing

template <>
struct Engine::EnumNames<Engine::Testing::CountMode> {
    static constexpr bool defined = true;
    static constexpr std::pair<std::string_view, Engine::Testing::CountMode> entries[] = {
        {"Up", Engine::Testing::CountMode::Up}, {"Down", Engine::Testing::CountMode::Down}};
};

namespace Engine::Testing {

struct Limits {
    int low = 0;
    int high = 0;
    static void Describe(TypeBuilder<Limits>& t) {
        t.Field("low", &Limits::low);
        t.Field("high", &Limits::high);
    }
};

struct LevelData {
    int worms = 0;
    static void Describe(TypeBuilder<LevelData>& t) { t.Field("worms", &LevelData::worms); }
};

struct LevelDataCollection {
    std::vector<LevelData> levels;
    static void Describe(TypeBuilder<LevelDataCollection>& t) { t.Field("levels", &LevelDataCollection::levels); }
};

/// Keeps a number; private fields configured from scene data.
class Counter : public Component {
public:
    int Count() const { return count_; }
    void SetCount(int c) {
        count_ = c;
        ++setterCalls;
    }
    void Add(int n) { count_ += n; }
    CountMode mode() const { return mode_; }
    Color tint() const { return tint_; }
    const std::vector<int>& steps() const { return steps_; }
    const Limits& limits() const { return limits_; }
    int setterCalls = 0;

    static void Describe(TypeBuilder<Counter>& t) {
        t.Field("count", &Counter::count_);
        t.Field("mode", &Counter::mode_);
        t.Field("tint", &Counter::tint_);
        t.Field("steps", &Counter::steps_);
        t.Field("limits", &Counter::limits_);
        t.Property("Count", &Counter::Count, &Counter::SetCount);
        t.Operation("Add", &Counter::Add);
    }

private:
    int count_ = 0;
    CountMode mode_ = CountMode::Up;
    Color tint_{1, 1, 1, 1};
    std::vector<int> steps_;
    Limits limits_;
};

/// A button-like component: a click event and a value event.
class TestButton : public Component {
public:
    std::string label;
    Ref<SceneObject> icon;
    BoundEvent<> onClick;
    IntEvent onValue;

    static void Describe(TypeBuilder<TestButton>& t) {
        t.Field("label", &TestButton::label);
        t.Field("icon", &TestButton::icon);
        t.Event("OnClick", &TestButton::onClick);
        t.Event("OnValue", &TestButton::onValue);
    }
};

/// Points at objects inside its own tree.
class Marker : public Component {
public:
    Ref<SceneObject> target;
    Ref<Counter> counter;
    BoundEvent<> onPing;
    static void Describe(TypeBuilder<Marker>& t) {
        t.Field("target", &Marker::target);
        t.Field("counter", &Marker::counter);
        t.Event("OnPing", &Marker::onPing);
    }
};

/// Holds assets: a template and a data asset.
class Spawner : public Component {
public:
    std::shared_ptr<Template> pointer;
    std::shared_ptr<LevelDataCollection> levelData;
    static void Describe(TypeBuilder<Spawner>& t) {
        t.Field("pointer", &Spawner::pointer);
        t.Field("levelData", &Spawner::levelData);
    }
};

/// A record with its own events, as the comparison records have: one described with Event, one with Field.
struct Threshold {
    int value = 0;
    BoundEvent<> onReached;
    IntEvent onPassed;
    static void Describe(TypeBuilder<Threshold>& t) {
        t.Field("value", &Threshold::value);
        t.Event("OnReached", &Threshold::onReached);
        t.Field("OnPassed", &Threshold::onPassed);
    }
};

/// A record its own event passes by pointer, as achievements are.
struct Badge {
    int level = 0;
    BoundEvent<Badge*> onChanged;
    static void Describe(TypeBuilder<Badge>& t) {
        t.Field("level", &Badge::level);
        t.Event("OnChanged", &Badge::onChanged);
    }
};

/// Holds events in a list (one per state), inside a record and inside a list of records.
class Switchboard : public Component {
public:
    std::vector<BoundEvent<>> states;
    Threshold threshold;
    std::vector<Badge> badges;
    BoolEvent onToggle;
    Badge* shown = nullptr;
    void Show(Badge* b) { shown = b; }

    static void Describe(TypeBuilder<Switchboard>& t) {
        t.Field("states", &Switchboard::states);
        t.Field("threshold", &Switchboard::threshold);
        t.Field("badges", &Switchboard::badges);
        t.Field("OnToggle", &Switchboard::onToggle);
        t.Operation("Show", &Switchboard::Show);
    }
};

/// Keeps its object across scene loads from its Awake.
class Survivor : public Component {
public:
    void Awake() override { DontDestroyOnLoad(gameObject()); }
    static void Describe(TypeBuilder<Survivor>&) {}
};

/// Named like a manager the game has, for near-miss messages.
class GameEventsManager : public Component {
public:
    static void Describe(TypeBuilder<GameEventsManager>&) {}
};

inline void RegisterSceneTestTypes() {
    TypeRegistry& r = TypeRegistry::Global();
    RegisterCoreTypes(r);
    r.Register<Counter>("Tests.Counter");
    r.Register<TestButton>("Tests.TestButton");
    r.Register<Marker>("Tests.Marker");
    r.Register<Spawner>("Tests.Spawner");
    r.Register<Survivor>("Tests.Survivor");
    r.Register<GameEventsManager>("Tests.GameEventsManager");
    r.Register<Limits>("Tests.Limits");
    r.Register<LevelData>("Tests.LevelData");
    r.Register<LevelDataCollection>("Tests.LevelDataCollection");
    r.Register<Switchboard>("Tests.Switchboard");
    r.Register<Threshold>("Tests.Threshold");
    r.Register<Badge>("Tests.Badge");
}

} // namespace Engine::Testing

