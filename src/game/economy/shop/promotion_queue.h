#pragma once

#include <vector>

#include "core/clock.h"
#include "core/shared.h"
#include "game/economy/model/backend_product.h"
#include "game/economy/shop/stored_ids.h"

namespace corvane::economy {

/// The products that wait for their popup, and the memory of those that a character has been shown. A part of the
/// shop controller.
class PromotionQueue {
 public:
  /// Forgets the daily promotions when the last start was on another day of the month.
  PromotionQueue(platform::Preferences& preferences, const std::string& characterId, int dayOfMonth);

  /// Queues those that are visible and were not promoted yet.
  void Fill(const std::vector<Shared<BackendProduct>>& catalogue, Instant now);
  /// A push is news, so it queues even a product that was promoted before.
  void OnPushed(const Shared<BackendProduct>& product);
  void OnStarted(const Shared<BackendProduct>& product, Instant now);
  /// Takes out the first that can be bought now, and remembers it. Empty when there is none.
  Shared<BackendProduct> TakeNext(const ProductIds& visible, Instant now);

 private:
  bool IsQueued(const Shared<BackendProduct>& product) const;
  void Sort();

  StoredIds _seenOnce;
  StoredIds _seenToday;
  std::vector<Shared<BackendProduct>> _products;
};

}  // namespace corvane::economy
