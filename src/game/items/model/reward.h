/*
 * Defines the kinds of reward as one small class hierarchy. `Reward` holds what they share, and
 * each kind adds a `Tag` that its `Type` returns, along with any data of its own.
 * `Reward::Describe` registers the kind under that same tag, so the name is written down once.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/fields_fwd.h"
#include "game/items/model/currencies.h"

namespace corvane::items {

/// Something that the player is given, held as `Shared<Reward>`; `As<ItemReward>()` tells the kind.
struct Reward {
  static void Describe(Fields<Reward>& f);

  // `Event` works this out from `EventKey` on each call; `Unknown` covers an empty or unmatched
  // key.
  enum class EventType {
    DailyChallenges,
    DailyTaskRewards,
    LevelUp,
    CloseQuest,
    SourceDrop,
    DismantleGuaranteed,
    DismantleDropped,
    QuestLineStars,
    Unknown
  };

  // Lets a kind be destroyed through a pointer to the base.
  virtual ~Reward() = default;

  /// The kind's name on the wire.
  virtual std::string_view Type() const = 0;
  /// What it was given for, by `EventKey`.
  EventType Event() const;

  std::string EventKey;
  std::optional<int> RarityRoll;
};

struct CurrencyReward final : Reward {
  static void Describe(Fields<CurrencyReward>& f);

  static constexpr std::string_view Tag = "currency";

  CurrencyReward() = default;
  // The currency is the first argument although `Amount` is declared first; the initializers
  // follow the order of declaration.
  CurrencyReward(std::string currency, int amount) : Amount(amount), CurrencyString(std::move(currency)) {}

  std::string_view Type() const override { return Tag; }
  /// `ALL` for a currency that rewards are not shown in.
  Currencies CurrencyType() const;

  int Amount = 0;
  std::optional<float> LevelModifier;
  // Kept in the case it came in; `CurrencyType` lower-cases a copy to compare.
  std::string CurrencyString;
};

struct ItemReward final : Reward {
  static void Describe(Fields<ItemReward>& f);

  static constexpr std::string_view Tag = "item";

  ItemReward() = default;
  // A reward built with an id and a count is level 1 unless told otherwise, while a
  // default-constructed one starts at level 0.
  ItemReward(int id, int count, int level = 1) : Id(id), Count(count), Level(level) {}

  std::string_view Type() const override { return Tag; }

  int Id = 0;
  int Count = 0;
  int Level = 0;
};

struct NewTaskReward final : Reward {
  static void Describe(Fields<NewTaskReward>& f);

  static constexpr std::string_view Tag = "newTask";

  std::string_view Type() const override { return Tag; }

  std::string TaskId;
};

// Adds no data to the base; the tag alone carries the meaning.
struct CompensationReward final : Reward {
  static constexpr std::string_view Tag = "compensation";

  std::string_view Type() const override { return Tag; }
};

struct CalenderPassReward final : Reward {
  static constexpr std::string_view Tag = "calendarPass";

  std::string_view Type() const override { return Tag; }
};

/// Sets a drop counter to `Count`.
struct EnergyReward final : Reward {
  static void Describe(Fields<EnergyReward>& f);

  static constexpr std::string_view Tag = "energy";

  std::string_view Type() const override { return Tag; }

  std::string GroupCounterName;
  int Count = 0;
};

}  // namespace corvane::items
