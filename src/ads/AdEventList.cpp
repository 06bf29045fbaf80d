// SPDX-License-Identifier: MIT
#include "ads/AdEventList.h"

namespace QuillfenSDK::Ads {

// Copies the whole listener list on each change, so subscribing and removing cost time in
// proportion to its length, while Raise copies only a shared pointer.
void AdEventList::Subscribe(const void* who, const void* what, AdEvent call) {
    auto next = entries_ ? std::make_shared<std::vector<Entry>>(*entries_) : std::make_shared<std::vector<Entry>>();
    next->push_back({who, what, std::move(call)});
    entries_ = std::move(next);
}

bool AdEventList::Unsubscribe(const void* who, const void* what) {
    if (!entries_) return false;
    // Searches from the end to find the newest match: with A, B, A, removing A stops at index 2
    // and leaves A, B.
    for (size_t i = entries_->size(); i-- > 0;) {
        const Entry& e = (*entries_)[i];
        if (e.who != who || e.what != what) continue;
        auto next = std::make_shared<std::vector<Entry>>(*entries_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        entries_ = std::move(next);
        return true;
    }
    return false;
}

void AdEventList::Raise() const {
    // The snapshot keeps the listeners alive even when one of them changes the list.
    const auto snapshot = entries_;
    if (!snapshot) return;
    for (const Entry& e : *snapshot) e.call();
}

} // namespace QuillfenSDK::Ads
