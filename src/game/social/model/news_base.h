#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/shared.h"
#include "game/items/model/item_data.h"
#include "game/items/model/reward.h"

namespace corvane::social {

struct InboxEntry;

/// One block of an article's body. A plain one is text, which may hold markup: articles are the studio's own.
struct Content {
  Content() = default;
  Content(int index, std::string value) : Index(index), Value(std::move(value)) {}
  virtual ~Content() = default;

  int Index = 0;
  /// The text with its tag removed. Nothing for a reward block.
  std::optional<std::string> Value;
};

/// Names a banner picture; the first one of an article is shown.
struct BannerContent : Content {
  static constexpr std::string_view Tag = "[BANNER]";
  using Content::Content;
};

/// An address, which opens in the browser (only http and https).
struct LinkContent : Content {
  static constexpr std::string_view Tag = "[LINK]";
  using Content::Content;
};

struct HorizontalRuleContent : Content {
  static constexpr std::string_view Tag = "[HR]";
  using Content::Content;
};

/// A special attack, whose texts come from the article's "Attack" terms.
struct AttackContent : Content {
  static constexpr std::string_view Tag = "[ATTACK]";
  using Content::Content;

  std::string Icon;
  std::string Title;
  std::string Subline;
};

/// Up to four stats with bars: "Damage:80 Health:45.5".
struct StatsContent : Content {
  static constexpr std::string_view Tag = "[STATS]";
  struct Entry {
    std::string term;
    /// The bar's fill, 0 to 1.
    float percent = 0;
  };

  StatsContent(int index, std::string value);

  std::vector<Entry> Values;
};

/// The name of a screen.
struct AppLinkContent : Content {
  static constexpr std::string_view Tag = "[APPLINK]";
  using Content::Content;
};

/// An item of the catalogue, by id.
struct ItemLinkContent : Content {
  static constexpr std::string_view Tag = "[ITEMLINK]";

  ItemLinkContent(int index, std::string value);

  /// Only its id is set.
  items::ItemData item;
};

/// The rewards of an inbox message, which the player claims once.
struct RewardContent : Content {
  RewardContent(int index, bool claimed, std::string rewardId, std::string text,
                std::vector<Shared<items::Reward>> rewards);

  std::vector<Shared<items::Reward>> Rewards;
  std::string Text;
  std::string RewardId;
  bool Claimed = false;
};

/// An article's colour, in bytes.
struct NewsColor {
  std::uint8_t R = 255, G = 255, B = 255, A = 255;
  bool operator==(const NewsColor&) const = default;
};

/// A term or a text of an article that does not read as its format says: the article is left out.
class NewsFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A term of the news source: its name split at "/", and its text in the language chosen.
struct NewsTerm {
  std::vector<std::string> Parts;
  std::string Text;
};

/// One news item, event or change log, built from the terms that share its category and id, or from an inbox message.
struct NewsBase {
  static constexpr std::string_view Categories[] = {"News", "Events", "ChangeLogs"};

  /// The terms of one article in the order of their source; never empty. Throws NewsFormatError.
  static NewsBase FromTerms(std::span<const NewsTerm> terms);
  /// `translate` gives a term's text, or nothing when there is no such term; `date` is the day it arrived, as shown.
  static NewsBase FromInbox(const InboxEntry& entry,
                            const std::function<std::optional<std::string>(std::string_view)>& translate,
                            std::string date);

  /// "News/spring"; an inbox message's id.
  std::string Id;
  /// Higher first.
  int Order = 0;
  std::string Name;
  std::string Header;
  std::string Date;
  std::string Image;
  std::string StartTime;
  std::string EndTime;
  bool WasRead = false;
  bool ShowPopup = false;
  /// By index.
  std::vector<Shared<Content>> Content;
  std::optional<NewsColor> Color;
  Shared<AttackContent> Attack;

  /// The first block of that kind, if any.
  template <class Kind>
  Shared<Kind> First() const {
    for (const auto& block : Content)
      if (auto kind = block.As<Kind>()) return kind;
    return nullptr;
  }
  Shared<RewardContent> Reward(std::string_view rewardId) const;
};

/// Higher `Order` first; equal orders keep no order among themselves.
bool ComesBefore(const NewsBase& left, const NewsBase& right);

/// Where the current language stands among a news source's: by its name in any case, else one of the same language for
/// another region ("English (Canada)" for "English"); the first when neither.
std::size_t NewsLanguageIndex(std::span<const std::string> languages, std::string_view current);

/// "F00" reads as F0 0F FF FF: padded with F to eight digits, of which the first eight count. Nothing for an empty
/// text; throws NewsFormatError for one that is not hexadecimal.
std::optional<NewsColor> ReadNewsColor(std::string_view text);

}  // namespace corvane::social
