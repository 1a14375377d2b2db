#pragma once

#include <vector>

#include "core/ref.h"
#include "game/backend/backend_fwd.h"
#include "game/items/model/costs_data.h"
#include "game/ui/ui_fwd.h"

namespace corvane::items {

class IItemHandler;

// What the upgrade buttons of equipment and of pilots share.

/// Shows the first currency among the costs on the button, and gives that as the price to check. Free without one.
CostsData ShowStepPrice(ui::PurchaseButtonMolecule& button, const std::vector<Shared<crafting::Costs>>& costs);

/// Checks the price, and if the player can pay it has the screen upgrade its selection.
void UpgradeSelectedItem(backend::ITransactionController& transactions, const CostsData& price,
                         const Ref<IItemHandler>& handler);

}  // namespace corvane::items
