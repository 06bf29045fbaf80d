// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"
#include "core/registry/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class AnalyticsJournal;

/// The simulated analytics SDK's shared reporter: Report buffers an event, Flush sends what is buffered. Sent
/// means one journal line per event, {"source":"analytics","event":...,"params":{...},"flush":n}, n counting
/// the sends of this run. What is still buffered at the end of the run is sent then.
class AnalyticsReporter : public RuntimeService {
public:
    using Value = std::variant<std::string, int32_t>;
    /// Parameters in the order given.
    using Params = std::vector<std::pair<std::string, Value>>;

    explicit AnalyticsReporter(std::shared_ptr<AnalyticsJournal> journal) : journal_(std::move(journal)) {}


    void Report(std::string name, Params params);
    void Flush();
    size_t buffered() const { return buffer_.size(); }

    void OnShutdown() override;

private:
    std::shared_ptr<AnalyticsJournal> journal_;
    std::vector<Json> buffer_;
    int flushes_ = 0;
};

} // namespace Engine
