/*
 * Reads the salary table from the synced collection and answers questions about clip length, rank
 * segments and freeze prices. The public reads go through Table, which loads the document on first
 * use, while a watcher reloads it when the collection changes. Missing parts of the table turn
 * into 0 or empty lists, so callers need no check for a table that has not arrived.
 */
#include "game/economy/salary/salary_service.h"

#include <algorithm>

#include "core/log.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/sync/i_cloud_sync_controller.h"
#include "game/economy/model/economy_collections.h"
#include "game/economy/model/salary_rules.h"
#include "platform/platform_services.h"

namespace corvane::economy {

SalaryService::SalaryService(data::ICloudSyncController& sync, backend::ICharacterController& character,
                             Shared<platform::PlatformServices> platform)
    : _sync(sync), _character(character), _apiKey(platform->Settings.Backend.ApiKey) {
  // The key selects this backend's document in the collection, so it must be settled before the
  // first Refresh.
  if (_apiKey.empty()) _apiKey = OwnBackendApiKey;
  _sync.AddWatcher<SalariesCache>({this, &SalaryService::Refresh});
}

int SalaryService::ClipDuration() const {
  const auto& duration = Table().ClipDuration;
  return duration ? duration->ClipDuration : 0;
}

std::vector<Clipsegment> SalaryService::Segments() const {
  const auto& segments = Table().ClipSegments;
  return segments ? segments->ClipSegments : std::vector<Clipsegment>();
}

std::optional<Clipsegment> SalaryService::GetRankSegment(int rank) const {
  const std::vector<Clipsegment> segments = Segments();
  const std::optional<int> index = SegmentIndexOf(segments, rank);
  if (!index) {
    Log::Error("Segments are null");
    return std::nullopt;
  }
  // The index found can belong to a segment that does not contain the rank. That segment is still
  // returned, with a note in the log.
  if (!Contains(segments[*index], rank)) Log::Info("Segment not found.");
  return segments[*index];
}

std::optional<Clipsegment> SalaryService::Segment() const {
  return GetRankSegment(_character.Rank());
}

int SalaryService::GetSegmentIndex(const std::optional<Clipsegment>& segment) const {
  const std::vector<Clipsegment> segments = Segments();
  if (segments.empty()) return -1;
  const auto found = std::ranges::find_if(segments, [&](const Clipsegment& listed) {
    return segment && listed.From == segment->From && listed.To == segment->To;
  });
  // With 5 segments, one that is not listed or is absent gives 5, the end position. Callers must
  // check the range before they index with it.
  return static_cast<int>(found - segments.begin());
}

std::vector<FreezeCost> SalaryService::GetCost(int rankIndex) const {
  const auto& costs = Table().FreezeCosts;
  // Both special results of GetSegmentIndex, -1 and the count, lead to an empty list here when
  // prices and segments have equal length.
  if (!costs || rankIndex < 0 || rankIndex >= std::ssize(costs->Clips)) return {};
  return costs->Clips[rankIndex].CostList;
}

void SalaryService::Refresh() const {
  if (!_sync.IsInitialized()) return Log::Error("why does this update so much, fix me");
  _table = SalaryTableOf(_sync.QueryAll<SalariesCache>(), _apiKey);
}

const SalaryDetailsResponsePayload& SalaryService::Table() const {
  static const SalaryDetailsResponsePayload Empty;
  // While no document is found the table stays absent, so the next call tries again.
  if (!_table) Refresh();
  return _table ? *_table : Empty;
}

}  // namespace corvane::economy
