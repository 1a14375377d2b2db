/*
 * Supplies the number for a notification badge from the item collection service, for guards,
 * pilots or both. It subscribes to the service's change event on initialization, and the inherited
 * CheckValues then runs on each change.
 */
#include "engine/scene/component_type.h"
#include "game/crafting/item_collection_service.h"
#include "game/ui/notification_counter.h"

namespace corvane::crafting {
namespace {

/// Counts the guards and pilots that have the shards for their unlock or their next star.
class CollectionNotificationCounter final : public ui::NotificationCounter {
 public:
  static void Describe(Fields<CollectionNotificationCounter>& f) {
    f.Base<NotificationCounter>();
    // Optional in the template; without it the counter covers both guards and pilots.
    f("counts", &CollectionNotificationCounter::_collectionTypeOfPanel);
  }

  int Value() const override {
    using enum items::ECollectionTypeOfPanel;
    // Both has a count of its own in the service; of the remaining values, anything but Guard
    // counts pilots.
    if (_collectionTypeOfPanel == Both) return _collection->ItemsThatCanUpgraded();
    return _collectionTypeOfPanel == Guard ? _collection->GuardsThatCanUpgraded()
                                           : _collection->PilotsThatCanUpgraded();
  }

 private:
  void OnInitialize() override { _collection->OnItemCollectionChanged += {this, &NotificationCounter::CheckValues}; }

  Ref<ItemCollectionService> _collection;
  items::ECollectionTypeOfPanel _collectionTypeOfPanel = items::ECollectionTypeOfPanel::Both;

 public:
  using Services = engine::Injected<&CollectionNotificationCounter::_collection>;
};

}  // namespace

CORVANE_COMPONENT(CollectionNotificationCounter);

}  // namespace corvane::crafting
