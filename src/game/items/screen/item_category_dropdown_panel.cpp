/*
 * Slides a drawer of category buttons in and out and announces the category that is tapped. Show,
 * Hide and Toggle all go through Slide, which runs one tween for the drawer and one for the arrow,
 * while FastHide stops both and resets them without animation. The openness, from 0 for shut to 1
 * for open, places the drawer.
 */
#include "game/items/screen/item_category_dropdown_panel.h"

#include "core/enum_names.h"
#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"
#include "game/items/model/item_list.h"
#include "game/ui/kelmar_button.h"

namespace corvane::items {
namespace {

constexpr float SlideSeconds = 0.3f;

}  // namespace

CORVANE_COMPONENT(ItemCategoryDropdownPanel);

void ItemCategoryDropdownPanel::Describe(Fields<ItemCategoryDropdownPanel>& f) {
  f("buttons", &ItemCategoryDropdownPanel::_buttons).Required();
  f("drawer", &ItemCategoryDropdownPanel::_drawer).Required();
  f("arrow", &ItemCategoryDropdownPanel::_arrow).Required();
  f("highlightStyle", &ItemCategoryDropdownPanel::_highlightStyle);
  f("defaultStyle", &ItemCategoryDropdownPanel::_defaultStyle);
  f.Operation("Toggle", &ItemCategoryDropdownPanel::Toggle);
}

void ItemCategoryDropdownPanel::Awake() {
  for (std::size_t i = 0; i < ListedCategories.size(); ++i) {
    // Button i stands for category i of the list, so the two must keep the same order; at() throws
    // if there are too few buttons.
    _buttons.at(i)->OnClick += {this, [this, i] {
                                  OnCategoryChosen(ListedCategories[i]);
                                  Hide();
                                }};
  }
}

void ItemCategoryDropdownPanel::SetState(ItemCategory current, bool allowsPilots) {
  // An unlisted category is only logged; no button matches it, so all of them get the default
  // style.
  if (!IsListed(current)) Log::Error("CategoryDropdown: Not liking this category ({})", EnumName(current));
  for (std::size_t i = 0; i < ListedCategories.size(); ++i) {
    ui::KelmarButton& button = *_buttons.at(i);
    button.ChangeStyle(ListedCategories[i] == current ? _highlightStyle : _defaultStyle);
    button.SetInteractable(allowsPilots || ListedCategories[i] != ItemCategory::Pilot);
  }
}

void ItemCategoryDropdownPanel::FastHide() {
  // Both tweens must stop first, or they would go on writing over the values set below.
  _slide.Cancel();
  _flip.Cancel();
  _isOpen = false;
  SetOpenness(0);
  _arrow->SetLocalScale({1, 1, 1});
}

void ItemCategoryDropdownPanel::Slide(bool open) {
  // Stores the new state and leaves if it is the old one, so a repeated request does not restart
  // the slide.
  if (std::exchange(_isOpen, open) == open) return;
  _slide.Cancel();
  // Starts from the present openness, so a slide reversed halfway does not jump.
  _slide = engine::Tween::Value(this, _openness, open ? 1 : 0, SlideSeconds, [this](float value) {
             SetOpenness(value);
           }).Eased(engine::Ease::OutExpo);
  // The arrow turns over at an even pace while the drawer slides.
  _flip.Cancel();
  const float from = _arrow->LocalScale().y;
  _flip = engine::Tween::Value(this, from, -from, SlideSeconds,
                               [this](float value) { _arrow->SetLocalScale({1, value, 1}); });
}

void ItemCategoryDropdownPanel::SetOpenness(float openness) {
  _openness = openness;
  _drawer->SetActive(openness > 0);
  // A drawer 400 high sits at y 400 when shut, 300 at openness 0.25 and 0 when open.
  _drawer->SetAnchoredPosition({_drawer->AnchoredPosition().x, _drawer->Size().y * (1 - openness)});
}

}  // namespace corvane::items
