#include "game/items/widgets/item_selection_border.h"

#include "core/log.h"
#include "core/statics.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_transform.h"

namespace corvane::items {
namespace {

constexpr Logger BorderLog("ItemSelectionBorder: ");

Static<Ref<ItemSelectionBorder>> instance;

}  // namespace

CORVANE_COMPONENT(ItemSelectionBorder);

void ItemSelectionBorder::Awake() {
  if (*instance) {
    BorderLog.Error("Instance already exists! => Destroying this");
    return Node().Destroy();
  }
  *instance = this;
  SetActive(false);
}

void ItemSelectionBorder::Select(const Ref<engine::SceneObject>& card) {
  if (!*instance) return BorderLog.Error("Instance is null!");
  if (!card) {
    BorderLog.Warning("Parent rect is null!");
    return Hide();
  }
  engine::SceneObject& border = (*instance)->Node();
  border.SetParent(card);
  border.SetActive(true);
  engine::RectTransform& rect = *engine::RectTransform::Of(&border);
  rect.SetLocalScale(glm::vec3(1));
  rect.Stretch();

  // Beside the card's list, the frame is drawn above the card's neighbours too.
  const engine::SceneObject* list = card->GetParent();
  if (!list || !list->GetParent()) return;
  rect.RebuildLayout();
  border.SetParent(list->GetParent(), engine::Keep::World);
}

void ItemSelectionBorder::Hide() {
  if (*instance) (*instance)->SetActive(false);
}

}  // namespace corvane::items
