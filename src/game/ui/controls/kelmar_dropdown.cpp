/*
 * Builds a list of option buttons from a source component, remembers the chosen id, and slides the
 * list open and shut. Start, the toggle and SetCurrentSelection go through Build, which does its
 * work once the source returns a list. A tap on an option runs through OnOptionSelected, which
 * selects, hides and then raises OnSelected; a selection made from code does not raise it. An id
 * requested before the list is known waits in _pendingSelection until Build can apply it.
 */
#include "game/ui/controls/kelmar_dropdown.h"

#include "core/log.h"
#include "engine/animation/tween.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_codecs.h"
#include "game/ui/kelmar_button.h"

namespace corvane::ui {

using namespace engine;

namespace {

constexpr Logger DropdownLog("KelmarDropdown: ");
constexpr float SlideSeconds = 0.15f;
constexpr float TextIndent = 20;
constexpr float TextIndentAfterSprite = 52;

/// Options that the template lists itself.
class FixedDropdownOptions final : public KelmarDropdownOptions {
 public:
  static void Describe(Fields<FixedDropdownOptions>& f) { f("options", &FixedDropdownOptions::_options); }
  std::optional<std::vector<DropdownOption>> GetOptions() override { return _options; }

 private:
  std::vector<DropdownOption> _options;
};

}  // namespace

CORVANE_COMPONENT(FixedDropdownOptions);
CORVANE_COMPONENT(DropdownButton);
CORVANE_COMPONENT(KelmarDropdown);

void DropdownOption::Describe(Fields<DropdownOption>& f) {
  f("value", &DropdownOption::Id);
  f("term", &DropdownOption::LocaTerm).Required();
  f("sprite", &DropdownOption::Sprite);
}

void DropdownButton::Describe(Fields<DropdownButton>& f) {
  f("optionText", &DropdownButton::_localize).Required();
  f("optionImage", &DropdownButton::_image).Required();
  f("defaultStyle", &DropdownButton::_defaultStyle);
  f("highlightedStyle", &DropdownButton::_highlightedStyle);
  f.Operation("Pick", &DropdownButton::OnClick);
}

void DropdownButton::SetData(const DropdownOption& option, Callback<void(int)> onClick) {
  // Returning here leaves the id and the callback as they were; in a fresh clone the id is still
  // -1.
  if (option.LocaTerm.empty()) return Log::Error("DropdownButton: Button text is null or empty!");
  _optionId = option.Id;
  _onClickAction = std::move(onClick);
  _localize->SetTerm(option.LocaTerm);
  RectTransform& text = _localize->GetLabel().GetRect();
  text.SetOffsetMin({option.Sprite ? TextIndentAfterSprite : TextIndent, text.OffsetMin().y});
  _image->SetOverrideSprite(option.Sprite);
  _image->SetActive(bool(option.Sprite));
}

void DropdownButton::SetHighlight(bool isHighlighted) {
  GetComponent<KelmarButton>()->ChangeStyle(isHighlighted ? _highlightedStyle : _defaultStyle);
}

float DropdownButton::Height() const {
  return GetComponent<RectTransform>()->Height();
}

void KelmarDropdown::Describe(Fields<KelmarDropdown>& f) {
  using Self = KelmarDropdown;
  f("toggleButton", &Self::_toggleDropdownButton).Required();
  f("arrow", &Self::_arrow).Required();
  f("caption", &Self::_currentSelectedText).Required();
  f("outside", &Self::_outside).Required();
  f("listMask", &Self::_mask).Required();
  f("list", &Self::_list).Required();
  f("content", &Self::_content).Required();
  f("option", &Self::_optionPrefab).Required();
  f("closedStyle", &Self::_closedStyle);
  f("openStyle", &Self::_openStyle);
  f("maxViewportSize", &Self::_maxViewportSize);
  f("excludeDefault", &Self::_excludeDefault);
  f("onSelected", &Self::OnSelected);
  f.Operation("ToggleOptions", [](Self& self) {
    // Building first lets a source that had no list at Start be asked again when the dropdown is
    // opened.
    self.Build();
    self.SetOpen(!self._isOpen);
  });
  f.Operation("HideOptions", &Self::Hide);
}

void KelmarDropdown::Build() {
  if (_isBuilt) return;
  const Ref<KelmarDropdownOptions> source = GetComponent<KelmarDropdownOptions>();
  if (!source) {
    // Counts as built, so a missing source is logged once and not at each use.
    _isBuilt = true;
    return DropdownLog.Error("Null options");
  }
  std::optional<std::vector<DropdownOption>> options = source->GetOptions();
  // No list yet: the caption stays empty, and the next use asks the source again.
  if (!options) {
    _currentSelectedText->SetTerm("");
    return;
  }
  // Has to be set before the SetCurrentSelection call below, which calls Build again and must find
  // it done.
  _isBuilt = true;
  _options = *std::move(options);

  // With excludeDefault the first option gets no button but stays in _options, so it can still be
  // selected by id, shown as the caption and matched by IsFirstOptionSelected.
  const std::size_t first = _excludeDefault ? 1 : 0;
  if (first >= _options.size()) {
    _currentSelectedText->SetTerm("");
    return DropdownLog.Error("Options length is smaller than requested index! (Count: {}, index: {})", _options.size(),
                             first);
  }
  // Starting one spacing short makes up for the one added after the last button. With 20 of
  // padding, a spacing of 4 and three buttons 40 high, the sum is 20 - 4 + 3 * 44 = 148, below the
  // default limit of 260.
  float height = BothSides(_content->Padding()).y - _content->Spacing();
  for (const DropdownOption& option : std::span(_options).subspan(first)) {
    const Ref<DropdownButton> button = _buttons.emplace_back(Clone(*_optionPrefab, _content, {.Active = true}));
    button->SetData(option, {this, &KelmarDropdown::OnOptionSelected});
    height += button->Height() + _content->Spacing();
  }
  _mask->SetHeight(std::min(height, _maxViewportSize));
  _list->GetRect().SetAnchoredPosition({0, _mask->Height()});
  const std::optional<int> asked = std::exchange(_pendingSelection, std::nullopt);
  // An id asked for early may turn out not to be listed; the first shown option is then selected,
  // and CurrentOptionId changes to it.
  const bool askedIsListed = asked && std::ranges::find(_options, *asked, &DropdownOption::Id) != _options.end();
  SetCurrentSelection(askedIsListed ? *asked : _options[first].Id);
}

void KelmarDropdown::SetCurrentSelection(int optionId) {
  Build();
  if (!_isBuilt) {
    _currentOptionId = optionId;
    _pendingSelection = optionId;
    return;
  }
  if (_options.empty()) return DropdownLog.Error("There are no options!");
  _currentOptionId = optionId;
  const auto option = std::ranges::find(_options, optionId, &DropdownOption::Id);
  // An unknown id changes CurrentOptionId alone: the caption, the highlight and _optionId stay
  // with the last option that was found.
  if (option == _options.end()) return;
  _optionId = optionId;
  _currentSelectedText->SetTerm(option->LocaTerm);
  for (const Ref<DropdownButton>& button : _buttons) button->SetHighlight(button->OptionId() == optionId);
}

void KelmarDropdown::OnOptionSelected(int optionId) {
  // The event comes last, so its listeners already read the new CurrentOptionId and find the list
  // closing.
  SetCurrentSelection(optionId);
  Hide();
  OnSelected(optionId);
}

void KelmarDropdown::Update() {
  if (_isOpen && engine::Input::Current().WasPressed(engine::Key::Escape)) Hide();
}

void KelmarDropdown::SetOpen(bool open) {
  _isOpen = open;
  _toggleDropdownButton->ChangeStyle(open ? _openStyle : _closedStyle);
  _outside->SetActive(open);
  if (open) {
    _mask->SetActive(true);
    _list->SetVerticalNormalizedPosition(1);
  }
  Tween::Cancel(_arrow);
  Tween::Scale(_arrow, {1, open ? -1 : 1, 1}, SlideSeconds);
  // A second toggle during a slide replaces that slide. On closing, the mask stays visible until
  // the list has slid away, and the handler reads _isOpen when it runs, not the value this call
  // was given.
  Tween::Cancel(_list);
  Tween::AnchoredPosition(_list, {0, open ? 0 : _mask->Height()}, SlideSeconds)
      .Eased(Ease::OutQuad)
      .OnComplete({this, [this] { _mask->SetActive(_isOpen); }});
}

}  // namespace corvane::ui
