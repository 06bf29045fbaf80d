// SPDX-License-Identifier: MIT
#include "platform/sdk/TestAdCard.h"

#include "core/frame/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

#include <cmath>

namespace Engine {

namespace {
// Builds a simulated ad's card from scene objects and keeps its texts up to date. The constructor
// makes a root with a canvas and hangs the labels and the close button under it; Update then
// rewrites the countdown and the button's label, and the destructor destroys the root. The card
// holds its objects through Refs and checks each one before use.
RectTransform& Place(SceneObject& o, Vector2 anchorMin, Vector2 anchorMax, Vector2 position, Vector2 size) {
    auto& r = o.AddComponent<RectTransform>();
    r.SetAnchorMin(anchorMin);
    r.SetAnchorMax(anchorMax);
    r.SetAnchoredPosition(position);
    r.SetSizeDelta(size);
    return r;
}

// Makes a text centred on its parent, with position as the offset from the middle. It needs a
// current runtime, which the constructor has checked before calling it.
Text& Label(SceneObject& parent, const char* name, std::string text, int size, Vector2 position) {
    SceneObject& o = Runtime::Current()->CreateObject(name, &parent);
    Place(o, {0.5f, 0.5f}, {0.5f, 0.5f}, position, {900, 160});
    auto& t = o.AddComponent<Text>();
    t.SetText(std::move(text));
    t.SetFontSize(size);
    t.SetAlignment(TextAnchor::MiddleCenter);
    return t;
}
} // namespace

TestAdCard::TestAdCard(const std::string& network, bool rewarded, std::function<void()> onClose) : rewarded_(rewarded) {
    Runtime* runtime = Runtime::Current();
    // Without a runtime the card stays empty: the Refs are never set, so Update and the destructor
    // do nothing.
    if (!runtime) return;
    SceneObject& root = runtime->CreateObject("TestAdCard");
    DontDestroyOnLoad(root);
    root_ = &root;
    // Anchors in opposite corners and no size of its own stretch the root over the whole area.
    Place(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    root.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);
    root.AddComponent<Image>().SetColor(Color{0.08f, 0.09f, 0.12f, 1});
    Label(root, "Title", "Test ad", 120, {0, 300});
    Label(root, "Network", network + (rewarded ? " rewarded video" : " interstitial"), 60, {0, 120});
    // Left blank until the first Update fills in the number.
    countdown_ = &Label(root, "Countdown", "", 90, {0, -100});

    SceneObject& close = runtime->CreateObject("Close", &root);
    Place(close, {1, 1}, {1, 1}, {-110, -110}, {160, 160});
    close.AddComponent<Image>().SetColor(Color{0.85f, 0.85f, 0.88f, 1});
    close.AddComponent<Button>().onClick.AddListener(nullptr, std::function<void()>(std::move(onClose)));
    closeLabel_ = &Label(close, "Label", "X", 80, {0, 0});
    closeLabel_->SetColor(Color{0.08f, 0.09f, 0.12f, 1});
    // Done last, when all the objects the layout has to place exist.
    if (Canvas* canvas = root.GetComponent<Canvas>()) canvas->RefreshLayout();
}

TestAdCard::~TestAdCard() {
    if (SceneObject* root = root_.Get()) Destroy(root);
}

void TestAdCard::Update(double remaining) {
    // Rounding up keeps a number on show until the time is really over: 4.2 shows 5, 0.3 shows 1,
    // and 0 shows "Done".
    if (Text* t = countdown_.Get())
        t->SetText(remaining > 0 ? fmt::format("{}", static_cast<int>(std::ceil(remaining))) : "Done");
    // On a rewarded video "X" means that closing now gives up the reward and "OK" that it is
    // earned; an interstitial keeps its "X".
    if (Text* t = closeLabel_.Get(); t && rewarded_) t->SetText(remaining > 0 ? "X" : "OK");
}

} // namespace Engine
