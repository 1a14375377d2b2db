/*
 * Shows a pooled label at a fixed world point, starts its animation and keeps it in place on the
 * canvas while the camera moves. `Finish` hands it back to the pool that `OnCreated` stored in it.
 */
#include "game/battle/playback/screen/floating_text.h"

#include "core/waits.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "game/battle/playback/screen/floating_text_variables.h"
#include "game/battle/playback/screen/world_anchor.h"
#include "game/data/localization/localization_helper.h"

namespace corvane::battle {

CORVANE_COMPONENT(FloatingText);

void FloatingText::Pool::OnCreated(FloatingText& text) {
  ComponentPool::OnCreated(text);
  text._pool = this;
}

void FloatingText::Describe(Fields<FloatingText>& f) {
  f("label", &FloatingText::_label).Required();
  f("animator", &FloatingText::_animator).Required();
  f.Operation("Finish", &FloatingText::Finish);
}

void FloatingText::Initialize(const FloatingTextType& type, glm::vec3 place, glm::vec2 offset, std::string_view text) {
  // A reused text keeps its old sibling position, so it is moved last to draw over its siblings.
  Node().SetAsLastSibling();
  _label->SetText(text);
  _label->SetFontSize(type.Size);
  _label->SetColor(type.Color);
  _animator->Play(engine::AnimatorKey(type.AnimationClip));
  StartRoutine(Follow(place, offset), Segment::LateUpdate);
}

// The camera moves during an attack, and a text belongs to its guard.
Routine FloatingText::Follow(glm::vec3 place, glm::vec2 offset) {
  while (true) {
    PlaceOver(*GetComponent<engine::RectTransform>(), place, offset);
    co_await NextPass(Segment::LateUpdate);
  }
}

// Replaces text and animation only; place, size and colour stay from `Initialize`.
void FloatingText::SetNewTextValue(int value, std::string_view clip) {
  _label->SetText(data::LocalizationHelper::FormatCurrencyNumber(value));
  _animator->Play(engine::AnimatorKey(clip));
}

void FloatingText::SetNewTextColor(engine::Color color) const {
  _label->SetColor(color);
}

// Without a pool this does nothing.
void FloatingText::Finish() {
  if (_pool) _pool->Despawn(this);
}

}  // namespace corvane::battle
