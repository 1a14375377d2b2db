/*
 * Shows one term of a list in a label and moves through the list as a ring, sliding the old text
 * out and the new one in. Step changes the index at once, while the label catches up in the Slide
 * routine. The other ways to choose an option end in SetText(int), which sets the index and the
 * label together without a slide.
 */
#include "game/ui/controls/kelmar_selector_horizontal.h"

#include "core/log.h"
#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"

namespace corvane::ui {

using namespace engine;

namespace {

constexpr Logger SelectorLog("KelmarSelectorHorizontal: ");

}  // namespace

CORVANE_COMPONENT(KelmarSelectorHorizontal);

void KelmarSelectorHorizontal::Describe(Fields<KelmarSelectorHorizontal>& f) {
  using Self = KelmarSelectorHorizontal;
  f("label", &Self::_label).Required();
  f("options", &Self::_options);
  f("defaultOption", &Self::_optionIndex);
  f("switchDuration", &Self::_switchDuration);
  f("ease", &Self::_tweenType);
  f.Operation("Step", &Self::Step);
}

void KelmarSelectorHorizontal::SetOptions(std::vector<std::string> options, int selected) {
  if (options.empty()) return SelectorLog.Error("Null or empty options!");
  _options = std::move(options);
  SetText(selected);
}

void KelmarSelectorHorizontal::SetText(int index) {
  // The signed size lets a negative index fail the test as well: with two options, both -1 and 2
  // become 0.
  _optionIndex = index >= 0 && index < std::ssize(_options) ? index : 0;
  const std::string& term = CurrentSelectedOption();
  if (Localization::Get().HasTerm(term)) {
    _label->SetTerm(term);
    return;
  }
  SelectorLog.Error("Translation not found for \"{}\"", term);
  // A term without a translation is shown as it is written, once the label's own term has been
  // cleared.
  _label->SetTerm("").GetLabel().SetText(term);
}

void KelmarSelectorHorizontal::SetText(const std::string& option) {
  const auto index = std::ranges::find(_options, option) - _options.begin();
  if (index == std::ssize(_options)) {
    SelectorLog.Warning("\"{}\" not found in list => add it as new entry => THIS MIGHT NOT SHOULD HAPPEN?!", option);
    _options.push_back(option);
  }
  // After an append, the index equals the old size, which is the position of the new entry.
  SetText(static_cast<int>(index));
}

void KelmarSelectorHorizontal::SetSelection(int index) {
  if (index < 0 || index >= std::ssize(_options)) {
    return SelectorLog.Error("Index ({}) is out of range! (0-{})", index, _options.size());
  }
  SetText(index);
}

void KelmarSelectorHorizontal::OnDisable() {
  // The slide may be cut short here, with the label off centre and its text behind the index that
  // Step has already set.
  _label->GetLabel().GetRect().SetAnchoredPosition({0, 0});
  SetText(_optionIndex);
}

void KelmarSelectorHorizontal::Step(int direction) {
  const int count = static_cast<int>(_options.size());
  // Adding count keeps a step back from going negative: from 0 of 2 options, (0 - 1 + 2) % 2 = 1.
  // A step during a slide starts no second one; the running slide reads the new index when it next
  // sets the text.
  _optionIndex = (_optionIndex + direction + count) % count;
  if (!_slide) _slide = StartRoutine(Slide(direction));
}

Routine KelmarSelectorHorizontal::Slide(int direction) {
  const Ref<RectTransform> text = _label->GetLabel().GetRect();
  // The sign follows the direction. With a width of 200 and a step of 1, the text leaves towards
  // -200 and the new one enters from 200. The ease shapes the way out; the way in is linear.
  const float reach = text->Width() * direction;
  const float half = _switchDuration / 2;
  for (float elapsed = 0; elapsed < half; elapsed += Time::Delta()) {
    text->SetAnchoredPosition({-reach * Evaluate(_tweenType, elapsed / half), 0});
    co_await NextFrame();
  }
  SetText(_optionIndex);
  for (float elapsed = 0; elapsed < half; elapsed += Time::Delta()) {
    text->SetAnchoredPosition({reach * (1 - elapsed / half), 0});
    co_await NextFrame();
  }
  text->SetAnchoredPosition({0, 0});
  // A click on the way in has changed the option once more.
  SetText(_optionIndex);
}

}  // namespace corvane::ui
