// The economy area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::economy {

struct BalanceTransactionSignal;
struct BalanceUpdatedSignal;
class IRewardAssetService;
class ISalaryService;
class IShopController;
struct RewardPopupSignal;

}  // namespace corvane::economy
