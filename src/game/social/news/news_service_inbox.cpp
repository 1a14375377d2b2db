// The inbox's reward messages, which lead the news until they are claimed.
#include <algorithm>

#include "core/codec.h"
#include "core/log.h"
#include "core/time.h"
#include "engine/text/localization.h"
#include "game/backend/account/i_transaction_controller.h"
#include "game/backend/modules/i_inbox_module.h"
#include "game/data/localization/localization_helper.h"
#include "game/social/model/inbox_entry.h"
#include "game/social/model/inbox_responses.h"
#include "game/social/news/news_service.h"

namespace corvane::social {
namespace {

constexpr Logger InboxLog("NewsService: ");

// Titles and texts go through the localization lookup while the article is made, so it keeps the
// language of that moment.
Shared<NewsBase> FromInbox(const InboxEntry& entry) {
  return Share(NewsBase::FromInbox(
      entry, [](std::string_view key) { return engine::Localization::Get().Translate(key); },
      data::LocalizationHelper::FormatLocalDate(entry.When, "d")));
}

// An entry without a message, or whose data is not reward data, counts as unclaimed and so stays
// in the list.
bool IsClaimedReward(const InboxEntry& entry) {
  const auto reward = entry.message ? entry.message->data.As<InboxEntry::Message::RewardData>() : nullptr;
  return reward && reward->Claimed;
}

}  // namespace

// An answer with an error or without data changes nothing: the entries held from before stay.
Async<> NewsService::RequestInbox() {
  const auto answer = co_await _inboxModule.GetInboxMessages(GetInboxMessagesResponse::EMessageFilter::rewards,
                                                             GetInboxMessagesResponse::EViewFilter::all);
  if (!answer.Error && answer.Data) OnInboxChecked(*answer.Data);
}

void NewsService::OnInboxChecked(const GetInboxMessagesResponse& response) {
  if (response.PlayerInboxList.empty()) return;
  ProcessInboxMessages(response.PlayerInboxList, true);
}

// Each new article goes to the front, so entries A, B end up as B, A ahead of the other news.
// BuildInbox walks _inboxEntries in the same order and inserts the same way, which keeps that
// order after a rebuild.
void NewsService::ProcessInboxMessages(const std::vector<InboxEntry>& entries, bool replaceHeld) {
  if (replaceHeld) _inboxEntries.clear();
  for (const InboxEntry& entry : entries) {
    // A reward that was claimed is no longer on offer, wherever the list comes from.
    if (entry.Dismissed || IsClaimedReward(entry)) continue;
    // A message that is already listed keeps its present article, with its read state, and is only
    // held again. This matters after the clearing above, which empties _inboxEntries but leaves
    // _newsEntries alone.
    const auto listed = std::ranges::find(_newsEntries, entry.MessageID, [](const auto& news) { return news->Id; });
    if (listed != _newsEntries.end()) {
      if (std::ranges::find(_inboxEntries, *listed) == _inboxEntries.end()) _inboxEntries.push_back(*listed);
      continue;
    }
    const Shared<NewsBase> news = FromInbox(entry);
    _newsEntries.insert(_newsEntries.begin(), news);
    _inboxEntries.push_back(news);
  }
  Recount();
  OnNewsChanged();
}

// Puts the held articles back into a news list that lacks them. Those still listed under the same
// id are skipped, so a second call adds and counts nothing twice.
void NewsService::BuildInbox() {
  for (const Shared<NewsBase>& entry : _inboxEntries) {
    if (std::ranges::find(_newsEntries, entry->Id, [](const auto& news) { return news->Id; }) != _newsEntries.end())
      continue;
    InboxLog.Info("BuildInbox: Adding entry {}", entry->Id);
    const Shared<RewardContent> reward = entry->First<RewardContent>();
    if (!reward) continue;
    if (reward->Claimed) {
      std::erase_if(_newsEntries, [&](const Shared<NewsBase>& news) { return news->Id == entry->Id; });
      continue;
    }
    _newsEntries.insert(_newsEntries.begin(), entry);
    // Counts by hand, one for each article put back, without going through Recount.
    ++_unreadNews;
  }
}

// The held list is emptied before the loop, which then removes those same articles from the news.
// Neither the counts nor OnNewsChanged are touched here, so that is left to the caller.
void NewsService::DropInboxEntries() {
  for (const Shared<NewsBase>& entry : std::exchange(_inboxEntries, {})) std::erase(_newsEntries, entry);
}

void NewsService::OnInboxMessageReceived(const backend::ScriptMessage& message) {
  // A message that arrives before the lists are built is dropped, not queued.
  if (!_isBuilt) return;
  const auto data = TryFromJson<Shared<InboxEntry::Message::Data>>(Json(message.Data));
  // Data that does not parse, or parses to null, ends here without a change.
  if (!data || !*data) return;
  // The message is dated with the moment it is received on this device.
  InboxEntry entry{.When = Time::Now(), .MessageID = message.MessageId};
  entry.message = InboxEntry::Message{.data = *data,
                                      .ExtCode = message.ExtCode,
                                      .MessageID = message.MessageId,
                                      .Notification = message.Notification,
                                      .SubTitle_gs = message.Subtitle,
                                      .Title_gs = message.Title};
  // Joins the rewards held, so that those taken before still come back at the next build.
  ProcessInboxMessages({entry}, false);
}

Async<> NewsService::ClaimReward(std::string rewardId) {
  if (rewardId.empty()) co_return;
  const auto entry =
      std::ranges::find_if(_newsEntries, [&](const auto& news) { return static_cast<bool>(news->Reward(rewardId)); });
  if (entry == _newsEntries.end()) co_return;
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): it outlives its place in the lists, across the wait
  const Shared<NewsBase> news = *entry;
  // Cannot be null, because the search above matched on this very reward. It is fetched before the
  // wait, so the claim marks the same object even if the lists change meanwhile.
  const Shared<RewardContent> reward = news->Reward(rewardId);
  const auto answer = co_await _inboxModule.UpdateInboxMessageClaim(news->Id, rewardId);
  // After a failed claim the article stays listed and unclaimed, so the player can try again.
  if (answer.Error) co_return;
  news->WasRead = true;
  reward->Claimed = true;
  // Has to leave the held entries too, or the next BuildInbox would look at it again.
  std::erase(_inboxEntries, news);
  std::erase(_newsEntries, news);
  // Held at zero: a count of 3 becomes 2, and a count of 0 stays 0.
  _unreadNews = std::max(_unreadNews - 1, 0);
  _transactionController->ShowAndDisposeCachedRewards(true);
  // Comes last, so that listeners find the lists and the count already updated.
  OnNewsChanged();
}

}  // namespace corvane::social
