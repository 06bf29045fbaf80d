// SPDX-License-Identifier: MIT
#pragma once

#include "platform/sdk/AdEventArgs.h"

#include <functional>
#include <vector>

namespace Engine {

/// One notification of a simulated ad object; handlers run in the order added.
class AdNotification {
public:
    using Handler = std::function<void(const AdEventArgs&)>;
    void Add(Handler h) { handlers_.push_back(std::move(h)); }
    void Raise(const AdEventArgs& args) const {
        const auto snapshot = handlers_;
        for (const auto& h : snapshot) h(args);
    }
    size_t Count() const { return handlers_.size(); }

private:
    std::vector<Handler> handlers_;
};

} // namespace Engine
