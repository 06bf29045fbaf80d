// SPDX-License-Identifier: MIT
#include "platform/application/StopSignals.h"

#include "core/frame/StopRequest.h"

#include <SDL.h>

#include <csignal>
#include <initializer_list>

namespace Engine {

namespace {
void OnSignal(int signal) { StopRequest::Request(signal); }
} // namespace

void StopSignals::Install() {
    // SDL would otherwise turn them into a quit event that a headless run never reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

} // namespace Engine
