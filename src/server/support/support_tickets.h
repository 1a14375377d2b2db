#pragma once

// What players write to the support, as the backend keeps it.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/fields.h"

namespace corvane::server {

/// A document of the whole server, under an id that sorts by arrival.
struct StoredTicket {
  static constexpr std::string_view Kind = "SupportTicket";
  static constexpr std::size_t MaxSubjectLength = 200;
  static constexpr std::size_t MaxCommentLength = 4000;
  static void Describe(Fields<StoredTicket>& f);

  std::string Id;
  std::int64_t ReceivedAt = 0;
  /// Empty for a device without an account.
  std::string PlayerId;
  std::string Name;
  std::string Email;
  /// "bug", "report", "feature" or "billing".
  std::string Type;
  std::string Subject;
  std::string Comment;
  std::string Version;
};

/// The tickets kept in that data folder, oldest first, even while a server runs on it. Throws, with one clear line,
/// when the database cannot be read.
std::vector<StoredTicket> ReadStoredTickets(const std::filesystem::path& dataFolder);

/// A few lines for a person to read.
std::string DescribeTicket(const StoredTicket& ticket);

}  // namespace corvane::server
