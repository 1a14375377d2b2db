#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/async.h"
#include "core/callback.h"
#include "core/event.h"
#include "core/shared.h"
#include "game/backend/model/character.h"
#include "game/backend/model/character_payloads.h"

namespace corvane::backend {

/// The signed-in account's current character. It loads by itself when the account arrives, and then fires
/// `Shared<CharacterData>`; until then every figure is 0.
class ICharacterController {
 public:
  virtual ~ICharacterController() = default;

  /// The account's player id; empty while signed out.
  virtual std::string Id() const = 0;
  /// May end in "#" and a number.
  virtual const std::string& Name() const = 0;
  virtual std::string NameWithoutNumber() const = 0;
  virtual int PilotId() const = 0;
  virtual int GuardId() const = 0;
  virtual float AvgStarRating() const = 0;
  virtual const std::optional<social::Team>& Team() const = 0;
  virtual const std::string& ActiveInstance() const = 0;
  virtual std::int64_t CreatedDate() const = 0;
  virtual std::int64_t LastPlayDate() const = 0;

  virtual int Level() const = 0;
  virtual int MaxLevel() const = 0;
  /// The experience gained within the current level.
  virtual std::int64_t Xp() const = 0;
  /// The total experience at which the current level began.
  virtual std::int64_t LastLevelRequiredXp() const = 0;
  /// How much experience the current level spans.
  virtual std::int64_t NextLevelRequiredXp() const = 0;
  virtual std::int64_t PreviousLevelXpRange() const = 0;

  /// The arena rank; 0 without one.
  virtual int Rank() const = 0;
  virtual void SetRank(int rank) = 0;
  /// Has the rank -1 until the arena has sent one.
  virtual challenges::Position LeaderboardPostion() const = 0;
  virtual const std::optional<challenges::LeaderboardHistory>& LeaderboardHistory() const = 0;

  virtual const GSBalance& Balances() const = 0;
  virtual const items::DropCounters& DropCounters() const = 0;
  virtual void AddDropCounter(const std::string& table, Shared<items::DropCounter> counter) = 0;
  virtual int ClipsTotal() const = 0;
  virtual int MaxUnitPerSquad() const = 0;
  virtual int AvailableSquadsCount() const = 0;

  /// Until the server's daily reset.
  virtual std::int64_t SecondsToInstanceReset() const = 0;
  virtual void SetSecondsToInstanceReset(std::int64_t seconds) = 0;

  /// Fetches the whole wallet.
  virtual void CheckBalance() = 0;
  /// The same without a blocker or a notice. An answer that does not come changes nothing.
  virtual Async<> CheckBalanceQuietly() = 0;
  /// Reloads the character.
  virtual Async<> UpdateAsync() = 0;
  void Update() { UpdateAsync().Forget(); }
  virtual void SyncCharacterData(const Shared<CharacterData>& data) = 0;
  virtual void SetLevelUp(const CharacterLevelingMessagePayload& payload) = 0;
  /// Whether the backend would take the name; one that it would refuse gets its notice.
  virtual bool CheckName(const std::string& name) = 0;
  /// A name that cannot be sent gets its notice, and `completed` is not called.
  virtual void SetCharacterName(const std::string& name, Callback<void(bool)> completed) = 0;
  /// The game restarts into the new character.
  virtual void CreateCharacter(const std::string& name, const std::string& instance) = 0;
  /// No details mean that the player has left the team.
  virtual void UpdateTeam(const std::optional<social::NewTeamDetails>& details) = 0;
  /// The membership record, for the teams feature to keep in step with what it learns; made empty when missing.
  virtual social::Team& EditTeam() = 0;

  Event<> OnCharacterChanged;
  Event<double> OnSecondsToInstanceResetChanged;
  /// The countdown ran out, and has begun the next day.
  Event<> OnInstanceReset;
  /// The account's active server instance has become this one.
  Event<std::string> OnSegmentSwitched;
};

}  // namespace corvane::backend
