#pragma once
// Kills the tweens linked to an object when the object is destroyed. The first tween linked
// to an object adds one of these (a component with no fields) to it; its destructor runs with
// the object's, whether or not the object ever became active.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/fields.h"

namespace engine {

class TweenManager;

class TweenLink : public Component {
  ENGINE_COMPONENT(TweenLink)
 public:
  ~TweenLink() override;
  void DescribeFields(FieldList&) override {}

 private:
  friend void WatchForDestroy(GameObject* object);
  std::weak_ptr<TweenManager*> manager_;
};

// Makes sure the object's destruction kills its linked tweens.
void WatchForDestroy(GameObject* object);

}  // namespace engine
