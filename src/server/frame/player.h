#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/clock.h"
#include "game/backend/model/character_payloads.h"
#include "game/backend/model/gs_balance.h"
#include "game/items/model/reward.h"
#include "server/frame/documents.h"

namespace corvane::items {
struct CostsData;
}

namespace corvane::server {

struct Account;
struct InstanceInfo;
class Request;

/// What every area knows of a character: a document of its instance, under the player's id.
/// Change the level and the wallet through Player only.
struct CharacterRecord {
  static constexpr std::string_view Kind = "Character";

  std::string Name;  ///< Empty until the player has chosen one.
  int Level = 1;
  backend::GSBalance Wallet;
  int64_t CreatedAt = 0;
  /// The instance's day, counted from 1970, for which the daily reset has been done.
  int Day = 0;
  // The portrait, which the squads keep current.
  int PilotId = 0;
  int GuardId = 0;
  float AvgStarRating = 0;

  [[nodiscard]] static CharacterRecord New(const InstanceInfo& instance, Instant now);
  static void Describe(Fields<CharacterRecord>& f);
};

/// Whether a wallet can hold this lower-case key: "credits", "sparks", "xp", "ticket3" and so on.
[[nodiscard]] bool IsCurrencyKey(std::string_view key);

/// One character within one request, which owns it. For the sender's character, whatever is paid and granted through
/// it appears in the answer's common members: the three balances, "rewardsDelivered" and "levelData".
class Player {
 public:
  using Rewards = std::vector<Shared<items::Reward>>;

  Player(Request& request, std::string instanceId, std::string playerId, CharacterRecord& record);

  [[nodiscard]] const std::string& Id() const { return _id; }
  [[nodiscard]] const std::string& InstanceId() const { return _instanceId; }
  [[nodiscard]] CharacterRecord& Record() const { return _record; }
  [[nodiscard]] Account& GetAccount() const;

  /// An area's own document of this character, with its default values at first.
  template <Document T>
  [[nodiscard]] T& State() const {
    return Instance().Get<T>(_id);
  }
  /// The documents that the characters of this instance share.
  [[nodiscard]] Documents Instance() const;

  [[nodiscard]] int Level() const { return _record.Level; }
  [[nodiscard]] int MaxLevel() const;
  /// The total experience at which the next level begins, or at which the bar is full at the cap.
  [[nodiscard]] int64_t NextLevelXp() const;
  [[nodiscard]] bool IsFeatureOpen(std::string_view feature) const;
  void RequireFeature(std::string_view feature) const;

  /// The instance's date, which changes at its daily reset.
  [[nodiscard]] std::chrono::sys_days Today() const;
  [[nodiscard]] Instant NextReset() const;
  /// Rounded up, so never 0.
  [[nodiscard]] int64_t SecondsToReset() const;

  [[nodiscard]] const backend::GSBalance& Wallet() const { return _record.Wallet; }
  [[nodiscard]] int64_t Balance(std::string_view currency) const { return _record.Wallet.Amount(currency); }

  // Paying refuses the request when the character has too little. A "timer" in a price is no currency and is skipped.
  void Pay(std::string_view currency, int64_t amount);
  void Pay(const backend::GSBalance& price);
  /// Also takes the items, at level 1 unless they name another. Saying so in "itemsConsumed" is up to the caller.
  void Pay(const items::CostsData& price);

  /// Grants a copy of the reward, under `eventKey` if one is given, with any level-up that it brings.
  /// Returns it as delivered, which is empty if a hook dropped it.
  Shared<items::Reward> Grant(const Shared<items::Reward>& reward, std::string_view eventKey = {});
  Rewards Grant(const Rewards& rewards, std::string_view eventKey = {});
  void GrantCurrency(std::string currency, int amount, std::string_view eventKey = {});
  void GrantItem(int itemId, int count = 1, int level = 1, std::string_view eventKey = {});
  /// Grants the experience that is missing for this level.
  void RaiseToLevel(int level);

  // For Request.
  void CatchUpWithDailyReset();
  void BeginReport();
  void WriteReport(JsonObject& answer) const;

 private:
  struct Report {
    backend::GSBalance WalletBefore;
    int LevelBefore = 0;
    Rewards Delivered;
    backend::GSBalance LevelRewards;
  };

  const InstanceInfo& Info() const;
  void Apply(const items::Reward& reward);
  void AddCurrency(const std::string& currency, int64_t amount);
  void ClimbLevels();
  backend::CharacterLevelingMessagePayload LevelData() const;

  Request& _request;
  std::string _instanceId;
  std::string _id;
  CharacterRecord& _record;
  std::optional<Report> _report;
};

}  // namespace corvane::server
