// SPDX-License-Identifier: MIT
#include "core/frame/ComponentList.h"

#include "core/object/Component.h"

namespace Engine {

void ComponentList::Add(Component* c) {
    // Anything but -1 means listed or already waiting, so adding twice has no effect.
    if (c->*index_ != -1) return;
    c->*index_ = -2;
    pending_.push_back(c);
}

void ComponentList::Remove(Component* c) {
    const int32_t i = c->*index_;
    if (i >= 0) {
        // Erasing would shift later entries under a running ForEach and make their stored
        // positions wrong; a null keeps both valid until Merge.
        items_[static_cast<size_t>(i)] = nullptr;
        holes_ = true;
    } else if (i == -2) {
        pending_.erase(std::find(pending_.begin(), pending_.end(), c));
    }
    c->*index_ = -1;
}

bool ComponentList::Contains(const Component* c) const { return c->*index_ != -1; }

void ComponentList::Merge() {
    if (!holes_ && pending_.empty()) return;
    if (holes_) {
        items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
        holes_ = false;
    }
    if (!pending_.empty()) {
        auto bySequence = [](const Component* a, const Component* b) { return a->sequence() < b->sequence(); };
        std::sort(pending_.begin(), pending_.end(), bySequence);
        const auto mid = static_cast<std::ptrdiff_t>(items_.size());
        // With sequences 1, 4 listed, pending 6, 9 are simply appended, while pending 2 needs the
        // merge to give 1, 2, 4.
        const bool appendOnly = items_.empty() || items_.back()->sequence() < pending_.front()->sequence();
        items_.insert(items_.end(), pending_.begin(), pending_.end());
        if (!appendOnly) std::inplace_merge(items_.begin(), items_.begin() + mid, items_.end(), bySequence);
        pending_.clear();
    }
    // Remove finds entries by this position, so it is rewritten after every shift; this also turns
    // -2 into a real index.
    for (size_t i = 0; i < items_.size(); ++i) items_[i]->*index_ = static_cast<int32_t>(i);
}

} // namespace Engine
