// SPDX-License-Identifier: MIT
#include "platform/input/SdlEventPump.h"

#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/Button.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/Recorder.h"
#include "support/UiBuilder.h"

namespace Engine::Testing {
namespace {

// Builds SDL events by hand, passes them to an SdlEventPump and checks what reaches the engine:
// pointer and key state, button clicks, pauses and quit requests. Most tests hand events straight
// to Handle and then run one frame, in which the input system and the components see them. Others
// push them onto SDL's own queue and let Poll drain it, which matters where several events are
// judged together. The window is half the canvas in each direction and its y axis points down, so
// expected positions are doubled and flipped.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels, so callers
// divide by 540 and 960.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A non-zero repeat marks a key-down that the system generates while the key is held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

SDL_Event Of(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    return e;
}

std::unique_ptr<SdlRenderer> OpenDummyWindow() {
    // SDL reads this variable when its video part starts, so it has to be set before the window is
    // opened. The dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    std::vector<ContentProblem> problems;
    auto window = SdlRenderer::OpenWindow("test", 540, 960, problems);
    if (!window) ADD_FAILURE() << ProblemLines(problems);
    return window;
}

/// A 540 x 960 window on the dummy driver (half the canvas) with a button at canvas (100, 200) to (500, 500):
/// window x 50 to 250, y 710 to 860 from the top.
class SdlEventPumpTest : public RuntimeTest {
protected:
    SdlEventPumpTest() {
        // The four numbers are x, y, width and height, so the button ends at (500, 500).
        button = &ui.MakeImage("Play", canvas.gameObject(), At(100, 200, 400, 300)).gameObject().AddComponent<Button>();
        button->onClick.AddListener(&canvas, [this] { ++clicks; });
    }

    // All events of one call are handled before a single frame runs, so a press and a release
    // given together fall into the same frame.
    void Send(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) pump.Handle(e);
        runtime.Frame();
    }

    // Members are initialised in the order they are declared. The canvas needs `ui`, and the pump
    // needs `input` and `window`, so moving the pump up would hand it references that are not yet
    // set.
    UiBuilder ui{runtime};
    Canvas& canvas = ui.MakeCanvas();
    InputSystem& input = runtime.Provide(std::make_unique<InputSystem>(runtime));
    // The screen of a run in this window, as the host makes it.
    Screen& screen = runtime.Provide(std::make_unique<Screen>(540, 960));
    std::unique_ptr<SdlRenderer> window = OpenDummyWindow();
    SdlEventPump pump{runtime, input, *window};
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(SdlEventPumpTest, MouseAndTouchPressesAreClicksAtTheirCanvasPoint) {
    // The press at window (150, 785) is canvas (301, 349) and the release is elsewhere on the
    // button. Press and release need not share a point to make a click.
    Send({Mouse(SDL_MOUSEBUTTONDOWN, 150, 785), Mouse(SDL_MOUSEBUTTONUP, 240, 720)});
    EXPECT_EQ(clicks, 1);
    // A pixel stands for its centre: x is (240 + 0.5) * 2 = 481, and y, counted from the bottom,
    // is (960 - 720 - 0.5) * 2 = 479.
    EXPECT_NEAR(input.pointerPosition().x, 481, 1e-3);
    EXPECT_NEAR(input.pointerPosition().y, 479, 1e-3);

    // Released off the button (above it, where a y-down reading would still be on it): no click.
    Send({Mouse(SDL_MOUSEBUTTONDOWN, 150, 785), Mouse(SDL_MOUSEBUTTONUP, 150, 150)});
    EXPECT_EQ(clicks, 1);

    Send({Finger(SDL_FINGERDOWN, 150.0f / 540, 785.0f / 960), Finger(SDL_FINGERUP, 150.0f / 540, 785.0f / 960)});
    EXPECT_EQ(clicks, 2);

    // SDL's mouse copies of touches and other buttons than the left one press nothing.
    Send({Mouse(SDL_MOUSEBUTTONDOWN, 150, 785, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEBUTTONUP, 150, 785, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
          Mouse(SDL_MOUSEBUTTONDOWN, 150, 785, SDL_BUTTON_RIGHT), Mouse(SDL_MOUSEBUTTONUP, 150, 785, SDL_BUTTON_RIGHT)});
    EXPECT_EQ(clicks, 2);
    // A missing click alone would not prove that the events were ignored; this shows that they did
    // not press the pointer either.
    EXPECT_FALSE(input.PointerDownThisFrame());
}

TEST_F(SdlEventPumpTest, EscapeIsTheBackKeyAndRepeatsAreIgnored) {
    Send({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(input.KeyDownThisFrame(KeyCode::Escape));
    // The repeat must not look like a second press, yet the key stays held until its key-up
    // arrives.
    Send({Key(SDL_KEYDOWN, SDLK_ESCAPE, 1)});
    EXPECT_FALSE(input.KeyDownThisFrame(KeyCode::Escape));
    EXPECT_TRUE(input.KeyHeld(KeyCode::Escape));
    Send({Key(SDL_KEYUP, SDLK_ESCAPE)});
    EXPECT_TRUE(input.KeyUpThisFrame(KeyCode::Escape));
    // Android's back key is reported as Escape, and its release counts even though no press was
    // sent before it.
    Send({Key(SDL_KEYUP, SDLK_AC_BACK)});
    EXPECT_TRUE(input.KeyUpThisFrame(KeyCode::Escape));
}

TEST_F(SdlEventPumpTest, BackgroundPausesAndForegroundResumes) {
    // With the update entries off, the journal holds only the hooks that the test is about.
    runtime.CreateObject("R").AddComponent<Recorder>().journalUpdates = false;
    // This frame lets the new component start, and clearing the journal afterwards removes those
    // first entries.
    runtime.Frame();
    Journal().clear();
    Send({Of(SDL_APP_WILLENTERBACKGROUND)});
    Send({Of(SDL_APP_DIDENTERFOREGROUND)});
    EXPECT_THAT(Journal(), ::testing::ElementsAre("R.Pause", "R.Resume"));
}

SDL_Event Window(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

TEST_F(SdlEventPumpTest, LosingFocusOrMinimisingPausesOnceAndPIsAKeyOfTheGame) {
    runtime.CreateObject("R").AddComponent<Recorder>().journalUpdates = false;
    runtime.Frame();
    Journal().clear();
    // Two reasons to pause arrive together but must give one Pause, just as the two events of the
    // next line give one Resume.
    Send({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED)});
    Send({Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    // P opens and closes a level's pause dialog through the game's own key handling, not an application pause.
    Send({Key(SDL_KEYDOWN, SDLK_p)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::P));
    Send({Key(SDL_KEYUP, SDLK_p)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::P));
    // A browser's page hidden behind another tab, and its blur with it.
    Send({Window(SDL_WINDOWEVENT_HIDDEN), Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    Send({Window(SDL_WINDOWEVENT_SHOWN)});
    EXPECT_THAT(Journal(), ::testing::ElementsAre("R.Pause", "R.Resume", "R.Pause", "R.Resume"));
}

TEST_F(SdlEventPumpTest, OnePollPausesForTheLastStateOfItsEventsOnly) {
    runtime.CreateObject("R").AddComponent<Recorder>().journalUpdates = false;
    runtime.Frame();
    Journal().clear();
    // Queues all the events first and polls once, so the pump sees them as one batch. The ASSERT
    // returns from this lambda only, not from the test.
    const auto poll = [&](std::initializer_list<Uint8> events) {
        for (Uint8 event : events) {
            SDL_Event e = Window(event);
            // SDL copies the event into its queue, so the local variable may go out of scope; a
            // result of 1 means that it was added.
            ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
        }
        pump.Poll();
        runtime.Frame();
    };
    // A browser's window is hidden and shown again as it opens: no pause.
    poll({SDL_WINDOWEVENT_SHOWN, SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_SHOWN});
    // The batch held a hidden event, but it ended with the window shown and focused, and that
    // final state decides.
    EXPECT_THAT(Journal(), ::testing::ElementsAre());
    poll({SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_FOCUS_LOST});
    poll({SDL_WINDOWEVENT_FOCUS_GAINED});
    poll({SDL_WINDOWEVENT_SHOWN});
    // Hiding and losing focus pause once, and the focus and the window returning in two separate
    // polls resume once.
    EXPECT_THAT(Journal(), ::testing::ElementsAre("R.Pause", "R.Resume"));
}

TEST_F(SdlEventPumpTest, ArrowsAndADTapTheHalvesOfTheScreen) {
    // Buttons over each half count the taps that reach them.
    int left = 0, right = 0;
    // The canvas is 1080 x 1920, so each button covers one half in full height and meets the other
    // at x = 540.
    ui.MakeImage("Left", canvas.gameObject(), At(0, 0, 540, 1920)).gameObject().AddComponent<Button>().onClick.AddListener(&canvas, [&] { ++left; });
    ui.MakeImage("Right", canvas.gameObject(), At(540, 0, 540, 1920)).gameObject().AddComponent<Button>().onClick.AddListener(&canvas, [&] { ++right; });
    Send({Key(SDL_KEYDOWN, SDLK_LEFT)});
    Send({Key(SDL_KEYUP, SDLK_LEFT), Key(SDL_KEYDOWN, SDLK_d)});
    // The A key taps left again, while the Right arrow is marked as a repeat and must not tap.
    // That leaves two left taps, Left and A, and one right tap from D.
    Send({Key(SDL_KEYDOWN, SDLK_a), Key(SDL_KEYDOWN, SDLK_RIGHT, 1)});
    EXPECT_EQ(left, 2);
    EXPECT_EQ(right, 1);
}

TEST_F(SdlEventPumpTest, ClosingTheWindowQuits) {
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    pump.Handle(close);
    // The request is set by Handle itself, with no frame run in between.
    EXPECT_TRUE(runtime.quitRequested());

    // The first runtime already has its quit request, so the SDL_QUIT case needs a fresh one to
    // prove anything.
    Runtime again;
    SdlEventPump queued(again, again.Provide(std::make_unique<InputSystem>(again)), *window);
    SDL_Event quit = Of(SDL_QUIT);
    ASSERT_EQ(SDL_PushEvent(&quit), 1) << SDL_GetError();
    queued.Poll();
    EXPECT_TRUE(again.quitRequested());
}

} // namespace
} // namespace Engine::Testing
