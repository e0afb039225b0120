/*
 * Connects a component to its owner object and, through it, to the world's internals. Enabling is
 * reconciled by the world, and delayed calls go into the world's step list, keyed by component and
 * operation name, so they can be cancelled or queried by either the pair or the component alone.
 * The timer calls need an owner, as they use it unchecked.
 */
#include "engine/core/component.h"

#include "engine/core/world_impl.h"

namespace engine {

// The world must forget the pointer before it dangles; a component without an owner or world has
// nothing to undo.
Component::~Component() {
  if (owner_ && owner_->world()) owner_->world()->impl().Forget(this);
}

RectTransform& Component::rectTransform() const { return owner_->rectTransform(); }

const std::string& Component::name() const { return owner_->name(); }

void Component::SetEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // Before the component has an owner, just the flag is stored.
  if (owner_) owner_->world()->impl().Reconcile(this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

void Component::Invoke(std::string_view operation, float delay, std::function<void()> fn) {
  World::Impl& w = owner_->world()->impl();
  // The due time is absolute on the world clock, and interval 0 means the call runs once.
  w.steps.Add(this, operation, w.clock.time + delay, 0, std::move(fn));
}

void Component::InvokeRepeating(std::string_view operation, float delay, float interval, std::function<void()> fn) {
  World::Impl& w = owner_->world()->impl();
  // A repeat with no interval would be a one-shot in disguise; run it every frame instead.
  w.steps.Add(this, operation, w.clock.time + delay, interval > 0 ? interval : 1e-6f, std::move(fn));
}

void Component::InvokeAmbient(std::string_view operation, float delay, std::function<void()> fn) {
  World::Impl& w = owner_->world()->impl();
  w.steps.Add(this, operation, w.clock.time + delay, 0, std::move(fn), /*ambient=*/true);
}

void Component::CancelInvoke() { owner_->world()->impl().steps.Cancel(this); }

void Component::CancelInvoke(std::string_view operation) { owner_->world()->impl().steps.Cancel(this, operation); }

bool Component::IsInvoking(std::string_view operation) const {
  return owner_->world()->impl().steps.Pending(this, operation);
}

bool Component::IsInvoking() const { return owner_->world()->impl().steps.Pending(this); }

}  // namespace engine
