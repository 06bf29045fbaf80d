// SPDX-License-Identifier: MIT
#include "shell/GoURL.h"

#include "core/registry/TypeBuilder.h"
#include "platform/application/Application.h"

// Runs link opening as a routine, because whether apiURL worked shows only later, when a pause or
// resume has set leftApp.
void GoURL::OpenURL() { Engine::StartRoutine(this, Go()); }

Engine::TimedRoutine GoURL::Go() {
    if (apiURL.empty()) {
        if (!webURL.empty()) Engine::Application::OpenURL(webURL);
        co_return;
    }
    Engine::Application::OpenURL(apiURL);
    co_await Engine::Wait(1);
    // The flag is cleared here so that this departure does not count for the next link, which
    // would then skip its web fallback.
    if (leftApp) {
        leftApp = false;
        co_return;
    }
    // A link without a web fallback has nothing more to open.
    if (!webURL.empty()) Engine::Application::OpenURL(webURL);
}

void GoURL::Describe(Engine::TypeBuilder<GoURL>& t) {
    t.Field("apiURL", &GoURL::apiURL).Doc("Tried first; empty for none");
    t.Field("webURL", &GoURL::webURL).Doc("Opened when apiURL is empty or did not take the player out of the application");
    t.Operation<&GoURL::OpenURL>("OpenURL").Doc("Starts the link routine");
}
