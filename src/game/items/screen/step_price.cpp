/*
 * Puts a step's price on a purchase button and, on a tap, sends that price through the transaction
 * check before the upgrade.
 */
#include "game/items/screen/step_price.h"

#include "game/backend/account/i_transaction_controller.h"
#include "game/items/screen/i_item_handler.h"
#include "game/ui/molecules/purchase_button_molecule.h"

namespace corvane::items {

CostsData ShowStepPrice(ui::PurchaseButtonMolecule& button, const std::vector<Shared<crafting::Costs>>& costs) {
  for (const Shared<crafting::Costs>& cost : costs) {
    const auto price = cost.As<crafting::CurrencyCost>();
    if (!price) continue;
    button.SetCost(*price);
    // Only this one cost goes into the result; costs of other kinds, and any later currency, stay
    // out of the price check.
    return CostsData({cost});
  }
  button.SetFree();
  return {};
}

void UpgradeSelectedItem(backend::ITransactionController& transactions, const CostsData& price,
                         const Ref<IItemHandler>& handler) {
  transactions.PreProcessTransaction(price,
                                     {handler, [handler](backend::ITransactionController::Permission permission) {
                                        // Read when the permission arrives, as the selection may
                                        // have changed or gone by then.
                                        const auto item = handler->SelectedItem();
                                        if (permission && item) handler->UpgradeItem(*item, *permission);
                                      }});
}

}  // namespace corvane::items
