#pragma once

#include <vector>

#include "core/object.h"
#include "core/ref.h"
#include "game/backend/backend_fwd.h"
#include "game/crafting/crafting_fwd.h"
#include "game/data/data_fwd.h"
#include "game/guards/guards_fwd.h"
#include "game/items/items_fwd.h"
#include "game/ui/cards/equipment_card.h"

// Each decorator owns a few elements of an equipment card, and sets them from the card's creation parameters, the
// selection and the screen's modes. The chain runs them in a fixed order; where two touch one element, the later wins.
namespace corvane::ui::decorators {

using Card = EquipmentCard;

/// Icon, name and whether the card shows an item or the sign of its category.
class ItemState final : public Object, public Card::IDecorator {
 public:
  ItemState(Ref<data::UiAssetService> assets, Ref<items::IGameItemService> catalogue);
  void Decorate(Card& card) override;

 private:
  Ref<data::UiAssetService> _assets;
  Ref<items::IGameItemService> _catalogue;
};

/// The frame and the colour of the item's quality.
class QualityState final : public Object, public Card::IDecorator {
 public:
  explicit QualityState(Ref<data::UiAssetService> assets) : _assets(std::move(assets)) {}
  void Decorate(Card& card) override;

 private:
  Ref<data::UiAssetService> _assets;
};

/// A list row or the large card.
class TiledState final : public Object, public Card::IDecorator {
 public:
  void Decorate(Card& card) override;
};

/// Which unit wears the item, and the tab that says so.
class EquippedState final : public Object, public Card::IDecorator {
 public:
  EquippedState(Ref<guards::ISquadController> squads, Ref<guards::IEquipmentController> equipment);
  void Decorate(Card& card) override;
  /// The first unit of the squad whose slot of the category holds that fitting.
  Shared<guards::Unit> GetUnit(items::ItemCategory category, const std::string& equipmentId) const;

 private:
  Ref<guards::ISquadController> _squads;
  Ref<guards::IEquipmentController> _equipment;
};

/// Whether the card is the selected one, dimmed by the fade mode, or marked to craft or dismantle.
class SelectionDecorator final : public Object, public Card::IDecorator {
 public:
  SelectionDecorator(Ref<Card::SelectedItemHandle> selection, Ref<backend::ICharacterController> character);
  void Decorate(Card& card) override;

  bool IsFaded() const { return _isFaded; }
  void SetFaded(bool isFaded);
  bool IsDismantle() const { return _isDismantle; }
  void SetDismantle(bool isDismantle);
  /// Decorates every card again, unless it is doing so already.
  void ReprocessAll();

 private:
  bool IsSelected(const Card& card) const;
  void ProcessFade(Card& card);
  void ProcessDismantle(Card& card);

  Ref<Card::SelectedItemHandle> _selection;
  Ref<backend::ICharacterController> _character;
  std::vector<Ref<Card>> _cards;
  bool _isFaded = false;
  bool _isDismantle = false;
  bool _isProcessing = false;
};

/// Guards, pilots and shards show neither level nor amount.
class GuardPilotOrShard final : public Object, public Card::IDecorator {
 public:
  void Decorate(Card& card) override;
};

/// The shards towards the next star of a guard, a pilot, a shard or a material.
class Upgradeable final : public Object, public Card::IDecorator {
 public:
  explicit Upgradeable(Ref<crafting::ICraftingService> crafting) : _crafting(std::move(crafting)) {}
  void Decorate(Card& card) override;

 private:
  Ref<crafting::ICraftingService> _crafting;
};

/// The amount of everything but guards, pilots and shards.
class Stacked final : public Object, public Card::IDecorator {
 public:
  void Decorate(Card& card) override;
};

/// The level of equipment.
class HasLevel final : public Object, public Card::IDecorator {
 public:
  void Decorate(Card& card) override;
};

/// The stats of items that have them.
class HasStats final : public Object, public Card::IDecorator {
 public:
  explicit HasStats(Ref<Card::SelectedItemHandle> selection);
  void Decorate(Card& card) override;
  void CompareToSelected();

 private:
  Ref<Card::SelectedItemHandle> _selection;
  std::vector<Ref<Card>> _cards;
  bool _isProcessing = false;
};

/// The chains: the full one when a card is spawned, the short one when it is refreshed.
class CardChain final : public Object, public Card::IDecorator {
 public:
  CardChain(Ref<ItemState> item, Ref<QualityState> quality, Ref<TiledState> tiled, Ref<EquippedState> equipped,
            Ref<SelectionDecorator> selection, Ref<GuardPilotOrShard> guardPilotOrShard, Ref<Upgradeable> upgradeable,
            Ref<Stacked> stacked, Ref<HasLevel> level, Ref<HasStats> stats);
  void Decorate(Card& card) override;
  void Refresh(Card& card);

  const Ref<SelectionDecorator>& Selection() const { return _selection; }

 private:
  Ref<ItemState> _item;
  Ref<QualityState> _quality;
  Ref<TiledState> _tiled;
  Ref<EquippedState> _equipped;
  Ref<SelectionDecorator> _selection;
  Ref<GuardPilotOrShard> _guardPilotOrShard;
  Ref<Upgradeable> _upgradeable;
  Ref<Stacked> _stacked;
  Ref<HasLevel> _level;
  Ref<HasStats> _stats;
};

}  // namespace corvane::ui::decorators
