// SPDX-License-Identifier: MIT
#include "platform/input/InputScriptPlayer.h"

#include "core/log/Log.h"
#include "core/scene/SceneManager.h"
#include "core/registry/TypeRegistry.h"
#include "core/scene/OperationLookup.h"
#include "platform/input/InputSystem.h"
#include "platform/sdk/AdSimulator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"

#include <cstdio>
#include <cstdlib>

namespace Engine {

namespace {
// Reads a script argument: references are object paths in any loaded scene.
class ScriptReadContext : public ReadContext {
public:
    explicit ScriptReadContext(SceneManager& scenes) : scenes_(scenes) {}
    void Error(std::string message) override {
        // Only the first message is kept, so a fault found while resolving a reference is not
        // replaced by one raised later in the same read.
        if (error.empty()) error = std::move(message);
    }
    Object* ResolveReference(const Json& reference, const TypeInfo* type) override {
        const std::string path = reference.value("ref", "");
        SceneObject* o = scenes_.FindObject(path);
        if (!o) {
            Error(OperationLookup::UnresolvedObject(path, {}));
            return nullptr;
        }
        // With no type asked for, or when the object itself casts to it, the object is the answer.
        // Otherwise the first component that casts wins, so component order decides between
        // several matches.
        if (!type || (type->cast && type->cast(o))) return o;
        for (auto& c : o->components())
            if (type->cast && type->cast(c.get())) return c.get();
        // type cannot be null here, because a null type has already returned the object above.
        Error(fmt::format("\"{}\" has no {}", path, type->name));
        return nullptr;
    }
    std::string error;

private:
    SceneManager& scenes_;
};
} // namespace

namespace {
// The player feeds the input system: a run provides that first.
InputSystem& InputOf(Runtime& runtime) {
    // The player holds the input system by reference, so a missing service has to stop the run
    // here, in the constructor's initialiser list, before the reference is bound.
    InputSystem* input = runtime.Service<InputSystem>();
    if (!input) {
        std::fputs("perch: an input script player needs the runtime's input system, provided before it\n", stderr);
        std::abort();
    }
    return *input;
}
} // namespace

InputScriptPlayer::InputScriptPlayer(Runtime& runtime, InputScript script)
    : runtime_(runtime), input_(InputOf(runtime)), script_(std::move(script)) {}

// Runs the actions that are due, then flushes the input they queued. With actions at frames 1, 1
// and 3, the first call runs two, the second none and the third one.
void InputScriptPlayer::OnInput() {
    ++frame_;
    const auto& actions = script_.actions();
    bool queued = false;
    // The loop stops at the first action that is not yet due, so the script must hold its actions
    // in frame order: an early action listed behind a later one would wait for it. An action whose
    // frame has already passed still runs.
    while (next_ < actions.size() && actions[next_].frame <= frame_) {
        // next_ moves on before the action runs, so a failed action is not tried again.
        const InputAction& a = actions[next_++];
        Run(a);
        // These kinds only fill the input system's queue. Clicks, toggles and calls act at once
        // inside Run, so a click listed after a key in the same frame still happens before that
        // key is dispatched. A new queueing kind must be added here, or its input may wait for a
        // later dispatch.
        queued = queued || a.kind == InputActionKind::Key || a.kind == InputActionKind::Tap ||
                 a.kind == InputActionKind::Pause || a.kind == InputActionKind::Resume ||
                 a.kind == InputActionKind::Press || a.kind == InputActionKind::Release ||
                 a.kind == InputActionKind::KeyDown || a.kind == InputActionKind::KeyUp;
    }
    // The input system may already have had its turn this frame.
    if (queued) input_.Dispatch();
}

// Counts the failure and reports it with the script's source and the action's line. It returns
// void like its callers, which lets them leave with "return Fail(...)".
void InputScriptPlayer::Fail(const InputAction& a, std::string_view message) {
    ++failures_;
    ContentProblem p(script_.source(), "", std::string(message));
    p.line = a.line;
    ReportProblems({p});
}

void InputScriptPlayer::Run(const InputAction& a) {
    switch (a.kind) {
    case InputActionKind::Click:
    case InputActionKind::Toggle: {
        // The path is looked up when the action runs, so it can name an object that an earlier
        // action or frame created.
        SceneObject* o = runtime_.scenes().FindObject(a.path);
        if (!o) return Fail(a, OperationLookup::UnresolvedObject(a.path, {}));
        if (a.kind == InputActionKind::Click) {
            auto* b = o->GetComponent<Button>();
            if (!b) return Fail(a, fmt::format("\"{}\" has no Button", a.path));
            b->Click();
        } else {
            auto* t = o->GetComponent<Toggle>();
            if (!t) return Fail(a, fmt::format("\"{}\" has no Toggle", a.path));
            t->Click();
        }
        return;
    }
    case InputActionKind::Call:
        return RunCall(a);
    case InputActionKind::Key:
        // Press goes before release, and both are queued within the same frame.
        input_.QueueKeyDown(a.key);
        input_.QueueKeyUp(a.key);
        return;
    case InputActionKind::Tap:
        return input_.QueueTap(a.side);
    case InputActionKind::Pause:
    case InputActionKind::Resume:
        return input_.QueuePause(a.kind == InputActionKind::Pause);
    case InputActionKind::Quit:
        return runtime_.Quit();
    // A run without the ad simulator counts this action as a failure and goes on.
    case InputActionKind::Ads:
        // From now on: loads already answered or ads already on screen keep what they had.
        if (AdSimulator* ads = runtime_.Service<AdSimulator>()) ads->settings().Apply(a.argumentText);
        else Fail(a, "this run simulates no ad networks");
        return;
    case InputActionKind::Press:
        return input_.QueuePointerDown(a.point);
    case InputActionKind::Release:
        return input_.QueuePointerUp(a.point);
    case InputActionKind::KeyDown:
        return input_.QueueKeyDown(a.key);
    case InputActionKind::KeyUp:
        return input_.QueueKeyUp(a.key);
    // The action does nothing here, but OnInput still steps past it, so finished() can become
    // true.
    case InputActionKind::Dt:
        // The run's frame clock reads the time steps before the frame begins (ScriptFrameClock).
        return;
    }
}

// Finds the operation, checks that an argument is present exactly when the operation has a
// parameter, converts the argument to the parameter's type and only then calls. Each failed check
// leaves before the operation has run.
void InputScriptPlayer::RunCall(const InputAction& a) {
    SceneObject* o = runtime_.scenes().FindObject(a.path);
    if (!o) return Fail(a, OperationLookup::UnresolvedObject(a.path, {}));
    const OperationLookup found =
        OperationLookup::Find(*o, a.path, &a.component, a.operation, a.argument.has_value(), nullptr);
    if (!found.operation) return Fail(a, found.fault);
    const OperationInfo* op = found.operation;
    void* self = found.self;
    // No component type means that the operation belongs to the object itself. The name is used
    // only in the messages below.
    const std::string& type = found.componentType ? found.componentType->name : TypeInfoFor<SceneObject>().name;
    if (!op->param) {
        if (a.argument) return Fail(a, OperationLookup::TakesNoArgument(a.operation));
        op->Call(self, nullptr);
        return;
    }
    if (!a.argument) return Fail(a, fmt::format("{}.{} needs an argument ({})", type, op->name, op->param->Name()));
    // Works on a copy, so the script's own argument stays as it was parsed. For an argument
    // written 12, a string parameter gets the text "12", a reference parameter gets {"ref": "12"},
    // and other kinds get the parsed value.
    Json arg = *a.argument;
    // A bare word or number is the text itself where the parameter is a string or an object path.
    if (op->param->Kind() == ValueKind::String) arg = a.argumentText;
    else if (op->param->Kind() == ValueKind::Reference) arg = Json{{"ref", a.argumentText}};
    // The value's storage is held until this method returns, so the pointer given to the operation
    // is valid for the length of the call only.
    auto value = op->param->Make();
    ScriptReadContext ctx(runtime_.scenes());
    op->param->Read(value.get(), arg, ctx);
    // Read reports faults through the context, so this must be checked before the call; otherwise
    // the operation could run with a value that was not fully read.
    if (!ctx.error.empty()) return Fail(a, fmt::format("argument of {}.{}: {}", type, op->name, ctx.error));
    op->Call(self, value.get());
}

} // namespace Engine
