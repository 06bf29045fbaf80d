// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

namespace Engine {

/// One ad request of the request-based network: the test devices it names.
struct AdRequest {
    std::vector<std::string> testDevices;

    class Builder;
};

/// Builds an ad request one test device at a time.
class AdRequest::Builder {
public:
    Builder& AddTestDevice(std::string id) {
        request_.testDevices.push_back(std::move(id));
        return *this;
    }
    AdRequest Build() const { return request_; }

private:
    AdRequest request_;
};

} // namespace Engine
