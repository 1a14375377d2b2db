#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/engine_fwd.h"
#include "engine/scene/component.h"
#include "game/ui/button_style.h"

namespace corvane::ui {

class KelmarButton;

struct DropdownOption {
  static void Describe(Fields<DropdownOption>& f);

  int Id = 0;
  std::string LocaTerm;
  engine::Sprite Sprite;
};

/// Supplies a dropdown's options, in the order shown. A subclass goes on the dropdown's object.
class KelmarDropdownOptions : public engine::Component {
 public:
  /// None while the options are not known yet (their data has not arrived); the dropdown asks again when used.
  virtual std::optional<std::vector<DropdownOption>> GetOptions() = 0;
};

/// One option in a dropdown's list.
class DropdownButton final : public engine::Component {
 public:
  static void Describe(Fields<DropdownButton>& f);

  void SetData(const DropdownOption& option, Callback<void(int)> onClick);
  void SetHighlight(bool isHighlighted);
  float Height() const;
  int OptionId() const { return _optionId; }

 private:
  void OnClick() { _onClickAction(_optionId); }

  Ref<engine::LocalizedText> _localize;
  Ref<engine::Image> _image;
  ButtonStyle _defaultStyle, _highlightedStyle;
  Callback<void(int)> _onClickAction;
  int _optionId = -1;
};

/// A button that shows a choice, and a list that slides open below it: `<OptionList with="TeamLanguageOptions"/>`.
/// The options are read once, at first use; while the source has none yet it is asked again at each use.
class KelmarDropdown final : public engine::Component {
 public:
  static void Describe(Fields<KelmarDropdown>& f);

  /// The id last chosen or asked for, even one that no option has.
  int CurrentOptionId() const { return _currentOptionId; }
  bool IsFirstOptionSelected() const { return !_options.empty() && _options.front().Id == _optionId; }
  void SetCurrentSelection(int optionId);
  void Hide() { SetOpen(false); }

  /// The player has picked this id.
  Event<int> OnSelected;

 private:
  void Start() override { Build(); }
  /// Escape closes the open list, as a tap beside it does: the list covers whatever else answers Escape.
  void Update() override;
  void Build();
  void SetOpen(bool open);
  void OnOptionSelected(int optionId);

  Ref<KelmarButton> _toggleDropdownButton;
  Ref<engine::RectTransform> _arrow;
  Ref<engine::LocalizedText> _currentSelectedText;
  /// Takes the taps beside the open list.
  Ref<engine::SceneObject> _outside;
  Ref<engine::RectTransform> _mask;
  Ref<engine::ScrollView> _list;
  Ref<engine::LinearLayout> _content;
  Ref<DropdownButton> _optionPrefab;
  ButtonStyle _closedStyle, _openStyle;
  std::vector<DropdownOption> _options;
  std::vector<Ref<DropdownButton>> _buttons;
  float _maxViewportSize = 260;
  int _currentOptionId = 0;
  int _optionId = -1;
  bool _excludeDefault = false;
  /// The selection asked for before the options were known, made once they are.
  std::optional<int> _pendingSelection;
  bool _isBuilt = false;
  bool _isOpen = false;
};

}  // namespace corvane::ui
