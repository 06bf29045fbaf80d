// SPDX-License-Identifier: MIT
#include "platform/sdk/JournalLevelEvents.h"

#include "core/registry/Json.h"

namespace Engine {

// Turns a level event into a JSON object and appends it to the journal at once, without buffering.
void JournalLevelEvents::Report(const char* event, int level) {
    Json report = Json::object();
    report["source"] = "level";
    report["event"] = event;
    report["level"] = level;
    journal_.Append(report);
}

} // namespace Engine
