#pragma once

#include <vector>

#include "core/async.h"
#include "core/callback.h"
#include "core/event.h"
#include "core/lifecycle.h"
#include "core/shared.h"
#include "game/social/model/news_base.h"

namespace corvane::social {

/// The articles of the news source in three lists, the inbox's rewards at the head of the first, and what the current
/// character has read of them.
class INewsService : public IInitializable, public IDisposable {
 public:
  using Entries = std::vector<Shared<NewsBase>>;

  ~INewsService() override = default;

  /// The pictures are loaded, and the lists can be shown.
  virtual bool IsBuilt() const = 0;
  int UnreadMessages() const { return UnreadNews() + UnreadEvents() + UnreadChangeLogs(); }
  /// With the unclaimed inbox rewards.
  virtual int UnreadNews() const = 0;
  virtual int UnreadEvents() const = 0;
  virtual int UnreadChangeLogs() const = 0;
  /// In the order shown. A rebuild replaces their contents.
  virtual const Entries& NewsEntries() const = 0;
  virtual const Entries& EventEntries() const = 0;
  virtual const Entries& ChangeLogs() const = 0;

  /// Whether the entry became read. Reward messages never do: they count until they are claimed.
  virtual bool MarkAsRead(const Shared<NewsBase>& news) = 0;

  /// Builds the lists if there are none, and loads every picture that they name.
  virtual Async<> LoadImages() = 0;
  /// Claims an inbox reward by its id; on success the entry leaves the list and the rewards are shown.
  virtual Async<> ClaimReward(std::string rewardId) = 0;
  /// Asks for the popup of the article that wants one, unless it has been read. Whether it did.
  virtual bool ShowNewsPopups(Callback<void()> onClose) = 0;

  /// The lists or their counts have changed.
  Event<> OnNewsChanged;
  /// An entry has been read, which changes a count but no list.
  Event<> OnNewsRead;
};

}  // namespace corvane::social
