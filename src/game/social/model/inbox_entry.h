#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/fields_fwd.h"
#include "core/shared.h"
#include "game/items/model/reward.h"

namespace corvane::social {

/// One message of the player's inbox.
struct InboxEntry {
  struct Message {
    /// Title and text are terms or plain text. An "info" message, or one of an unknown kind, has no more than this.
    struct Data {
      virtual ~Data() = default;

      std::string message;
      std::string Title;
      std::string InstanceID;
      std::string Type;

      static void Describe(Fields<Data>& f);
    };

    struct RewardData : Data {
      std::string RewardID;
      std::vector<Shared<items::Reward>> RewardList;
      bool Claimed = false;

      static void Describe(Fields<RewardData>& f);
    };

    struct NewsData : Data {
      std::string Link;
      std::string Image;
      std::string InAppLink;

      static void Describe(Fields<NewsData>& f);
    };

    Shared<Data> data;
    std::string ExtCode;
    std::string MessageID;
    bool Notification = false;
    std::string PlayerId;
    std::string SubTitle_gs;
    std::string Summary_gs;
    std::string Title_gs;

    static void Describe(Fields<Message>& f);
  };

  Instant When;
  bool Seen = false;
  bool Read = false;
  bool Dismissed = false;
  std::int64_t ExpiresAt = 0;
  std::optional<Message> message;
  std::string MessageID;

  static void Describe(Fields<InboxEntry>& f);
};

}  // namespace corvane::social
