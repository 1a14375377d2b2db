/*
 * Answers a shop product's questions about itself: whether it shows, whether it can be bought, and
 * how long its countdowns still run. The rules work from the records the backend sends, of which
 * many are optional, so each rule first settles what a missing record means. Time comes in as an
 * argument, and the countdown methods store nothing. When a countdown runs out, Refill,
 * ReachStartDate or Expire changes the record, and later calls to IsVisible and the timers read
 * those marks. Update replaces the requirements with pushed ones, and the Describe functions pair
 * record names with members.
 */
#include "game/economy/model/backend_product.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "core/fields.h"

namespace corvane::economy {
namespace {

using Requirements = CheckedByClient::Requirements;

// Both names count as an end, so HasEndTimer and Expire treat an expiration time and an end date
// alike.
bool IsEnd(const CheckedByClient& condition) {
  return condition.Requirement() == Requirements::ExpirationTime || condition.Requirement() == Requirements::EndDate;
}

/// Before its requirements are met a product shows only as a preview of its start date.
bool ShowsAsPreview(const PurchaseRequirements& requirements, ClientFields::PreviewTypes preview) {
  // Only an open start date passes, and only with the StartDate preview; an open condition of
  // another kind keeps the product hidden.
  const auto awaitsStart = [preview](const CheckedByClient& condition) {
    return condition.Requirement() == Requirements::StartDate && !condition.Fulfilled &&
           preview == ClientFields::PreviewTypes::StartDate;
  };
  // all_of is true for an empty list, so a product without client conditions passes here whatever
  // its preview type, provided the backend's conditions are fulfilled.
  return std::ranges::all_of(requirements.CheckedByClient, awaitsStart) &&
         std::ranges::all_of(requirements.TriggeredByBackend, &TriggeredByBackend::Fulfilled);
}

}  // namespace

// The record keeps the text as sent and parses it on each call. Both "Periodic" and "2" give
// Periodic, while an unknown word or number gives None; the four readers below work the same way.
PurchaseRefill::RefillTypes PurchaseRefill::Type() const {
  return MemberOrNone<RefillTypes>(type);
}
PopupSettings::Frequencies PopupSettings::Frequency() const {
  return MemberOrNone<Frequencies>(frequency);
}
ClientFields::PrefabTypes ClientFields::PrefabType() const {
  return MemberOrNone<PrefabTypes>(prefabType);
}
ClientFields::ValueTags ClientFields::ValueTag() const {
  return MemberOrNone<ValueTags>(valueTag);
}
ClientFields::PreviewTypes ClientFields::PreviewType() const {
  return MemberOrNone<PreviewTypes>(previewType);
}
Requirements CheckedByClient::Requirement() const {
  return MemberOrNone<Requirements>(RequirementName);
}

// Needs a periodic refill with one of two fixed points; anything else has no schedule to follow
// and gives none.
std::optional<std::int64_t> PurchaseRefill::TimeToRefill(Instant now) const {
  using namespace std::chrono;
  if (Type() != RefillTypes::Periodic) return std::nullopt;
  // The interval must be at least 1 because it is the divisor of the remainder below.
  if (FixPoint == "unixEpoch" && RefillIntervalInMilliseconds >= 1) {
    // The remainder is the time since the last refill. With an interval of 1000, an offset of 200
    // and now at 5500, 5300 % 1000 is 300, so 700 are left. Exactly on a refill the result is the
    // full interval, not 0.
    return RefillIntervalInMilliseconds -
           (ToUnixMilliseconds(now) - RefillOffsetInMilliseconds) % RefillIntervalInMilliseconds;
  }
  if (FixPoint == "firstOfTheMonth") {
    // The day is taken in UTC, so the month turns at UTC midnight and not at the player's local
    // one.
    const year_month_day today(floor<days>(now));
    // Adding a month to a year and month carries into the next year, so a day in December counts
    // down to the first of January.
    return (sys_days((today.year() / today.month() + months(1)) / 1) - now).count();
  }
  return std::nullopt;
}

std::int64_t CheckedByClient::TimeLeft(Instant now) const {
  // A date wins over the stored duration, and the result turns negative once that date has passed.
  // TimeToEnd relies on the sign.
  return DateInMillisecondsSinceUnixEpoch ? *DateInMillisecondsSinceUnixEpoch - ToUnixMilliseconds(now)
                                          : TimeInMilliseconds;
}

const CheckedByClient* ProductConditions::Find(Requirements kind) const {
  // The type needs its namespace here because the member list of the same name hides it. The
  // pointer returned leads into that list, so it must not be kept across an Update, which replaces
  // the list.
  const auto found = std::ranges::find(CheckedByClient, kind, &economy::CheckedByClient::Requirement);
  return found == CheckedByClient.end() ? nullptr : &*found;
}

std::optional<Cost> BackendProduct::Cost() const {
  // A free product has no cost entries, so none here can mean free as well as a record without
  // cost details.
  if (!CostDetails || CostDetails->Costs.empty()) return std::nullopt;
  return CostDetails->Costs.front();
}

bool BackendProduct::HasRefillTimer() const {
  return PurchaseCount && PurchaseCount->PurchaseRefill &&
         PurchaseCount->PurchaseRefill->Type() == PurchaseRefill::RefillTypes::Periodic;
}

bool BackendProduct::HasStartDate(Instant now) const {
  return TimeToStart(now).has_value();
}

bool BackendProduct::HasEndTimer() const {
  if (!CancelRequirements) return false;
  const auto end = std::ranges::find_if(CancelRequirements->CheckedByClient, IsEnd);
  return end != CancelRequirements->CheckedByClient.end() && !end->Fulfilled;
}

bool BackendProduct::IsVisible(Instant now) const {
  // A product without a refill or cancel record stays hidden, even one whose other records would
  // let it show.
  if (!PurchaseCount || !PurchaseCount->PurchaseRefill || !CancelRequirements) return false;
  // This comes before the remaining checks on purpose of order: an always available product shows
  // without regard to stock, start date or cancellation.
  if (PurchaseCount->PurchaseRefill->Type() == PurchaseRefill::RefillTypes::AlwaysAvailable) return true;
  if (CancelRequirements->ProductCanceled || !PurchaseRequirements || !ClientFields) return false;

  const auto preview = ClientFields->PreviewType();
  // A stamp of 0 means that requirements are still open, and then the preview is the one way to
  // show.
  if (PurchaseRequirements->RequirementsFulfilledAt == 0 && !ShowsAsPreview(*PurchaseRequirements, preview))
    return false;
  // The stamp alone is not enough: a start date still ahead hides the product unless it is to be
  // previewed.
  if (HasStartDate(now) && preview == ClientFields::PreviewTypes::None) return false;
  // An empty product stays on show while a periodic refill can restock it, or when its record asks
  // for that.
  return HasRefillTimer() || PurchaseCount->CurrentCount >= 1 || ClientFields->ShowWhenEmpty;
}

std::optional<std::int64_t> BackendProduct::TimeToRefill(Instant now) const {
  return HasRefillTimer() ? PurchaseCount->PurchaseRefill->TimeToRefill(now) : std::nullopt;
}

std::optional<std::int64_t> BackendProduct::TimeToStart(Instant now) const {
  const CheckedByClient* start = PurchaseRequirements ? PurchaseRequirements->Find(Requirements::StartDate) : nullptr;
  // An empty optional compares less than any number, so a start condition without a date also ends
  // here and never reaches TimeLeft.
  if (!start || start->Fulfilled || start->DateInMillisecondsSinceUnixEpoch <= ToUnixMilliseconds(now))
    return std::nullopt;
  return start->TimeLeft(now);
}

// Gives the nearer of the two ends: with 5000 left on one and 3000 on the other, the result is
// 3000.
std::optional<std::int64_t> BackendProduct::TimeToEnd(Instant now) const {
  if (!CancelRequirements) return std::nullopt;
  std::optional<std::int64_t> soonest;
  for (const Requirements kind : {Requirements::ExpirationTime, Requirements::EndDate}) {
    const CheckedByClient* end = CancelRequirements->Find(kind);
    if (!end) continue;
    const std::int64_t left = end->TimeLeft(now);
    // One end that is fulfilled or past stops the whole countdown, even if the other end is still
    // ahead.
    if (end->Fulfilled || left < 0) return std::nullopt;
    // Exactly 0 left sets no countdown of its own but does not cancel the other one. The first
    // positive value stands in for the missing minimum.
    if (left > 0) soonest = std::min(left, soonest.value_or(left));
  }
  return soonest;
}

bool BackendProduct::IsPurchasable(Instant now) const {
  // Looks at the start and the stock only; visibility and cancellation are for the caller to check
  // with IsVisible.
  return !HasStartDate(now) && PurchaseCount && PurchaseCount->CurrentCount > 0;
}

void BackendProduct::Refill() {
  if (!PurchaseCount || !PurchaseCount->PurchaseRefill) return;
  // Added in 64 bits so that a large gain cannot overflow int; the cap below brings the sum down
  // before it is narrowed.
  const std::int64_t refilled = std::int64_t{PurchaseCount->CurrentCount} + PurchaseCount->PurchaseRefill->RefillGain;
  // With 2 left, a gain of 5 and a maximum of 4, the count becomes 4.
  PurchaseCount->CurrentCount = static_cast<int>(std::min<std::int64_t>(refilled, PurchaseCount->MaxCount));
}

// Does not compare the date with now, so call it only once the countdown has run out.
void BackendProduct::ReachStartDate(Instant now) {
  if (!PurchaseRequirements) return;
  for (CheckedByClient& condition : PurchaseRequirements->CheckedByClient) {
    if (condition.Requirement() == Requirements::StartDate) condition.Fulfilled = true;
  }
  // The stamp is set only when no other condition is open. Until then it keeps its value, and
  // IsVisible goes on treating 0 as not met.
  if (std::ranges::all_of(PurchaseRequirements->CheckedByClient, &CheckedByClient::Fulfilled) &&
      std::ranges::all_of(PurchaseRequirements->TriggeredByBackend, &TriggeredByBackend::Fulfilled)) {
    PurchaseRequirements->RequirementsFulfilledAt = ToUnixMilliseconds(now);
  }
}

// Afterwards HasEndTimer is false and TimeToEnd gives none for these ends, while the cancel mark
// hides the product unless it is always available.
void BackendProduct::Expire() {
  if (!CancelRequirements) return;
  for (CheckedByClient& condition : CancelRequirements->CheckedByClient) {
    if (IsEnd(condition)) condition.Fulfilled = true;
  }
  CancelRequirements->ProductCanceled = true;
}

bool BackendProduct::Update(const BackendProduct& pushed) {
  // Both records are checked before the first assignment, so a refused copy leaves nothing half
  // replaced.
  if (!pushed.PurchaseRequirements || !pushed.CancelRequirements) return false;
  // The pushed conditions overwrite marks set locally by ReachStartDate and Expire. Stock, costs
  // and client fields keep their present values.
  PurchaseRequirements = pushed.PurchaseRequirements;
  CancelRequirements = pushed.CancelRequirements;
  ProductAvailable = pushed.ProductAvailable;
  return true;
}

std::string BackendProduct::Term(std::string_view part) const {
  // A LocaID of "starter" and the part "name" give "new_products/starter/name". Without client
  // fields the middle stays empty.
  return fmt::format("new_products/{}/{}", ClientFields ? ClientFields->LocaID : "", part);
}

std::string BackendProduct::LocaTerm_ValueTag() const {
  // Uses the text as sent, not the parsed ValueTag, so a tag sent as "2" ends the term with 2 and
  // not with a name.
  return "new_products/value_tag/" + (ClientFields ? ClientFields->valueTag : "");
}

void Cost::Describe(Fields<Cost>& f) {
  f("type", &Cost::Type);
  f("currencyType", &Cost::CurrencyType);
  f("amount", &Cost::Amount);
}

void CostDetails::Describe(Fields<CostDetails>& f) {
  f("type", &CostDetails::Type);
  f("costs", &CostDetails::Costs);
}

void Reward::Describe(Fields<Reward>& f) {
  f("type", &Reward::Type);
  f("currencyType", &Reward::CurrencyType);
  f("amount", &Reward::Amount);
  f("itemCount", &Reward::ItemCount);
  f("itemID", &Reward::ItemId);
  f("level", &Reward::Level);
}

void PurchaseRefill::Describe(Fields<PurchaseRefill>& f) {
  // Bound to the raw text; Type() turns it into a member on reading. The frequency, prefab, value
  // tag and preview texts are handled the same way.
  f("type", &PurchaseRefill::type);
  f("fixPoint", &PurchaseRefill::FixPoint);
  f("refillOffsetInMilliseconds", &PurchaseRefill::RefillOffsetInMilliseconds);
  f("refillIntervalInMilliseconds", &PurchaseRefill::RefillIntervalInMilliseconds);
  f("refillGain", &PurchaseRefill::RefillGain);
}

void PurchaseCount::Describe(Fields<PurchaseCount>& f) {
  f("initialCount", &PurchaseCount::InitialCount);
  f("maxCount", &PurchaseCount::MaxCount);
  f("purchaseRefill", &PurchaseCount::PurchaseRefill);
  f("currentCount", &PurchaseCount::CurrentCount);
}

void PopupSettings::Describe(Fields<PopupSettings>& f) {
  f("frequency", &PopupSettings::frequency);
  f("popupSortingNumber", &PopupSettings::PopupSortingNumber);
}

void ClientFields::Describe(Fields<ClientFields>& f) {
  f("locaID", &ClientFields::LocaID);
  f("clientCase", &ClientFields::ClientCase);
  f("prefabType", &ClientFields::prefabType);
  f("productSortingNumber", &ClientFields::ProductSortingNumber);
  f("timeTag", &ClientFields::TimeTag);
  f("valueTag", &ClientFields::valueTag);
  f("discountValue", &ClientFields::DiscountValue);
  f("salesValue", &ClientFields::SalesValue);
  f("showWhenEmpty", &ClientFields::ShowWhenEmpty);
  f("previewType", &ClientFields::previewType);
  f("popupSettings", &ClientFields::PopupSettings);
}

void CheckedByClient::Describe(Fields<CheckedByClient>& f) {
  f("requirementName", &CheckedByClient::RequirementName);
  f("timeInMilliseconds", &CheckedByClient::TimeInMilliseconds);
  f("dateInMillisecondsSinceUnixEpoch", &CheckedByClient::DateInMillisecondsSinceUnixEpoch);
  f("fulfilled", &CheckedByClient::Fulfilled);
}

void TriggeredByBackend::Describe(Fields<TriggeredByBackend>& f) {
  f("requirementName", &TriggeredByBackend::RequirementName);
  f("level", &TriggeredByBackend::Level);
  f("fulfilled", &TriggeredByBackend::Fulfilled);
}

void ProductConditions::Describe(Fields<ProductConditions>& f) {
  f("checkedByClient", &ProductConditions::CheckedByClient);
  f("triggeredByBackend", &ProductConditions::TriggeredByBackend);
}

void PurchaseRequirements::Describe(Fields<PurchaseRequirements>& f) {
  // Takes in the two condition lists of the base, which purchase and cancel requirements share.
  f.Base<ProductConditions>();
  f("requirementsFulfilledAt", &PurchaseRequirements::RequirementsFulfilledAt);
}

void CancelRequirements::Describe(Fields<CancelRequirements>& f) {
  f.Base<ProductConditions>();
  f("productCanceled", &CancelRequirements::ProductCanceled);
}

void BackendProduct::Describe(Fields<BackendProduct>& f) {
  f("productID", &BackendProduct::ProductID);
  f("studioName", &BackendProduct::StudioName);
  f("costDetails", &BackendProduct::CostDetails);
  f("rewards", &BackendProduct::Rewards);
  f("purchaseCount", &BackendProduct::PurchaseCount);
  f("clientFields", &BackendProduct::ClientFields);
  f("cancelRequirements", &BackendProduct::CancelRequirements);
  f("purchaseRequirements", &BackendProduct::PurchaseRequirements);
  f("productAvailable", &BackendProduct::ProductAvailable);
}

}  // namespace corvane::economy
