// SPDX-License-Identifier: MIT
#include "platform/sdk/AnalyticsReporter.h"

#include "platform/sdk/AnalyticsJournal.h"

namespace Engine {

// Collects events as JSON objects in buffer_ and passes them to the journal in the order they were
// reported. Flush stamps a whole batch with one number, and OnShutdown sends what is left.
void AnalyticsReporter::Report(std::string name, Params params) {
    Json event = Json::object();
    event["source"] = "analytics";
    event["event"] = std::move(name);
    Json p = Json::object();
    // Not a structured binding: clang before 16 cannot capture one.
    for (auto& entry : params) std::visit([&p, &entry](const auto& v) { p[entry.first] = v; }, entry.second);
    event["params"] = std::move(p);
    buffer_.push_back(std::move(event));
}

void AnalyticsReporter::Flush() {
    // Flushing an empty buffer uses up a number too, so the numbers in the journal can have gaps.
    ++flushes_;
    std::vector<Json> sending;
    sending.swap(buffer_);
    for (Json& event : sending) {
        event["flush"] = flushes_;
        if (journal_) journal_->Append(event);
    }
}

void AnalyticsReporter::OnShutdown() {
    if (!buffer_.empty()) Flush();
}

} // namespace Engine
