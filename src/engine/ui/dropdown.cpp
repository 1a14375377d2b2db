/*
 * Keeps a chosen index within the options and shows its text, and opens a popup whose rows are
 * cloned from a template toggle. Show fills the list before it places it, as the height depends on
 * the rows; Hide destroys the rows again, so they exist only while the popup is open. Clicks and
 * keys end in SetValue, which gives notice, while new options and enabling use the silent setter.
 */
#include "engine/ui/dropdown.h"

#include <algorithm>

#include "engine/render/window.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"

namespace corvane::engine {
namespace {

constexpr float Gap = 4;
constexpr float ScreenMargin = 16;
constexpr float GreatestListHeight = 312;

}  // namespace

CORVANE_COMPONENT(Dropdown);

void Dropdown::Describe(Fields<Dropdown>& f) {
  f.Base<Selectable>();
  f("caption", &Dropdown::_caption).Required();
  f("popup", &Dropdown::_popup).Required();
  f("list", &Dropdown::_list).Required();
  f("row", &Dropdown::_row).Required();
  f("options", &Dropdown::_options);
  f("value", &Dropdown::_value);
  f("onValueChanged", &Dropdown::OnValueChanged);
  f.Operation("Hide", &Dropdown::Hide);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The open rows stand for the old options, so they go before the options change.
  Hide();
  _options = std::move(options);
  SetValueWithoutNotify(_value);
}

void Dropdown::SetValue(int index) {
  const int before = _value;
  SetValueWithoutNotify(index);
  // Compares the value after clamping: with three options and 2 chosen, SetValue(9) gives 2 again
  // and no notice.
  if (_value != before) OnValueChanged(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With three options an index of 5 becomes 2 and -1 becomes 0. Without options the inner max
  // keeps the upper bound at 0 instead of -1, which clamp would not allow.
  _value = std::clamp(index, 0, std::max(0, static_cast<int>(_options.size()) - 1));
  _caption->SetText(_options.empty() ? "" : _options[_value]);
  for (int row = 0; row < std::ssize(_rows); ++row) _rows[row]->SetOnWithoutNotify(row == _value);
}

bool Dropdown::IsOpen() const {
  return _popup && _popup->ActiveSelf();
}

void Dropdown::Show() {
  if (IsOpen() || _options.empty() || !IsActiveAndEnabled() || !IsInteractable()) return;
  _popup->SetActive(true);
  FillList();
  PlaceList();
  _list->CenterOn(_rows[_value]->GetRect());
}

void Dropdown::Hide() {
  if (!IsOpen()) return;
  _popup->SetActive(false);
  // The member is emptied before the rows are destroyed, so code that runs meanwhile finds no
  // half-removed rows in it.
  for (const Ref<Toggle>& row : std::exchange(_rows, {})) {
    row->SetActive(false);
    row->Node().Destroy();
  }
}

void Dropdown::OnPointerClick(const PointerEvent& event) {
  if (event.IsPrimary()) OnSubmit();
}

void Dropdown::OnSubmit() {
  IsOpen() ? Hide() : Show();
}

bool Dropdown::OnKey(const InputEvent& event) {
  if (!IsOpen()) return false;
  if (event.Code == Key::Escape) {
    Hide();
    return true;
  }
  if (event.Code != Key::Up && event.Code != Key::Down) return false;
  SetValue(_value + (event.Code == Key::Up ? -1 : 1));
  // A listener of the change may have closed the list, and then there are no rows to index.
  if (IsOpen()) _list->CenterOn(_rows[_value]->GetRect());
  return true;
}

void Dropdown::OnEnable() {
  Selectable::OnEnable();
  SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::FillList() {
  for (int index = 0; index < std::ssize(_options); ++index) {
    const Ref<Toggle> row = _rows.emplace_back(Clone(*_row, _list->Content(), {.Active = true}));
    row->GetComponentInChildren<Label>()->SetText(_options[index]);
    // Set silently, so that filling the list does not count as a pick.
    row->SetOnWithoutNotify(index == _value);
    row->OnValueChanged += {this, [this, index] { Pick(index); }};
  }
}

void Dropdown::PlaceList() {
  const Rect onScreen = GetRect().ScreenRect();
  const float below = onScreen.Y / Canvas::ScaleFactor() - ScreenMargin;
  const float above =
      (static_cast<float>(Window::ScreenSize().y) - onScreen.YMax()) / Canvas::ScaleFactor() - ScreenMargin;
  RectTransform& list = _list->GetRect();
  list.RebuildLayout();
  // The content's height plus what the list has around its viewport, up to the limit. Content of
  // 200 in a list of 150 with a viewport of 140 wants 210. With 100 free below and 300 above, it
  // opens upwards at 210; with 120 above, it still goes up but is cut to 120.
  const float wanted =
      std::min(_list->Content()->Height() + list.Height() - _list->Viewport().Height(), GreatestListHeight);
  const bool upwards = below < wanted && above > below;

  // Upwards the list hangs on the control's top edge by its own bottom; downwards it is the other
  // way round.
  const float edge = upwards ? 1 : 0;
  list.SetAnchoring({.AnchorMin = {0, edge},
                     .AnchorMax = {1, edge},
                     .Pivot = {0.5f, 1 - edge},
                     .Position = {0, upwards ? Gap : -Gap}});
  list.SetHeight(std::min(wanted, upwards ? above : below));
  list.RebuildLayout();
}

void Dropdown::Pick(int index) {
  // Closed first, so that listeners of the change find the list shut.
  Hide();
  SetValue(index);
}

}  // namespace corvane::engine
