#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/owned.h"
#include "core/shared.h"
#include "core/signal_bus.h"
#include "game/economy/model/backend_product.h"
#include "game/ui/kelmar_timer.h"

namespace corvane::economy {

/// A product on sale: it runs the record's countdowns, changes the record when one ends, and tells the bus. Owned by
/// the shop controller.
class ProductListing final : public Object {
 public:
  /// Starts the countdowns.
  ProductListing(Shared<BackendProduct> product, SignalBus& bus);

  const Shared<BackendProduct>& Product() const { return _product; }
  /// Takes the requirements of a pushed copy.
  void Update(const BackendProduct& pushed);

  // Each is empty unless it runs.
  Ref<ui::KelmarTimer> RefillTimer() const { return _refillTimer.GetRef(); }
  Ref<ui::KelmarTimer> StartDateTimer() const { return _startDateTimer.GetRef(); }
  Ref<ui::KelmarTimer> EndTimer() const { return _endTimer.GetRef(); }

  // In the current language, and empty where the product has no such term.
  std::string NameLocalized() const;
  std::string TimeTagLocalized() const;
  std::string TimeTagIconName() const;
  std::string ImageName() const;
  std::string BgColorString() const;
  std::string BgImageName() const;

 private:
  void OnRetired() override { KillTimers(); }
  void StartTimers();
  void KillTimers();
  void SetRefillTimer();
  void SetEndTimer();
  Owned<ui::KelmarTimer> Countdown(std::optional<std::int64_t> milliseconds, void (ProductListing::*onComplete)());

  void OnRefillTimerComplete();
  void OnStartDateTimerCompleted();
  void OnEndTimerCompleted();

  Shared<BackendProduct> _product;
  SignalBus& _signalBus;
  Owned<ui::KelmarTimer> _refillTimer;
  Owned<ui::KelmarTimer> _startDateTimer;
  Owned<ui::KelmarTimer> _endTimer;
};

}  // namespace corvane::economy
