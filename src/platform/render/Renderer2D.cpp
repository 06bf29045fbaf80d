// SPDX-License-Identifier: MIT
#include "platform/render/Renderer2D.h"

#include "core/frame/Runtime.h"
#include "core/registry/TypeBuilder.h"

#include <algorithm>

namespace Engine {

// Keeps the current runtime's list of enabled renderers ordered by sequence number: enabling
// inserts, disabling erases. The span returned here should not be held across either of those, as
// both change the list.
std::span<Renderer2D* const> Renderer2D::live() { return Runtime::CurrentLive<Renderer2D>(); }

void Renderer2D::OnEnable() {
    Runtime* r = Runtime::Current();
    if (!r) return;
    auto& all = r->Live<Renderer2D>();
    // Stops at the first renderer with a higher number, so a re-enabled one regains its place: 2
    // goes between 1 and 5. If none is higher, it is appended.
    const auto at = std::find_if(all.begin(), all.end(), [this](Renderer2D* r) { return r->sequence() > sequence(); });
    all.insert(at, this);
}

void Renderer2D::OnDisable() {
    if (Runtime* r = Runtime::Current()) std::erase(r->Live<Renderer2D>(), this);
}

void Renderer2D::Describe(TypeBuilder<Renderer2D>& t) {
    t.Field("sortingLayer", &Renderer2D::sortingLayer_).Doc("Lower layers draw first (behind). Default 0");
    t.Field("sortingOrder", &Renderer2D::sortingOrder_).Doc("Inside a layer, lower orders draw first. Default 0");
    t.Property<&Renderer2D::sortingOrder, &Renderer2D::SetSortingOrder>("SortingOrder").Doc("Inside a layer, lower orders draw first. Default 0");
}

} // namespace Engine
