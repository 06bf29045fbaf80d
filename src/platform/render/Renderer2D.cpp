// SPDX-License-Identifier: MIT
#include "platform/render/Renderer2D.h"

#include "core/registry/TypeBuilder.h"

#include <algorithm>

namespace Engine {

namespace {
std::vector<Renderer2D*>& LiveRenderers() {
    static std::vector<Renderer2D*> renderers;
    return renderers;
}
} // namespace

const std::vector<Renderer2D*>& Renderer2D::live() { return LiveRenderers(); }

void Renderer2D::OnEnable() {
    auto& all = LiveRenderers();
    const auto at = std::find_if(all.begin(), all.end(), [this](Renderer2D* r) { return r->sequence() > sequence(); });
    all.insert(at, this);
}

void Renderer2D::OnDisable() { std::erase(LiveRenderers(), this); }

void Renderer2D::Describe(TypeBuilder<Renderer2D>& t) {
    t.Field("sortingLayer", &Renderer2D::sortingLayer_).Doc("Lower layers draw first (behind). Default 0");
    t.Field("sortingOrder", &Renderer2D::sortingOrder_).Doc("Inside a layer, lower orders draw first. Default 0");
    t.Property<&Renderer2D::sortingOrder, &Renderer2D::SetSortingOrder>("SortingOrder").Doc("Inside a layer, lower orders draw first. Default 0");
}

} // namespace Engine
