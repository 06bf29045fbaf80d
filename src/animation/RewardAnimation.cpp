// SPDX-License-Identifier: MIT
#include "animation/RewardAnimation.h"

#include "core/scene/Scene.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeBuilder.h"

#include <memory>
#include <string_view>

namespace Animations {

namespace {

// Reveals reward animations one at a time, up to the number a counter reports. The counter is
// looked up by object name, depth first through the active objects of the loaded scenes, at Awake
// and again when a routine starts without one. Each routine then alternates a real-time wait with
// enabling one panel slot, and rereads the counter after every step.
Engine::SceneObject* FindActive(const std::vector<std::unique_ptr<Engine::SceneObject>>& objects, std::string_view name) {
    for (const auto& o : objects) {
        // Skips the whole subtree, as nothing below an inactive object is active in the hierarchy.
        if (!o->activeInHierarchy()) continue;
        if (o->name() == name) return o.get();
        if (Engine::SceneObject* found = FindActive(o->children(), name)) return found;
    }
    return nullptr;
}

/// The first active object of that name in any loaded scene, survivors last.
Engine::SceneObject* FindActiveObject(std::string_view name) {
    const Engine::SceneManager& scenes = Engine::SceneManager::Current();
    for (const auto& scene : scenes.loadedScenes())
        if (Engine::SceneObject* o = FindActive(scene->roots(), name)) return o;
    if (const Engine::Scene* survivors = scenes.survivorsIfAny()) return FindActive(survivors->roots(), name);
    return nullptr;
}

} // namespace

void RewardAnimation::Awake() { FindCounter(); }

void RewardAnimation::FindCounter() {
    if (Engine::SceneObject* o = FindActiveObject(wormMangerName)) counterEvent = o->GetComponent<Events::CounterConditionEvent>();
}

void RewardAnimation::PlayRewardRoutine() { Engine::StartRoutine(this, RewardRoutine()); }

Engine::TimedRoutine RewardAnimation::RewardRoutine() {
    // Tries again because the counter may have been missing at Awake or destroyed since.
    if (!counterEvent.Get()) FindCounter();
    // Without a worm counter there is nothing to count: the panel stays as it is.
    if (!counterEvent.Get() || counterEvent->Counter() <= 0) co_return;
    for (size_t i = 0;;) {
        // The wait comes first, so the first animation starts half a second after the call, not at
        // once.
        co_await Engine::WaitRealtime(0.5);
        if (i >= RewardPanel.size()) co_return;
        // An empty slot enables nothing but still uses up its half second and counts as one step.
        if (Engine::Animation* animation = RewardPanel[i].Get()) animation->SetEnabled(true);
        ++i;
        const Events::CounterConditionEvent* counter = counterEvent.Get();
        // With a counter of 2, slots 0 and 1 are enabled at 0.5 and 1 second, then i is 2 and the
        // routine ends. The signed cast lets a counter that has dropped below zero end it too.
        if (!counter || static_cast<int64_t>(i) >= counter->Counter()) co_return;
    }
}

void RewardAnimation::Describe(Engine::TypeBuilder<RewardAnimation>& t) {
    t.Field("RewardPanel", &RewardAnimation::RewardPanel).Doc("The reward animations, one per worm, in order; they start disabled. Three empty slots by default");
    t.Field("counterEvent", &RewardAnimation::counterEvent).Doc("The worm counter whose worms the dialog shows");
    t.Operation<&RewardAnimation::PlayRewardRoutine>("PlayRewardRoutine").Doc("Starts the reward routine and returns at once; each call runs a routine of its own");
}

} // namespace Animations
