// SPDX-License-Identifier: MIT
#include "platform/sdk/AttributionSdk.h"

#include "core/registry/Json.h"
#include "platform/application/Application.h"
#include "platform/sdk/AnalyticsJournal.h"
#include "platform/sdk/SdkTrace.h"

namespace Engine {

// Records the calls made to the SDK as journal lines and does nothing else with them. Calls with
// at most one field go through Journal; Init and TrackEvent build their own lines because they
// carry more. Every path counts the call in calls_ first, so the count is right even without a
// journal.
void AttributionSdk::Journal(const char* call, const char* field, const std::string& value) {
    ++calls_;
    Json line = Json::object();
    line["source"] = "attribution";
    line["call"] = call;
    // A null field leaves the line with its source and call alone, and value is then ignored.
    if (field) line[field] = value;
    if (journal_) journal_->Append(line);
}

void AttributionSdk::SetDeveloperKey(const std::string& key) { Journal("setDeveloperKey", "key", SdkTrace::Masked(key)); }

void AttributionSdk::SetAppId(const std::string& appId) { Journal("setAppId", "appId", SdkTrace::Masked(appId)); }

void AttributionSdk::Init(const std::string& key, const std::string& callbackReceiver) {
    ++calls_;
    Json line = Json::object();
    line["source"] = "attribution";
    line["call"] = "init";
    line["key"] = SdkTrace::Masked(key);
    line["receiver"] = callbackReceiver;
    if (journal_) journal_->Append(line);
}

std::string AttributionSdk::GetDeviceId() {
    const std::string id = SystemInfo::deviceUniqueIdentifier();
    // Only the journal gets the masked form; the caller receives the whole identifier.
    Journal("getDeviceId", "deviceId", SdkTrace::Masked(id));
    return id;
}

void AttributionSdk::TrackEvent(const std::string& name, const std::map<std::string, std::string>& values) {
    ++calls_;
    Json line = Json::object();
    line["source"] = "attribution";
    line["call"] = "trackEvent";
    line["event"] = name;
    // Starting from an object keeps "values" in the line as {} when the event has none.
    Json v = Json::object();
    for (const auto& [k, value] : values) v[k] = value;
    line["values"] = std::move(v);
    if (journal_) journal_->Append(line);
}

} // namespace Engine
