// SPDX-License-Identifier: MIT
#include "platform/input/InputRecorder.h"

#include "core/scene/ContentFile.h"

#include <fmt/format.h>

namespace Engine {

namespace {
// The shortest text that reads back as the same double or float.
std::string Exact(double v) { return fmt::format("{}", v); }
// Kept apart from the double overload because widening would change the text: the float 0.1 prints
// as 0.1, but as a double it would print as 0.10000000149011612.
std::string Exact(float v) { return fmt::format("{}", v); }

// Searches the enum's name table backwards, from value to name; a value that is not in the table
// gives "None".
std::string KeyName(KeyCode key) {
    for (const auto& [name, k] : EnumNames<KeyCode>::entries)
        if (k == key) return std::string(name);
    return "None";
}
} // namespace

// Passes the inner clock's step through unchanged and tells the recorder about it. Asking for a
// frame is what advances the recorder's frame number, so inputs recorded afterwards carry the
// number of the frame just timed.
class InputRecorder::Clock : public FrameClock {
public:
    Clock(InputRecorder& recorder, std::unique_ptr<FrameClock> inner) : recorder_(recorder), inner_(std::move(inner)) {}
    double NextFrame() override {
        const double dt = inner_->NextFrame();
        recorder_.Time(dt);
        return dt;
    }

private:
    InputRecorder& recorder_;
    std::unique_ptr<FrameClock> inner_;
};

InputRecorder::InputRecorder(std::vector<std::string> header) : header_(std::move(header)) {}

std::unique_ptr<FrameClock> InputRecorder::Wrap(std::unique_ptr<FrameClock> inner) {
    return std::make_unique<Clock>(*this, std::move(inner));
}

// Writes a step only where it differs from the last one: steps of 0.016, 0.016 and 0.02 give "1 dt
// 0.016" and "3 dt 0.02". The comparison is exact, as a replay needs the same value. Frame 1 is
// written without comparing, because lastDt_ holds no measured step yet.
void InputRecorder::Time(double dt) {
    ++frame_;
    if (frame_ > 1 && dt == lastDt_) return;
    lastDt_ = dt;
    Line("dt " + Exact(dt));
}

void InputRecorder::Line(const std::string& action) { lines_.push_back(fmt::format("{} {}", frame_, action)); }

void InputRecorder::KeyDown(KeyCode key) { Line("keydown " + KeyName(key)); }
void InputRecorder::KeyUp(KeyCode key) { Line("keyup " + KeyName(key)); }
void InputRecorder::PointerDown(Vector2 p) { Line(fmt::format("press {} {}", Exact(p.x), Exact(p.y))); }
void InputRecorder::PointerUp(Vector2 p) { Line(fmt::format("release {} {}", Exact(p.x), Exact(p.y))); }
void InputRecorder::Pause(bool paused) { Line(paused ? "pause" : "resume"); }

// The "# " makes the script parser skip header lines. Without a timed frame no quit is written, as
// frame 0 is not a valid script frame.
std::string InputRecorder::Text(bool finished) const {
    std::string out;
    for (const auto& h : header_) out += "# " + h + "\n";
    for (const auto& l : lines_) out += l + "\n";
    // The replay quits after the last frame the session ran, as the session did.
    if (finished && frame_ > 0) out += fmt::format("{} quit\n", frame_);
    return out;
}

bool InputRecorder::Save(const std::string& path, std::vector<ContentProblem>& problems) const {
    return ContentFile::WriteNamed(path, Text(true), problems);
}

} // namespace Engine
