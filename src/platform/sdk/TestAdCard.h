// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Ref.h"
#include "core/object/SceneObject.h"

#include <functional>
#include <string>

namespace Engine {

class Text;

/// The full-screen card of a simulated ad in a window: "Test ad", the network's name, a countdown and a close
/// button, on a canvas drawn above every other. It is made of ordinary UI objects that survive scene loads and
/// go when the card does.
class TestAdCard {
public:
    TestAdCard(const std::string& network, bool rewarded, std::function<void()> onClose);
    ~TestAdCard();
    TestAdCard(const TestAdCard&) = delete;
    TestAdCard& operator=(const TestAdCard&) = delete;

    /// Shows the seconds left; a rewarded video's close button says whether closing now earns the reward.
    void Update(double remaining);

    /// Drawn in front of any game canvas.
    static constexpr int kSortingOrder = 32000;

private:
    Ref<SceneObject> root_;
    Ref<Text> countdown_;
    Ref<Text> closeLabel_;
    bool rewarded_;
};

} // namespace Engine
