#pragma once

#include <string_view>

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/scene/bindings.h"
#include "engine/scene/component.h"

namespace corvane::battle {

struct FloatingTextType;

/// A number or a word over a point of the battlefield. It goes back to its pool when its animation ends.
class FloatingText final : public engine::Component {
 public:
  class Pool final : public engine::ComponentPool<FloatingText> {
    void OnCreated(FloatingText& text) override;
  };

  static void Describe(Fields<FloatingText>& f);

  /// `offset` is in canvas units.
  void Initialize(const FloatingTextType& type, glm::vec3 place, glm::vec2 offset, std::string_view text);
  void SetNewTextValue(int value, std::string_view clip);
  void SetNewTextColor(engine::Color color) const;
  void Finish();

 private:
  Routine Follow(glm::vec3 place, glm::vec2 offset);

  Ref<engine::Label> _label;
  Ref<engine::Animator> _animator;
  Ref<Pool> _pool;
};

}  // namespace corvane::battle
