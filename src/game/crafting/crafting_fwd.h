// The crafting area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::crafting {

struct CurrencyCost;
struct GetUniqueItemsResponse;
class IBackendCraftingModule;
class ICraftingService;
class IDismantlingService;
class IItemCollectionService;
struct ShardStanding;
struct UnlockUniqueItemResponse;

}  // namespace corvane::crafting
