/*
 * Runs up to three countdowns for one product and turns the end of each into a change of the
 * record and a signal. The end countdown does not run beside the start countdown but follows it.
 * The completion handlers change the record before they fire, so subscribers see the new state.
 */
#include "game/economy/shop/product_listing.h"

#include "core/time.h"
#include "engine/text/localization.h"
#include "game/economy/model/shop_signals.h"

namespace corvane::economy {
namespace {

// A term without a translation gives an empty string, not the term itself.
std::string Translated(const std::string& term) {
  return engine::Localization::Get().Translate(term).value_or("");
}

}  // namespace

ProductListing::ProductListing(Shared<BackendProduct> product, SignalBus& bus)
    : _product(std::move(product)), _signalBus(bus) {
  StartTimers();
}

void ProductListing::Update(const BackendProduct& pushed) {
  // A copy without its requirement records changes nothing, so the running countdowns go on.
  if (!_product->Update(pushed)) return;
  // The running countdowns were set from the old requirements, so all of them go first. If the
  // push leaves the product invisible, none is started again, but the signal still goes out.
  KillTimers();
  if (_product->IsVisible(Time::Now())) StartTimers();
  _signalBus.Fire(BackendProductUpdatedSignal{_product});
}

std::string ProductListing::NameLocalized() const {
  return Translated(_product->LocaTerm_Name());
}
std::string ProductListing::TimeTagLocalized() const {
  return Translated(_product->LocaTerm_TimeTag());
}
// Icon, image and colour values pass through the translations like the texts do, so they can
// differ by language.
std::string ProductListing::TimeTagIconName() const {
  return Translated(_product->LocaTerm_TimeTagIcon());
}
std::string ProductListing::ImageName() const {
  return Translated(_product->LocaTerm_Image());
}
std::string ProductListing::BgColorString() const {
  return Translated(_product->LocaTerm_BGColor());
}
std::string ProductListing::BgImageName() const {
  return Translated(_product->LocaTerm_BGImage());
}

void ProductListing::StartTimers() {
  SetRefillTimer();
  _startDateTimer = Countdown(_product->TimeToStart(Time::Now()), &ProductListing::OnStartDateTimerCompleted);
  // With 5,000 ms left to the start, _endTimer stays empty for those five seconds and
  // OnStartDateTimerCompleted sets it. With no start to wait for, it is set here.
  if (!_startDateTimer) SetEndTimer();
}

void ProductListing::KillTimers() {
  _refillTimer.Reset();
  _startDateTimer.Reset();
  _endTimer.Reset();
}

void ProductListing::SetRefillTimer() {
  _refillTimer = Countdown(_product->TimeToRefill(Time::Now()), &ProductListing::OnRefillTimerComplete);
}

void ProductListing::SetEndTimer() {
  if (_product->HasEndTimer())
    _endTimer = Countdown(_product->TimeToEnd(Time::Now()), &ProductListing::OnEndTimerCompleted);
}

Owned<ui::KelmarTimer> ProductListing::Countdown(std::optional<std::int64_t> milliseconds,
                                                 void (ProductListing::*onComplete)()) {
  // No duration means no timer, and StartTimers relies on that empty result to tell that there is
  // no start to wait for.
  if (!milliseconds) return {};
  auto timer = MakeOwned<ui::KelmarTimer>();
  timer->OnTimerComplete += {this, onComplete};
  timer->SetTimerInMilliseconds(*milliseconds);
  return timer;
}

void ProductListing::OnRefillTimerComplete() {
  _product->Refill();
  // Has to follow Refill, since the time to the next refill is read from the changed record. When
  // there is no next one, this leaves _refillTimer empty.
  SetRefillTimer();
  _signalBus.Fire(ProductRefillTimerElapsedSignal{_product->ProductID, _product->PurchaseCount->CurrentCount});
}

void ProductListing::OnStartDateTimerCompleted() {
  _startDateTimer.Reset();
  // Must precede the signal, because the shop controller answers it by testing whether the product
  // is visible.
  _product->ReachStartDate(Time::Now());
  SetEndTimer();
  _signalBus.Fire(ProductStartDateFulfilledSignal{_product->ProductID});
}

void ProductListing::OnEndTimerCompleted() {
  _endTimer.Reset();
  _product->Expire();
  _signalBus.Fire(ProductExpiredSignal{_product->ProductID});
}

}  // namespace corvane::economy
