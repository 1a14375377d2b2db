/*
 * Maps rewards to their named fields and reads the meaning of two free-form strings. The "type"
 * field comes from the virtual `Type`, and the same tags select the subtype, so a kind needs both
 * its `Tag` and its entry in `Reward::Describe`. `Event` and `CurrencyType` lower-case their
 * string and then match it against known names, exact ones before the prefixes.
 */
#include "game/items/model/reward.h"

#include "core/fields.h"
#include "core/text.h"

namespace corvane::items {

void Reward::Describe(Fields<Reward>& f) {
  f.Getter("type", [](const Reward& reward) { return std::string(reward.Type()); });
  f("eventKey", &Reward::EventKey).OmitEmpty();
  f("rarityValueLocaID", &Reward::RarityRoll);
  f.SubtypeTag("type");
  f.Subtype<CurrencyReward>(CurrencyReward::Tag);
  f.Subtype<ItemReward>(ItemReward::Tag);
  f.Subtype<NewTaskReward>(NewTaskReward::Tag);
  f.Subtype<CompensationReward>(CompensationReward::Tag);
  f.Subtype<CalenderPassReward>(CalenderPassReward::Tag);
  f.Subtype<EnergyReward>(EnergyReward::Tag);
  // A kind without an entry above is refused, as `Reward` itself is abstract and cannot stand in
  // for it.
  f.RejectUnknownSubtypes();
}

void CurrencyReward::Describe(Fields<CurrencyReward>& f) {
  f.Base<Reward>();
  f("amount", &CurrencyReward::Amount);
  f("levelMod", &CurrencyReward::LevelModifier);
  f("currencyType", &CurrencyReward::CurrencyString);
}

void ItemReward::Describe(Fields<ItemReward>& f) {
  f.Base<Reward>();
  f("itemID", &ItemReward::Id);
  f("itemCount", &ItemReward::Count);
  f("level", &ItemReward::Level);
}

void NewTaskReward::Describe(Fields<NewTaskReward>& f) {
  f.Base<Reward>();
  f("taskID", &NewTaskReward::TaskId);
}

void EnergyReward::Describe(Fields<EnergyReward>& f) {
  f.Base<Reward>();
  f("groupCounterName", &EnergyReward::GroupCounterName);
  f("count", &EnergyReward::Count);
}

Reward::EventType Reward::Event() const {
  const std::string key = ToLower(EventKey);
  if (key == "dailychallenges") return EventType::DailyChallenges;
  if (key == "dailytaskrewards") return EventType::DailyTaskRewards;
  if (key == "levelup") return EventType::LevelUp;
  if (key == "closequest") return EventType::CloseQuest;
  if (key == "sourcedrop") return EventType::SourceDrop;
  // Has to stand before the prefix test below, which would otherwise take it for
  // `DismantleDropped`.
  if (key == "dismantle-item-guarenteed") return EventType::DismantleGuaranteed;
  if (key.starts_with("dismantle")) return EventType::DismantleDropped;
  // Only the beginning is compared, so whatever follows it in the key makes no difference.
  if (key.starts_with("questlinestars")) return EventType::QuestLineStars;
  return EventType::Unknown;
}

Currencies CurrencyReward::CurrencyType() const {
  const std::string key = ToLower(CurrencyString);
  for (const Currencies currency :
       {Currencies::Credits, Currencies::Sparks, Currencies::PrestigePoints, Currencies::XP}) {
    if (key == WalletKey(currency)) return currency;
  }
  // Tickets are matched by prefix, so the text after the ticket key may vary; anything else
  // becomes `ALL`.
  return key.starts_with(WalletKey(Currencies::Ticket)) ? Currencies::Ticket : Currencies::ALL;
}

}  // namespace corvane::items
