// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"

#include <functional>
#include <string_view>
#include <utility>

namespace Engine {

/// Where a traced run's lines of what happens outside the game's own log go: sounds started and stopped
/// ("audio"), links opened ("application"), analytics reports ("analytics"), the simulated networks ("ads"),
/// scene loads ("scene"). `perch run --trace` provides one that prints them; a run that is not traced has none,
/// and nothing formats a line for it:
///
///     if (Trace* trace = Service<Trace>()) trace->Write("audio", fmt::format("audio stop {}", name));
///
/// A runtime being destroyed traces nothing: its run ended at its Shutdown.
class Trace : public RuntimeService {
public:
    using Writer = std::function<void(std::string_view kind, std::string_view line)>;
    explicit Trace(Writer write) : write_(std::move(write)) {}
    void Write(std::string_view kind, std::string_view line) { write_(kind, line); }

private:
    Writer write_;
};

} // namespace Engine
