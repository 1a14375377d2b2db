/*
 * Turns news terms or an inbox message into one article. FromTerms walks the terms once, fills the
 * plain fields and lets MakeBlock choose a block type by the tag that opens the text; some block
 * types read their text further as they are built. Texts for an attack block and the order of the
 * blocks are settled only after the walk. FromInbox fills the same structure from a message, with
 * a reward block as its only content.
 */
#include "game/social/model/news_base.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/format.h"
#include "core/text.h"
#include "game/social/model/inbox_entry.h"

namespace corvane::social {
namespace {

/// Every occurrence of the tag goes, not only the leading one; nothing is trimmed.
std::string WithoutTag(std::string_view text, std::string_view tag) {
  return ReplaceAll(text, tag, "");
}

template <class Kind>
Shared<Content> Tagged(int index, std::string_view text) {
  return MakeShared<Kind>(index, WithoutTag(text, Kind::Tag));
}

// The tag must open the text exactly: "[LINK]" after a space makes a plain block, and so does an
// unknown tag, which stays in the text. No tag is a prefix of another, so the order of the tests
// does not matter.
Shared<Content> MakeBlock(int index, std::string_view text) {
  const auto begins = [&](std::string_view tag) { return text.starts_with(tag); };
  if (begins(BannerContent::Tag)) return Tagged<BannerContent>(index, text);
  if (begins(LinkContent::Tag)) return Tagged<LinkContent>(index, text);
  if (begins(HorizontalRuleContent::Tag)) return Tagged<HorizontalRuleContent>(index, text);
  if (begins(AttackContent::Tag)) return Tagged<AttackContent>(index, text);
  if (begins(StatsContent::Tag)) return Tagged<StatsContent>(index, text);
  if (begins(AppLinkContent::Tag)) return Tagged<AppLinkContent>(index, text);
  if (begins(ItemLinkContent::Tag)) return Tagged<ItemLinkContent>(index, text);
  return MakeShared<Content>(index, std::string(text));
}

// Two digits give at most 255, so ReadNewsColor can narrow the result to a byte: "F0" is 15 * 16 +
// 0 = 240.
int ReadHexByte(std::string_view digits) {
  int value = 0;
  for (const char digit : digits) {
    int nibble = 0;
    if (digit >= '0' && digit <= '9') {
      nibble = digit - '0';
    } else if (digit >= 'a' && digit <= 'f') {
      nibble = digit - 'a' + 10;
    } else if (digit >= 'A' && digit <= 'F') {
      nibble = digit - 'A' + 10;
    } else {
      throw NewsFormatError(fmt::format("'{}' is not a hexadecimal colour", digits));
    }
    value = value * 16 + nibble;
  }
  return value;
}

}  // namespace

// A piece that is not a name, one colon and a number is skipped without an error. "Damage:80"
// gives Damage with 0.8.
StatsContent::StatsContent(int index, std::string value) : Content(index, std::move(value)) {
  for (const std::string& piece : Split(*Value, ' ')) {
    if (IsBlank(piece)) continue;
    const std::vector<std::string> parts = Split(piece, ':');
    if (parts.size() != 2 || IsBlank(parts[0])) continue;
    // The written form uses a point, whatever the device's number format.
    if (const auto number = ParseFloat(Trim(parts[1]))) Values.push_back({Trim(parts[0]), *number / 100});
  }
}

// An id that does not parse throws through MakeBlock and FromTerms, so it costs the whole article,
// unlike a bad stat.
ItemLinkContent::ItemLinkContent(int index, std::string value) : Content(index, std::move(value)) {
  const auto id = ParseInt64(*Value);
  if (!id) throw NewsFormatError(fmt::format("'{}' is not an item's id", *Value));
  item.Id = *id;
}

RewardContent::RewardContent(int index, bool claimed, std::string rewardId, std::string text,
                             std::vector<Shared<items::Reward>> rewards)
    : Content(index, std::string()),
      Rewards(std::move(rewards)),
      Text(std::move(text)),
      RewardId(std::move(rewardId)),
      Claimed(claimed) {
  // The base constructor has set Value to an empty string; only the reset makes it nothing.
  Value.reset();
}

std::optional<NewsColor> ReadNewsColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::string digits(text);
  // A six-digit colour gets full alpha this way: "80FF00" becomes "80FF00FF", that is 128, 255, 0,
  // 255. The padding also keeps the four substr calls inside the text.
  if (digits.size() < 8) digits.append(8 - digits.size(), 'F');
  const auto byte = [&](int at) {
    return static_cast<std::uint8_t>(ReadHexByte(std::string_view(digits).substr(at, 2)));
  };
  return NewsColor{byte(0), byte(2), byte(4), byte(6)};
}

// Each term needs at least three parts, as in "News/spring/Header"; a fourth names the attack text
// or the block's index. When a plain field occurs twice the later term wins, and unknown fields
// are passed over.
NewsBase NewsBase::FromTerms(std::span<const NewsTerm> terms) {
  NewsBase news;
  news.Id = terms.front().Parts.at(0) + "/" + terms.front().Parts.at(1);
  std::string attackTitle, attackIcon, attackSubline;
  for (const NewsTerm& term : terms) {
    const std::string& field = term.Parts.at(2);
    const std::string* sub = term.Parts.size() > 3 ? &term.Parts[3] : nullptr;
    if (field == "Name") {
      news.Name = term.Text;
    } else if (field == "Header") {
      news.Header = term.Text;
    } else if (field == "Order") {
      news.Order = ParseInt(term.Text).value_or(0);
    } else if (field == "Date") {
      news.Date = term.Text;
    } else if (field == "StartTime") {
      news.StartTime = term.Text;
    } else if (field == "EndTime") {
      news.EndTime = term.Text;
    } else if (field == "Image") {
      news.Image = term.Text;
    } else if (field == "ShowPopup") {
      news.ShowPopup = ParseBool(Trim(term.Text)).value_or(false);
    } else if (field == "Color") {
      news.Color = ReadNewsColor(term.Text);
    } else if (field == "Attack" && sub) {
      // Kept in locals, since the block that takes these texts may come later in the terms.
      if (*sub == "Title") attackTitle = term.Text;
      if (*sub == "Icon") attackIcon = term.Text;
      if (*sub == "Subline") attackSubline = term.Text;
    } else if (field == "Content" && sub) {
      const auto index = ParseInt(*sub);
      if (!index) throw NewsFormatError(fmt::format("{}: '{}' is not a block's index", news.Id, *sub));
      Shared<social::Content> block = MakeBlock(*index, term.Text);
      // Attack refers to the same block that goes into Content, so the texts set on it after the
      // loop show in both. Of several attack blocks, the last one read is kept.
      if (auto attack = block.As<AttackContent>()) news.Attack = attack;
      news.Content.push_back(std::move(block));
    }
  }
  // Stable, so blocks with the same index keep the order of their terms.
  std::ranges::stable_sort(news.Content, {}, [](const Shared<social::Content>& block) { return block->Index; });
  if (news.Attack) {
    news.Attack->Title = attackTitle;
    news.Attack->Icon = attackIcon;
    news.Attack->Subline = attackSubline;
  }
  return news;
}

// The title serves as both name and header. A text that is no known term is used as it stands.
NewsBase NewsBase::FromInbox(const InboxEntry& entry,
                             const std::function<std::optional<std::string>(std::string_view)>& translate,
                             std::string date) {
  NewsBase news;
  news.Id = entry.MessageID;
  const Shared<InboxEntry::Message::Data> data = entry.message ? entry.message->data : nullptr;
  const auto text = [&](const std::string& termOrText) { return translate(termOrText).value_or(termOrText); };
  news.Name = news.Header = data ? text(data->Title) : std::string();
  news.Date = std::move(date);
  news.WasRead = entry.Read;
  if (const auto reward = data.As<InboxEntry::Message::RewardData>()) {
    news.Content.push_back(
        MakeShared<RewardContent>(0, reward->Claimed, reward->RewardID, text(reward->message), reward->RewardList));
  }
  return news;
}

// Gives the article's own block, not a copy, or null when no reward block has that id.
Shared<RewardContent> NewsBase::Reward(std::string_view rewardId) const {
  for (const auto& block : Content)
    if (auto reward = block.As<RewardContent>(); reward && reward->RewardId == rewardId) return reward;
  return nullptr;
}

std::size_t NewsLanguageIndex(std::span<const std::string> languages, std::string_view current) {
  const auto withoutRegion = [](std::string_view name) { return Trim(name.substr(0, name.find('('))); };
  // Whole names are tried over the full list first, so "English" wins even when "English (Canada)"
  // stands ahead of it. With "German" and "English (Canada)" listed, "English (Australia)" fails
  // the first pass and gets 1 in the second.
  for (const bool byLanguageAlone : {false, true}) {
    for (std::size_t index = 0; index < languages.size(); ++index) {
      if (byLanguageAlone ? EqualsIgnoreCase(withoutRegion(languages[index]), withoutRegion(current))
                          : EqualsIgnoreCase(languages[index], current))
        return index;
    }
  }
  return 0;
}

// Strict, as the standard sorting algorithms require: with >=, two articles of equal order would
// each come before the other.
bool ComesBefore(const NewsBase& left, const NewsBase& right) {
  return left.Order > right.Order;
}

}  // namespace corvane::social
