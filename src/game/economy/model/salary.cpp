/*
 * Pairs the names used in salary records with the members that hold them. The documents of
 * "Salaries" share one base and are told apart by their type tag, and each derived Describe takes
 * in the base first, so all four kinds carry apiKey and type. The answer payload and the player's
 * own clips are plain records without such a tag.
 */
#include "game/economy/model/salary.h"

#include "core/fields.h"

namespace corvane::economy {

void SalaryDetailsCollection::Describe(Fields<SalaryDetailsCollection>& f) {
  f.Base<data::ISyncType>();
  f("apiKey", &SalaryDetailsCollection::ApiKey);
  // Bound as an ordinary field as well as named as the tag below, so the text also stays readable
  // in Type.
  f("type", &SalaryDetailsCollection::Type);
  f.SubtypeTag("type");
  // These four words are values of the type field, not field names. A further kind of document
  // needs its own line here.
  f.Subtype<ClipDetailsCollection>("clipDetails");
  f.Subtype<ClipDurationCollection>("clipDuration");
  f.Subtype<ClipSegmentsCollection>("clipSegments");
  f.Subtype<FreezeCostsCollection>("freezeCosts");
}

void UnlockCost::Describe(Fields<UnlockCost>& f) {
  f("currencyType", &UnlockCost::CurrencyType);
  f("cost", &UnlockCost::Cost);
}

void ClipDetailsCollection::Describe(Fields<ClipDetailsCollection>& f) {
  f.Base<SalaryDetailsCollection>();
  f("clips", &ClipDetailsCollection::Clips);
}

void ClipDurationCollection::Describe(Fields<ClipDurationCollection>& f) {
  f.Base<SalaryDetailsCollection>();
  // The same word is this kind's tag and the name of its number; the two are separate strings and
  // change separately.
  f("clipDuration", &ClipDurationCollection::ClipDuration);
}

void Clipsegment::Describe(Fields<Clipsegment>& f) {
  f("from", &Clipsegment::From);
  f("to", &Clipsegment::To);
  f("sparks", &Clipsegment::Sparks);
  f("credits", &Clipsegment::Credits);
  f("prestigepoints", &Clipsegment::Prestigepoints);
  f("itemsData", &Clipsegment::ItemsData);
}

void ClipSegmentsCollection::Describe(Fields<ClipSegmentsCollection>& f) {
  f.Base<SalaryDetailsCollection>();
  f("clipSegments", &ClipSegmentsCollection::ClipSegments);
}

void FreezeCost::Describe(Fields<FreezeCost>& f) {
  f("clips", &FreezeCost::Clips);
  f("cost", &FreezeCost::Cost);
}

void FreezeCostList::Describe(Fields<FreezeCostList>& f) {
  f("costList", &FreezeCostList::CostList);
}

void FreezeCostsCollection::Describe(Fields<FreezeCostsCollection>& f) {
  f.Base<SalaryDetailsCollection>();
  // In this kind clips is a list of price lists, whereas in ClipDetailsCollection it is a list of
  // unlock costs and in FreezeCost a plain number.
  f("clips", &FreezeCostsCollection::Clips);
}

void SalaryDetailsResponsePayload::Describe(Fields<SalaryDetailsResponsePayload>& f) {
  // These names repeat the four type tags, but here they are keys of a single record that can hold
  // all the parts at once.
  f("freezeCosts", &SalaryDetailsResponsePayload::FreezeCosts);
  f("clipDetails", &SalaryDetailsResponsePayload::ClipDetails);
  f("clipDuration", &SalaryDetailsResponsePayload::ClipDuration);
  f("clipSegments", &SalaryDetailsResponsePayload::ClipSegments);
}

void FreezeDetails::Describe(Fields<FreezeDetails>& f) {
  f("isFrozen", &FreezeDetails::IsFrozen);
  f("freezeRank", &FreezeDetails::FreezeRank);
  f("loggedRank", &FreezeDetails::LoggedRank);
  f("type", &FreezeDetails::Type);
  f("clipsFrozen", &FreezeDetails::ClipsFrozen);
  f("startDate", &FreezeDetails::StartDate);
  f("endDate", &FreezeDetails::EndDate);
}

void Clip::Describe(Fields<Clip>& f) {
  f("rank", &Clip::Rank);
  f("isOwned", &Clip::IsOwned);
  f("timeToFill", &Clip::TimeToFill);
  f("percentFilled", &Clip::PercentFilled);
  f("startClipDate", &Clip::StartClipDate);
  f("dateLogged", &Clip::DateLogged);
  f("dateFilled", &Clip::DateFilled);
  f("type", &Clip::Type);
  f("freezeDetails", &Clip::FreezeDetails);
}

void SalaryTotalRewards::Describe(Fields<SalaryTotalRewards>& f) {
  f("balances", &SalaryTotalRewards::Balances);
  f("items", &SalaryTotalRewards::Items);
}

// The freeze fields here speak for the player as a whole, while freezeDetails speaks for a single
// clip. FreezeSummaryOf reads from both levels.
void PlayerSalaryDetails::Describe(Fields<PlayerSalaryDetails>& f) {
  f("clips", &PlayerSalaryDetails::Clips);
  f("totalRewards", &PlayerSalaryDetails::TotalRewards);
  f("clipsUnlockedByPlayer", &PlayerSalaryDetails::ClipsUnlockedByPlayer);
  f("isFrozen", &PlayerSalaryDetails::IsFrozen);
  f("remainingFreezeTime", &PlayerSalaryDetails::RemainingFreezeTime);
  f("freezeRank", &PlayerSalaryDetails::FreezeRank);
  f("clipsFrozen", &PlayerSalaryDetails::ClipsFrozen);
}

}  // namespace corvane::economy
