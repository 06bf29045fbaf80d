// SPDX-License-Identifier: MIT
#include "analytics/RateUs.h"

#include "core/registry/TypeBuilder.h"
#include "platform/application/Application.h"
#include "platform/sdk/AnalyticsReporter.h"

namespace Management {

RateUs::RateUs()
    : androidLink("market://details?id=" + Engine::BuildSettings::GetString("packageIdentifier")),
      IOSLink(Engine::BuildSettings::GetString("iosStoreLink")) {}

void RateUs::Rate(std::string showReason) {
    for (const auto& star : Stars) {
        const Engine::SceneObject* s = star.Get();
        if (!s || !s->activeSelf()) break;
        ++rate;
    }
    Engine::Application::OpenURL(androidLink);
    if (Engine::AnalyticsReporter* reporter = Engine::Service<Engine::AnalyticsReporter>())
        reporter->Report("rate_us", {{"show_reason", std::move(showReason)}, {"rate_result", rate}});
}

void RateUs::Describe(Engine::TypeBuilder<RateUs>& t) {
    t.Field("Stars", &RateUs::Stars);
    t.Field("rate", &RateUs::rate);
    t.Field("androidLink", &RateUs::androidLink);
    t.Field("IOSLink", &RateUs::IOSLink);
    t.Operation<&RateUs::Rate>("Rate");
}

} // namespace Management
