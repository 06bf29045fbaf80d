// SPDX-License-Identifier: MIT
#pragma once

#include "core/frame/Runtime.h"

#include <map>
#include <memory>
#include <string>

namespace Engine {

class AnalyticsJournal;

/// The simulated attribution SDK. Each call is one journal line {"source":"attribution","call":...} (and so a
/// trace line); keys and identifiers appear only as their first 4 characters.
class AttributionSdk : public RuntimeService {
public:
    /// The scene object name the SDK sends its callbacks to.
    static constexpr const char* kCallbackReceiver = "AttributionCallbacks";
    /// The event the SDK counts as a login.
    static constexpr const char* kLoginEvent = "login";

    explicit AttributionSdk(std::shared_ptr<AnalyticsJournal> journal) : journal_(std::move(journal)) {}


    void SetDeveloperKey(const std::string& key);
    void SetAppId(const std::string& appId);
    void Init(const std::string& key, const std::string& callbackReceiver);
    /// The SDK's own identifier of this device.
    std::string GetDeviceId();
    void TrackEvent(const std::string& name, const std::map<std::string, std::string>& values);

    int calls() const { return calls_; }

private:
    void Journal(const char* call, const char* field, const std::string& value);
    std::shared_ptr<AnalyticsJournal> journal_;
    int calls_ = 0;
};

} // namespace Engine
