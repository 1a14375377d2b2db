#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/object.h"
#include "game/backend/backend_fwd.h"
#include "game/data/data_fwd.h"
#include "game/economy/i_salary_service.h"
#include "game/economy/model/salary.h"
#include "platform/platform_fwd.h"

namespace corvane::economy {

/// The salary table of the synced collection. A service, bound as itself and as `ISalaryService`.
///
/// A segment's index picks its emblem and its name: `assets.GetRank(salary.IndexOfRank(rank))`, and the term
/// "Packages/SalaryRank/<index>".
class SalaryService final : public Object, public ISalaryService {
 public:
  SalaryService(data::ICloudSyncController& sync, backend::ICharacterController& character,
                Shared<platform::PlatformServices> platform);

  /// Seconds; 0 when the table does not say.
  int ClipDuration() const;
  /// The best ranks first.
  std::vector<Clipsegment> Segments() const;
  std::optional<Clipsegment> GetRankSegment(int rank) const override;
  /// The player's.
  std::optional<Clipsegment> Segment() const;
  /// -1 without segments, and their count for one that is not listed.
  int GetSegmentIndex(const std::optional<Clipsegment>& segment) const;
  int IndexOfRank(int rank) const override { return GetSegmentIndex(GetRankSegment(rank)); }
  int Index() const override { return GetSegmentIndex(Segment()); }

  std::vector<FreezeCost> GetFreezeCosts(const Clipsegment& segment) const { return GetCost(GetSegmentIndex(segment)); }
  /// Empty where the table has no prices.
  std::vector<FreezeCost> GetCost(int rankIndex) const;
  SalaryDetailsResponsePayload GenerateResponseFromCachedData() const { return Table(); }

 private:
  void Refresh() const;
  const SalaryDetailsResponsePayload& Table() const;

  data::ICloudSyncController& _sync;
  backend::ICharacterController& _character;
  std::string _apiKey;
  /// Absent until the collection has a document for this backend.
  mutable std::optional<SalaryDetailsResponsePayload> _table;
};

}  // namespace corvane::economy
