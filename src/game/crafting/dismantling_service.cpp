/*
 * Dismantles stacks of equipment and estimates beforehand what they will yield. Dismantle checks
 * the stacks locally, sends them to the backend and reports the loss to the inventory only once
 * they are accepted. CalculateRewards sends nothing: it combines synced rules, drop lists and
 * balance settings into a cost and a fill for each kind of reward.
 */
#include "game/crafting/dismantling_service.h"

#include "core/log.h"
#include "game/app/audio/i_audio_controller.h"
#include "game/crafting/i_backend_crafting_module.h"
#include "game/data/model/data_collections.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/guards/i_equipment_controller.h"
#include "game/items/i_game_item_service.h"
#include "game/items/i_inventory_controller.h"

namespace corvane::crafting {
namespace {

using items::ItemCategory;
using items::ItemData;

constexpr const char* DismantleSfx = "dismantle";

// Returns the first setting that is of the estimate type and has an identifier, or null when there
// is none.
Shared<data::BalanceSettingsDismantleEstimate> EstimateSettings(data::ICloudSyncController& sync) {
  for (const auto& setting : sync.QueryAll<data::BalanceSettingsCache>()) {
    // A setting without an identifier is no document of the collection's.
    if (auto estimate = setting.As<data::BalanceSettingsDismantleEstimate>(); estimate && estimate->_id)
      return estimate;
  }
  return nullptr;
}

}  // namespace

DismantlingService::DismantlingService(IBackendCraftingModule& module, data::ICloudSyncController& sync,
                                       items::IInventoryController& inventory, items::IGameItemService& catalogue,
                                       guards::IEquipmentController& equipment, app::IAudioController& audio)
    : _module(module), _sync(sync), _catalogue(catalogue), _equipment(equipment), _audio(audio) {
  // The inventory is needed only for this subscription and is not kept; later changes reach it
  // through OnInventoryModified.
  inventory.Subscribe(*this);
}

auto DismantlingService::Dismantle(std::vector<ItemData> stacks) -> Async<Refusal> {
  // The limit applies to the number of stacks, not to the pieces in them: one stack of 500 counts
  // as 1 here.
  if (std::ssize(stacks) > MaxDismantle || IsDismantleInvalid(stacks)) {
    co_return backend::GSError{.Code = backend::GSError::Codes::InvalidDataSubmitted};
  }
  auto answer = co_await _module.DismantleItems(stacks);
  // On a refusal nothing has changed locally, so the caller can simply show the error.
  if (answer.Error) co_return std::move(answer.Error);

  std::vector<ItemData> deltas;
  deltas.reserve(stacks.size());
  for (const ItemData& stack : stacks) {
    // A stack without a count was sent as one piece.
    deltas.push_back({.Id = stack.Id, .Level = stack.Level, .Count = -stack.Count.value_or(1)});
  }
  OnInventoryModified(deltas);
  _audio.PlayEffect(DismantleSfx);
  co_return std::nullopt;
}

// Stacks are compared with the available items by Id and level. With 4 pieces free, a stack of 5
// or of -1 is invalid, while a stack without a count passes this test.
bool DismantlingService::IsDismantleInvalid(const std::vector<ItemData>& stacks) const {
  const auto& available = _equipment.AvailableItems();
  int unmatched = 0;
  for (const ItemData& stack : stacks) {
    const ItemCategory category = _catalogue.Complete(stack).Category();
    // The range test relies on the order of ItemCategory: each category between Weapon and Sensor
    // can be dismantled, so a value added between them would be accepted too.
    if (stack.IsEquipped() || category < ItemCategory::Weapon || category > ItemCategory::Sensor) return true;
    const auto free = std::ranges::find_if(
        available, [&](const ItemData& item) { return item.Id == stack.Id && item.Level == stack.Level; });
    if (free == available.end()) {
      ++unmatched;
    } else if (stack.Count && (*stack.Count < 0 || stack.Count > free->Count)) {
      return true;
    }
  }
  // One stack that this client cannot find is left for the backend to judge.
  return stacks.empty() || unmatched > 1;
}

ResultsPreviewCalculation DismantlingService::CalculateRewards(const std::vector<ItemData>& stacks) const {
  // ItemCount is the number of stacks, not of pieces.
  ResultsPreviewCalculation result{.ItemCount = std::ssize(stacks)};
  if (stacks.empty()) return result;

  // The pieces of one category and star rating are estimated together, in the order in which they first appear.
  struct Group {
    ItemCategory Category;
    int StarRating;
    int Count;
  };
  // Two weapon stacks of 3 stars with 2 and 4 pieces form one group of 6. At a credit cost of 100
  // each, that group adds 600 to the cost.
  std::vector<Group> groups;
  for (const ItemData& stack : stacks) {
    const items::GSItem entry = _catalogue.Complete(stack).GameItemData;
    const Group key{entry.Category(), entry.StarRating.value_or(1), 0};
    auto group = std::ranges::find_if(
        groups, [&](const Group& each) { return each.Category == key.Category && each.StarRating == key.StarRating; });
    // The iterator returned by insert is used because growing the vector may invalidate the old
    // one.
    if (group == groups.end()) group = groups.insert(groups.end(), key);
    group->Count += stack.Count.value_or(0);
  }

  const auto rules = _sync.QueryAll<data::DismantleDetailsCache>();
  const auto dropLists = _sync.QueryAll<data::DismantleDropListCache>();
  ExpectedValues sum;
  for (const Group& group : groups) {
    const auto rule = std::ranges::find_if(rules, [&](const auto& candidate) {
      return candidate->Category() == group.Category && candidate->StarRating == group.StarRating;
    });
    // A group without a rule adds neither cost nor rewards, though its stacks stay in ItemCount.
    if (rule == rules.end()) continue;
    // The credit cost is widened before the multiplication, so that a large group is computed in
    // 64 bits.
    result.Cost += std::int64_t{(*rule)->CreditCost} * group.Count;
    const auto drops = std::ranges::find(dropLists, (*rule)->DropID, &data::DismantleDropList::DropId);
    // Expected values are per piece and are scaled by the group's count. A missing drop list
    // leaves the cost in place and adds no rewards.
    if (drops != dropLists.end()) sum = sum + (*drops)->ExpectedValues * static_cast<float>(group.Count);
  }

  const auto settings = EstimateSettings(_sync);
  // Without the curves the result still carries the item count and the cost; only the fills are
  // left unset.
  if (!settings) {
    Log::Error("DismantlingService: the balance settings have no curve for the estimate");
    return result;
  }
  // The settings hold two curves: one shapes the four material fills, the other the four resource
  // fills. The sums are complete by now, so each curve is applied once to a total, not group by
  // group.
  const auto& [materials, resources] = settings->Content;
  result.WeaponMaterialsFill = DismantlingOutcomeEstimation(sum.WeaponMaterials, materials);
  result.ArmorMaterialsFill = DismantlingOutcomeEstimation(sum.ArmorMaterials, materials);
  result.CoreMaterialsFill = DismantlingOutcomeEstimation(sum.CoreMaterials, materials);
  result.SensorMaterialsFill = DismantlingOutcomeEstimation(sum.SensorMaterials, materials);
  result.MetalResourcesFill = DismantlingOutcomeEstimation(sum.Resource1, resources);
  result.CarbonResourcesFill = DismantlingOutcomeEstimation(sum.Resource2, resources);
  result.NanoResourcesFill = DismantlingOutcomeEstimation(sum.Resource3, resources);
  result.FuelResourcesFill = DismantlingOutcomeEstimation(sum.Resource4, resources);
  return result;
}

}  // namespace corvane::crafting
