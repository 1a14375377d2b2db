#pragma once

#include <string>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/engine_fwd.h"
#include "engine/scene/component.h"

namespace corvane::ui {

/// Steps through a ring of terms with two arrows: the theme's `<Selector options="Teams/a Teams/b"/>`.
class KelmarSelectorHorizontal final : public engine::Component {
 public:
  static void Describe(Fields<KelmarSelectorHorizontal>& f);

  const std::string& CurrentSelectedOption() const { return _options.at(_optionIndex); }
  int CurrentSelectedOptionIndex() const { return _optionIndex; }

  void SetOptions(std::vector<std::string> options, int selected = 0);
  /// An index that no option has means the first.
  void SetText(int index);
  /// A term that is no option yet becomes one.
  void SetText(const std::string& option);
  /// Refuses an index that no option has.
  void SetSelection(int index);

 private:
  void Awake() override { SetText(_optionIndex); }
  void OnDisable() override;
  void Step(int direction);
  Routine Slide(int direction);

  Ref<engine::LocalizedText> _label;
  std::vector<std::string> _options{"Interface/Teams/button_public", "Interface/Teams/button_private"};
  RoutineHandle _slide;
  engine::Ease _tweenType = engine::Ease::Linear;
  float _switchDuration = 0.33f;
  int _optionIndex = 0;
};

}  // namespace corvane::ui
