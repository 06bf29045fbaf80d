// SPDX-License-Identifier: MIT
#include "analytics/RateUs.h"

#include "core/registry/TypeBuilder.h"
#include "platform/application/Application.h"
#include "platform/sdk/AnalyticsReporter.h"

namespace Management {

// Turns the lit stars of a rating dialog into a number, opens the store page and reports the
// result. The constructor fills both links from the build settings, so they hold usable defaults
// before anything else assigns them. Rate then does the whole job in one call.
RateUs::RateUs()
    : androidLink("market://details?id=" + Engine::BuildSettings::GetString("packageIdentifier")),
      IOSLink(Engine::BuildSettings::GetString("iosStoreLink")) {}

void RateUs::Rate(std::string showReason) {
    for (const auto& star : Stars) {
        const Engine::SceneObject* s = star.Get();
        // Counting stops at the first empty reference or unlit star, so lit, lit, unlit, lit adds
        // 2.
        if (!s || !s->activeSelf()) break;
        ++rate;
    }
    Engine::Application::OpenURL(androidLink);
    // The reporter is optional and comes last: the store page opens without it too.
    if (Engine::AnalyticsReporter* reporter = Engine::Service<Engine::AnalyticsReporter>())
        reporter->Report("rate_us", {{"show_reason", std::move(showReason)}, {"rate_result", rate}});
}

void RateUs::Describe(Engine::TypeBuilder<RateUs>& t) {
    t.Field("Stars", &RateUs::Stars).Doc("The dialog's stars from the first; a star is lit while its own active flag is set");
    t.Field("rate", &RateUs::rate).Doc("Set to 0 when the component is made; each Rate adds the lit stars to it");
    t.Field("androidLink", &RateUs::androidLink).Doc("The store page opened by Rate; empty: \"market://details?id=\" and the build setting \"packageIdentifier\"");
    t.Field("IOSLink", &RateUs::IOSLink).Doc("The other platform's store page; empty: the build setting \"iosStoreLink\"; nothing opens it here");
    t.Operation<&RateUs::Rate>("Rate").Doc("Adds the lit stars before the first unlit one to rate, opens androidLink, reports \"rate_us\"");
}

} // namespace Management
