// SPDX-License-Identifier: MIT
// The data directory's own files as a damaged machine may leave them: any bytes as device-id still give a
// well-formed identifier, and as analytics.jsonl still take the next report (its text not valid UTF-8 either),
// without a crash.
#include "FuzzSupport.h"

#include "core/registry/Json.h"
#include "platform/application/DeviceIdentity.h"
#include "platform/sdk/AnalyticsJournal.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path d = PerchFuzz::ScratchFolder() / "data";
        std::filesystem::create_directories(d);
        return d;
    }();
    PerchFuzz::WriteFile(dir / "device-id", data, size);
    Engine::DeviceIdentity device(dir);
    PerchFuzz::Require(device.id().size() == 36);

    PerchFuzz::WriteFile(dir / Engine::AnalyticsJournal::kFileName, data, size);
    Engine::AnalyticsJournal journal(dir, 4096);
    Engine::Json report = Engine::Json::object();
    report["source"] = "fuzz";
    report["text"] = std::string(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
    journal.Append(report);
    return 0;
}
