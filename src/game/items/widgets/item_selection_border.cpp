/*
 * Keeps one shared frame around the selected target. Awake registers the first instance and hides
 * it; the static calls then act on that instance, so Select only logs an error while none exists.
 * Select moves the frame under a new parent, and Follow, run at once and again in each LateUpdate,
 * fits it to the target.
 */
#include "game/items/widgets/item_selection_border.h"

#include "core/log.h"
#include "engine/scene/component_type.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"

namespace corvane::items {
namespace {

constexpr Logger BorderLog("ItemSelectionBorder: ");

}  // namespace

CORVANE_COMPONENT(ItemSelectionBorder);

Ref<ItemSelectionBorder>& ItemSelectionBorder::Instance() {
  static Ref<ItemSelectionBorder> instance;
  return instance;
}

void ItemSelectionBorder::Awake() {
  if (Instance()) {
    BorderLog.Error("Instance already exists! => Destroying this");
    return Node().Destroy();
  }
  Instance() = this;
  // Wherever it goes, it lies over the layout and takes no taps.
  Node().GetOrAddComponent<engine::LayoutElement>().SetIgnoreLayout(true);
  SetActive(false);
}

void ItemSelectionBorder::Select(engine::RectTransform* parentTr) {
  const Ref<ItemSelectionBorder> border = Instance();
  if (!border) return BorderLog.Error("Instance is null!");
  if (!parentTr) {
    BorderLog.Warning("Parent rect is null!");
    return Hide();
  }
  engine::SceneObject& node = border->Node();
  engine::SceneObject* parent = parentTr->Node().GetParent();
  // Falls back to the target's own node when there is no grandparent.
  node.SetParent(parent && parent->GetParent() ? *parent->GetParent() : parentTr->Node());
  node.SetActive(true);
  border->_target = parentTr;
  border->Follow();
}

void ItemSelectionBorder::Follow() {
  engine::RectTransform& rect = *engine::RectTransform::Of(&Node());
  const engine::RectTransform* parent = rect.ParentRect();
  if (!_target || !parent) return;
  const engine::Rect area = _target->RectIn(*parent);
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetPivot({0, 0});
  // With anchors and pivot at zero the position counts from the parent's minimum corner: an area
  // starting at (30, 40) in a parent starting at (-100, -50) gives (130, 90).
  rect.SetAnchoredPosition(area.Min() - parent->LocalRect().Min());
  rect.SetSizeDelta(area.Size());
}

void ItemSelectionBorder::Hide() {
  if (const Ref<ItemSelectionBorder> border = Instance()) border->SetActive(false);
}

void ItemSelectionBorder::HideWithin(const engine::SceneObject& object) {
  const Ref<ItemSelectionBorder> border = Instance();
  if (border && border->Node().IsWithin(object)) border->SetActive(false);
}

}  // namespace corvane::items
