// SPDX-License-Identifier: MIT
#pragma once

#include "core/object/Object.h"
#include "core/object/SceneObject.h"

#include <cstdint>

namespace Engine {

class Collider2D;
class Collision2D;
class RenderTexture;

/// Behaviour attached to one SceneObject. It is live while enabled and its object is active in hierarchy;
/// the runtime calls its hooks at the moments the lifecycle fixes (see Runtime).
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    SceneObject& gameObject() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    const std::string& name() const { return object_->name(); }
    bool CompareTag(std::string_view t) const { return object_->CompareTag(t); }
    template <class T>
    T* GetComponent() const { return object_->GetComponent<T>(); }

    /// The component's own flag, default true.
    bool enabled() const { return enabled_; }
    /// Enables or disables the component, running OnEnable/OnDisable when its object is active.
    void SetEnabled(bool e);
    /// Enabled and the object active in hierarchy.
    bool isLive() const { return enabled_ && object_ && object_->activeInHierarchy(); }
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }

    /// Creation order; later components update after earlier ones.
    uint64_t sequence() const { return sequence_; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    /// The default marks the component as having no Update, so the frame never calls it again.
    virtual void Update() { hasUpdate_ = false; }
    virtual void FixedUpdate() { hasFixedUpdate_ = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D&) {}
    virtual void OnTriggerStay2D(Collider2D&) {}
    virtual void OnTriggerExit2D(Collider2D&) {}
    virtual void OnCollisionEnter2D(Collision2D&) {}
    virtual void OnCollisionStay2D(Collision2D&) {}
    virtual void OnCollisionExit2D(Collision2D&) {}
    virtual void OnParticleCollision(SceneObject&) {}
    virtual void OnApplicationPause(bool) {}
    /// After a camera on this object drew its frame: draws source into destination, one full-screen pass. The
    /// default marks the component as having none, so the renderer never reads a frame back for it again.
    virtual void OnRenderImage(RenderTexture&, RenderTexture&) { rendersImage_ = false; }
    /// False once the default OnRenderImage ran.
    bool rendersImage() const { return rendersImage_; }

private:
    friend class SceneObject;
    friend class Runtime;
    friend class ComponentLists;

    SceneObject* object_ = nullptr;
    uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool liveNotified_ = false;  // OnEnable ran and OnDisable has not yet
    bool startPending_ = false;
    bool hasUpdate_ = true;
    bool hasFixedUpdate_ = true;
    bool rendersImage_ = true;
    int32_t updateIndex_ = -1;
    int32_t fixedIndex_ = -1;
};

} // namespace Engine
