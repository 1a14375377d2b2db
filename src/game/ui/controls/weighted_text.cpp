#include "engine/scene/component_type.h"
#include "engine/text/font.h"
#include "engine/text/label.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Holds a label at a font weight, against styles that would change it:
/// `<Label with="WeightedText" WeightedText.weight="Bold"/>` (a bare `weight` is the label's own).
class WeightedText final : public Component {
 public:
  static void Describe(Fields<WeightedText>& f) {
    f("weight", &WeightedText::_weight);
    f("label", &WeightedText::_label);
  }

 private:
  void Awake() override {
    if (!_label) _label = GetComponent<Label>();
    Apply();
  }
  void Update() override { Apply(); }
  void Apply() {
    if (_label && _label->Weight() != _weight) _label->SetWeight(_weight);
  }

  FontWeight _weight = FontWeight::Regular;
  Ref<Label> _label;
};

}  // namespace

CORVANE_COMPONENT(WeightedText);

}  // namespace corvane::ui
