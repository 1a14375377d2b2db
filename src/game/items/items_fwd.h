// The items area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::items {

struct GSItem;
class IFindRoutes;
class IGameItemService;
class IInventoryController;
class ILootDropTableService;
class IStatService;
struct LootDropLimitRefreshedSignal;
struct LootTableStandard;
struct Reward;
struct SpecialAttacks;

}  // namespace corvane::items
