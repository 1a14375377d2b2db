#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "core/enum_names.h"
#include "core/fields_fwd.h"
#include "core/text.h"

namespace corvane::economy {

/// Price and DecimalPrice are a store's own price texts, which no backend record carries.
enum class CurrencyType { Credits = 0, Sparks = 1, Price = 2, DecimalPrice = 3, Free = 4 };
enum class CostType { CalendarPass, Currency, Item };
enum class CostDetailsType { Soft = 1, Free = 2 };

struct Cost {
  CostType Type = CostType::CalendarPass;
  economy::CurrencyType CurrencyType = CurrencyType::Credits;
  int Amount = 0;

  static void Describe(Fields<Cost>& f);
};

/// A product for soft currency has exactly one cost, a free one has none.
struct CostDetails {
  CostDetailsType Type = {};
  std::vector<Cost> Costs;

  static void Describe(Fields<CostDetails>& f);
};

/// What a product gives. Not the `items::Reward` that an answer delivers.
struct Reward {
  CostType Type = CostType::CalendarPass;
  std::optional<economy::CurrencyType> CurrencyType;
  int Amount = 0;
  int ItemCount = 0;
  int ItemId = 0;
  int Level = 0;

  static void Describe(Fields<Reward>& f);
};

struct PurchaseRefill {
  enum class RefillTypes { None, AlwaysAvailable, Periodic };

  std::string type;
  std::string FixPoint;
  std::int64_t RefillOffsetInMilliseconds = 0;
  std::int64_t RefillIntervalInMilliseconds = 0;
  int RefillGain = 0;

  RefillTypes Type() const;
  /// Milliseconds until the next refill; none when there is no schedule that can be followed.
  std::optional<std::int64_t> TimeToRefill(Instant now) const;

  static void Describe(Fields<PurchaseRefill>& f);
};

struct PurchaseCount {
  int InitialCount = 0;
  int MaxCount = 0;
  std::optional<economy::PurchaseRefill> PurchaseRefill;
  int CurrentCount = 0;  ///< Purchases left.

  static void Describe(Fields<PurchaseCount>& f);
};

struct PopupSettings {
  enum class Frequencies { None, Never, Once, OncePerDay };

  std::string frequency;
  int PopupSortingNumber = 0;

  Frequencies Frequency() const;

  static void Describe(Fields<PopupSettings>& f);
};

/// How a product is grouped, ordered and presented.
struct ClientFields {
  enum class PrefabTypes { None, Small, Large, Banner };
  enum class ValueTags { None, Low, Popular, BestValue };
  enum class PreviewTypes { None, StartDate };

  std::string LocaID;
  std::string ClientCase;
  std::string prefabType;
  int ProductSortingNumber = 0;
  bool TimeTag = false;
  std::string valueTag;
  std::optional<int> DiscountValue;
  std::optional<int> SalesValue;
  bool ShowWhenEmpty = false;
  std::string previewType;
  std::optional<economy::PopupSettings> PopupSettings;

  PrefabTypes PrefabType() const;
  ValueTags ValueTag() const;
  PreviewTypes PreviewType() const;

  static void Describe(Fields<ClientFields>& f);
};

/// A condition on time, which the client watches itself.
struct CheckedByClient {
  enum class Requirements { None, StartDate, EndDate, ExpirationTime };

  std::string RequirementName;
  std::int64_t TimeInMilliseconds = 0;  ///< Counts when there is no date.
  std::optional<std::int64_t> DateInMillisecondsSinceUnixEpoch;
  bool Fulfilled = false;

  Requirements Requirement() const;
  std::int64_t TimeLeft(Instant now) const;

  static void Describe(Fields<CheckedByClient>& f);
};

/// A condition that only the backend can decide.
struct TriggeredByBackend {
  std::string RequirementName;
  int Level = 0;
  bool Fulfilled = false;

  static void Describe(Fields<TriggeredByBackend>& f);
};

struct ProductConditions {
  std::vector<economy::CheckedByClient> CheckedByClient;
  std::vector<economy::TriggeredByBackend> TriggeredByBackend;

  const economy::CheckedByClient* Find(economy::CheckedByClient::Requirements kind) const;

  static void Describe(Fields<ProductConditions>& f);
};

struct PurchaseRequirements : ProductConditions {
  std::int64_t RequirementsFulfilledAt = 0;  ///< Unix milliseconds; 0 while some are open.

  static void Describe(Fields<PurchaseRequirements>& f);
};

struct CancelRequirements : ProductConditions {
  bool ProductCanceled = false;

  static void Describe(Fields<CancelRequirements>& f);
};

/// A product of the shop as the backend sends it, with the rules that it answers about itself.
struct BackendProduct {
  int ProductID = 0;
  std::string StudioName;
  std::optional<economy::CostDetails> CostDetails;
  std::vector<Reward> Rewards;
  std::optional<economy::PurchaseCount> PurchaseCount;
  std::optional<economy::ClientFields> ClientFields;
  std::optional<economy::CancelRequirements> CancelRequirements;
  std::optional<economy::PurchaseRequirements> PurchaseRequirements;
  bool ProductAvailable = false;

  std::optional<economy::Cost> Cost() const;
  bool HasRefillTimer() const;
  bool HasStartDate(Instant now) const;
  bool HasEndTimer() const;
  bool IsVisible(Instant now) const;
  /// Started and in stock: a shown product that a purchase now would get, wallet aside.
  bool IsPurchasable(Instant now) const;

  // Milliseconds for each countdown; none when it is not to run.
  std::optional<std::int64_t> TimeToRefill(Instant now) const;
  std::optional<std::int64_t> TimeToStart(Instant now) const;
  std::optional<std::int64_t> TimeToEnd(Instant now) const;

  // What happens when a countdown runs out.
  void Refill();
  void ReachStartDate(Instant now);
  void Expire();

  /// Takes the requirements and the availability of a pushed copy. False, and no change, when the copy lacks them.
  bool Update(const BackendProduct& pushed);

  std::string LocaTerm_Name() const { return Term("name"); }
  std::string LocaTerm_Image() const { return Term("image"); }
  std::string LocaTerm_Sales() const { return Term("sales"); }
  std::string LocaTerm_TimeTag() const { return Term("time_tag"); }
  std::string LocaTerm_TimeTagIcon() const { return Term("time_tag_icon"); }
  std::string LocaTerm_BGColor() const { return Term("bg_color"); }
  std::string LocaTerm_BGImage() const { return Term("bg_image"); }
  std::string LocaTerm_ValueTag() const;
  std::string Term(std::string_view part) const;

  static void Describe(Fields<BackendProduct>& f);
};

/// A product sends its texts for enumerations by name, in any case, or by number. Anything else is the first member.
template <Enumeration E>
E MemberOrNone(std::string_view text) {
  if (const auto number = ParseInt(text)) return IsEnumMember(static_cast<E>(*number)) ? static_cast<E>(*number) : E{};
  return ParseEnum<E>(text).value_or(E{});
}

}  // namespace corvane::economy
