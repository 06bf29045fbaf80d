// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Component.h"

#include <span>
#include <vector>

namespace Engine {

class WorldCanvas;
template <class T>
class TypeBuilder;

/// A component drawn in the world by every camera whose culling mask has its object's layer. Inside a camera,
/// renderers draw by sorting layer, then order in layer, then z (farther first), then creation order.
/// A subclass that overrides OnEnable or OnDisable calls these ones too.
class Renderer2D : public Component {
public:
    /// Lower layers draw first (behind). Default 0.
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(int l) { sortingLayer_ = l; }
    /// Inside a layer, lower orders draw first. Default 0.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int o) { sortingOrder_ = o; }

    /// Draws this renderer's object through the canvas.
    virtual void Draw(WorldCanvas& canvas) const = 0;

    /// The current run's live renderers, in creation order.
    static std::span<Renderer2D* const> live();

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(TypeBuilder<Renderer2D>& t);

protected:
    int sortingLayer_ = 0;
    int sortingOrder_ = 0;
};

} // namespace Engine
