/*
 * Changes one character's wallet, level and daily state, and sums up the changes for the answer.
 * Rewards pass from Grant through the GrantingReward hooks to Apply, which hands items to the
 * Inventory and currency to AddCurrency. Experience goes on to ClimbLevels, which calls Grant
 * again for the rewards of each level reached. All of it writes straight into the CharacterRecord
 * that the request's transaction holds. WriteReport compares with the snapshot from BeginReport
 * and writes nothing if none was taken.
 */
#include "server/frame/player.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/text.h"
#include "game/backend/model/level_requirements.h"
#include "game/items/model/costs_data.h"
#include "server/frame/account.h"
#include "server/frame/happenings.h"
#include "server/frame/inventory.h"
#include "server/frame/request.h"
#include "server/frame/server_content.h"

namespace corvane::server {
namespace {

using backend::GSBalance;
using LevelRow = Shared<backend::LevelRequirements>;

constexpr std::string_view LevelCollection = "LevelRequirements";
constexpr std::string_view LevelUpKey = "levelUp";
/// The client shows amounts as 32-bit numbers.
constexpr int64_t MaxBalance = 2'000'000'000;
// Used twice: a new wallet gets a zero entry for each of these, and IsCurrencyKey accepts them.
// Ticket keys are matched by their form instead and have no entry at first.
constexpr std::array NamedCurrencies{GSBalance::CreditsKey, GSBalance::SparksKey, GSBalance::PrestigeKey,
                                     GSBalance::ExperienceKey, GSBalance::UpgradePointsKey};

/// Empty when the table has no such level.
LevelRow RowOf(const Content& content, int level) {
  const auto* row = content.FindIf<LevelRow>(LevelCollection, [=](const LevelRow& it) { return it->Level == level; });
  return row != nullptr ? *row : nullptr;
}

// Goes by the row's type, not by the highest level number. A table without such a row is a content
// error, so this throws a plain exception rather than a Refusal.
Shared<backend::MaxLevelRequirements> CapOf(const Content& content) {
  for (const LevelRow& row : content.All<LevelRow>(LevelCollection)) {
    if (auto cap = row.As<backend::MaxLevelRequirements>()) return cap;
  }
  throw std::runtime_error("The level table has no row of the type maxLevel");
}

Player::Rewards RewardsOf(const LevelRow& row) {
  if (const auto rewarding = row.As<backend::LevelingRewards>()) return rewarding->Rewards;
  if (const auto cap = row.As<backend::MaxLevelRequirements>()) return cap->Rewards;
  return {};
}

int DayNumber(std::chrono::sys_days day) {
  return static_cast<int>(day.time_since_epoch().count());
}

}  // namespace

// Day starts at the current day of the instance, so CatchUpWithDailyReset does nothing for a new
// character until the next day.
CharacterRecord CharacterRecord::New(const InstanceInfo& instance, Instant now) {
  CharacterRecord record{.CreatedAt = ToUnixMilliseconds(now), .Day = DayNumber(instance.DayAt(now))};
  // The client takes a missing key for a lack of money even when the price is 0.
  for (const char* currency : NamedCurrencies) record.Wallet.emplace(currency, 0);
  return record;
}

void CharacterRecord::Describe(Fields<CharacterRecord>& f) {
  f("name", &CharacterRecord::Name);
  f("level", &CharacterRecord::Level);
  f("wallet", &CharacterRecord::Wallet);
  f("createdAt", &CharacterRecord::CreatedAt);
  f("day", &CharacterRecord::Day);
  f("pilotId", &CharacterRecord::PilotId);
  f("guardId", &CharacterRecord::GuardId);
  f("avgStarRating", &CharacterRecord::AvgStarRating);
}

bool IsCurrencyKey(std::string_view key) {
  constexpr std::string_view Ticket = GSBalance::Ticket;
  // Only digits, or nothing, may follow the prefix: "ticket12" passes and "ticket1a" does not.
  if (key.starts_with(Ticket)) return key.find_first_not_of("0123456789", Ticket.size()) == std::string_view::npos;
  return std::ranges::find(NamedCurrencies, key) != NamedCurrencies.end();
}

// Keeps references to the request and the record, so both must outlive the player.
Player::Player(Request& request, std::string instanceId, std::string playerId, CharacterRecord& record)
    : _request(request), _instanceId(std::move(instanceId)), _id(std::move(playerId)), _record(record) {}

Account& Player::GetAccount() const {
  return OrRefuse(_request.Global().Find<Account>(_id), Errors::InvalidAccount);
}

Documents Player::Instance() const {
  return _request.Instance(_instanceId);
}

const InstanceInfo& Player::Info() const {
  return OrRefuse(_request.GetContent().Find(InstanceInfo::Collection, &InstanceInfo::Id, _instanceId),
                  "instance-Not-Found");
}

int Player::MaxLevel() const {
  return CapOf(_request.GetContent())->Level;
}

int64_t Player::NextLevelXp() const {
  const Content& content = _request.GetContent();
  // The table needs a row for each level up to the cap, as the row found is used without a check.
  // At the cap there is no next level, and the result equals the most experience that AddCurrency
  // lets a wallet hold.
  return Level() < MaxLevel() ? RowOf(content, Level() + 1)->XpRequired : CapOf(content)->NextXpRequired;
}

bool Player::IsFeatureOpen(std::string_view feature) const {
  const auto* info = _request.GetContent().Find(FeatureInfo::Collection, &FeatureInfo::Name, feature);
  // A feature that the content does not list counts as closed.
  return info != nullptr && info->IsActive && Level() >= info->MinLevel;
}

void Player::RequireFeature(std::string_view feature) const {
  Require(IsFeatureOpen(feature), Errors::FeatureDisabled);
}

std::chrono::sys_days Player::Today() const {
  return Info().DayAt(_request.Now());
}

Instant Player::NextReset() const {
  // Steps the date and then asks the instance where that day starts, rather than adding 24 hours
  // to the current time.
  return Info().StartOf(Today() + std::chrono::days(1));
}

int64_t Player::SecondsToReset() const {
  return std::chrono::ceil<std::chrono::seconds>(NextReset() - _request.Now()).count();
}

void Player::Pay(std::string_view currency, int64_t amount) {
  const std::string key = ToLower(currency);
  // An amount of 0 leaves before the checks, so a free price is neither refused nor raised as a
  // change.
  if (key == GSBalance::TimerKey || amount == 0) return;
  // A negative amount would add money, and spending experience would leave the total below what
  // the reached level requires.
  Require(amount > 0 && key != GSBalance::ExperienceKey, Errors::InvalidData);
  Require(Balance(key) >= amount, Errors::InsufficientBalance);
  _record.Wallet[key] -= amount;
  _request.Raise(CurrencyChanged{*this, key, -amount});
}

void Player::Pay(const GSBalance& price) {
  // Charges one currency at a time. If the second falls short, the first has already been taken,
  // and only the refusal's rollback gives it back.
  for (const auto& [currency, amount] : price) Pay(currency, amount);
}

void Player::Pay(const items::CostsData& price) {
  Pay(price.CurrencyCosts);
  for (const items::ItemData& item : price.ItemCosts) {
    // An unset count does not equal 0, so it passes the test and takes one item. An explicit 0
    // takes nothing.
    if (item.Count != 0) State<Inventory>().Remove(item.IdOrNone(), item.Level.value_or(1), item.Count.value_or(1));
  }
}

Shared<items::Reward> Player::Grant(const Shared<items::Reward>& reward, std::string_view eventKey) {
  // The original is often the content's own.
  auto granted = FromJson<Shared<items::Reward>>(ToJson(reward, WholeRecords));
  // Without a key, the copy keeps the one that the reward came with.
  if (!eventKey.empty()) granted->EventKey = eventKey;
  if (const auto item = granted.As<items::ItemReward>()) item->Level = std::max(item->Level, 1);

  bool applied = false;
  // Hooks may alter the reward, drop it, or set the flag to say that they have delivered it
  // themselves, so both variables are read again below.
  _request.Raise(GrantingReward{*this, granted, applied});
  if (!granted) return nullptr;
  // Noted before Apply, so that in the report the experience comes ahead of the level-up rewards
  // that it triggers.
  if (_report) _report->Delivered.push_back(granted);
  if (!applied) Apply(*granted);
  return granted;
}

Player::Rewards Player::Grant(const Rewards& rewards, std::string_view eventKey) {
  Rewards delivered;
  for (const auto& reward : rewards) {
    if (auto granted = Grant(reward, eventKey)) delivered.push_back(std::move(granted));
  }
  return delivered;
}

void Player::GrantCurrency(std::string currency, int amount, std::string_view eventKey) {
  // An amount of 0 makes no reward and runs no hooks. A negative one goes on and ends in
  // AddCurrency's exception.
  if (amount != 0) Grant(MakeShared<items::CurrencyReward>(std::move(currency), amount), eventKey);
}

void Player::GrantItem(int itemId, int count, int level, std::string_view eventKey) {
  if (count != 0) Grant(MakeShared<items::ItemReward>(itemId, count, level), eventKey);
}

void Player::RaiseToLevel(int level) {
  if (level <= Level()) return;
  Require(level <= MaxLevel(), "invalid-level");
  // With 400 experience and a level that begins at 1000, this grants 600, and ClimbLevels then
  // passes through the levels between with their rewards.
  const int64_t missing = RowOf(_request.GetContent(), level)->XpRequired - Wallet().Experience();
  GrantCurrency(GSBalance::ExperienceKey, static_cast<int>(missing));
}

void Player::Apply(const items::Reward& reward) {
  if (const auto* item = dynamic_cast<const items::ItemReward*>(&reward)) {
    State<Inventory>().Add(item->Id, item->Level, item->Count);
  } else if (const auto* currency = dynamic_cast<const items::CurrencyReward*>(&reward)) {
    AddCurrency(ToLower(currency->CurrencyString), currency->Amount);
  } else {
    // Rewards of other types need a GrantingReward hook that sets the applied flag.
    throw std::logic_error("No area applies rewards of the type " + std::string(reward.Type()));
  }
}

void Player::AddCurrency(const std::string& currency, int64_t amount) {
  if (!IsCurrencyKey(currency) || amount < 0)
    throw std::logic_error(fmt::format("Cannot grant {} of \"{}\"", amount, currency));
  const bool isExperience = currency == GSBalance::ExperienceKey;
  const int64_t most = isExperience ? CapOf(_request.GetContent())->NextXpRequired : MaxBalance;
  // Grants only what still fits: at 1,999,999,990 credits, a grant of 50 adds 10. A balance
  // already above the limit stays as it is. The check above also keeps the upper bound of the
  // clamp from falling below 0.
  const int64_t added = std::clamp<int64_t>(most - Balance(currency), 0, amount);
  _record.Wallet[currency] += added;
  if (added > 0) _request.Raise(CurrencyChanged{*this, currency, added});
  if (isExperience) ClimbLevels();
}

void Player::ClimbLevels() {
  // The threshold is worked out afresh each round, so one grant can climb several levels: with
  // thresholds of 100 and 250, 300 experience climbs two.
  while (Level() < MaxLevel() && Wallet().Experience() >= NextLevelXp()) {
    // The level must rise before its rewards are granted. If they include experience, the nested
    // ClimbLevels then goes on from the new level instead of granting the same rewards again. The
    // local copy keeps this round's number, as the record may have moved on by the time
    // LevelReached is raised.
    const int level = ++_record.Level;
    for (const auto& reward : Grant(RewardsOf(RowOf(_request.GetContent(), level)), LevelUpKey)) {
      const auto currency = reward.As<items::CurrencyReward>();
      if (currency && _report) _report->LevelRewards[ToLower(currency->CurrencyString)] += currency->Amount;
    }
    _request.Raise(LevelReached{*this, level});
  }
}

void Player::CatchUpWithDailyReset() {
  // A clock that was set back must not earn a second reset for the same day.
  const int today = DayNumber(Today());
  if (today <= _record.Day) return;
  // Stores the new day before the hooks run and hands them the old one. After an absence from day
  // 100 to day 103 there is one DailyReset, with day 100, not three.
  const std::chrono::sys_days lastDay{std::chrono::days(std::exchange(_record.Day, today))};
  _request.Raise(DailyReset{*this, lastDay});
}

void Player::BeginReport() {
  _report = Report{.WalletBefore = Wallet(), .LevelBefore = Level()};
}

// Needs a report. If the current level begins at 300 and the next at 500, the delta is 200 while
// the required total is 500.
backend::CharacterLevelingMessagePayload Player::LevelData() const {
  return {
      .NewLevel = Level(),
      .NumberOfLevels = Level() - _report->LevelBefore,
      .IsLevelCap = Level() == MaxLevel(),
      .NextLevelRequiredDeltaXp = static_cast<int>(NextLevelXp() - RowOf(_request.GetContent(), Level())->XpRequired),
      .NextLevelRequiredXP = NextLevelXp(),
      .Rewards = _report->LevelRewards};
}

void Player::WriteReport(JsonObject& answer) const {
  // Rewards alone are enough for a report: if a payment and a grant cancel out, the balances are
  // still written, with an empty "dBalance".
  if (!_report || (_report->Delivered.empty() && Wallet() == _report->WalletBefore)) return;
  GSBalance delta;
  for (const auto& [currency, amount] : Wallet() - _report->WalletBefore) {
    if (amount != 0) delta.emplace(currency, amount);
  }
  answer["balanceBefore"] = ToJson(_report->WalletBefore, WholeRecords);
  answer["balanceAfter"] = ToJson(Wallet(), WholeRecords);
  answer["dBalance"] = ToJson(delta, WholeRecords);
  if (!_report->Delivered.empty()) answer["rewardsDelivered"] = ToJson(_report->Delivered, WholeRecords);
  if (Level() > _report->LevelBefore) answer["levelData"] = ToJson(LevelData(), WholeRecords);
}

}  // namespace corvane::server
