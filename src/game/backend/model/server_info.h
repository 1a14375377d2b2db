#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/fields_fwd.h"

namespace corvane::backend {

/// One server instance that characters live on.
struct ServerInfo {
  static void Describe(Fields<ServerInfo>& f);

  std::string InstanceId;
  std::string Segment;
  int Id = 0;
  std::string DisplayName;
  int CurrentPlayers = 0;
  int MaxPlayers = 0;
  std::string Country;
  std::int64_t CreationDate = 0;
  std::string Status;
  std::optional<std::vector<std::string>> Tags;
};

/// The size of one segment of instances.
struct ServerMetaInfo {
  static void Describe(Fields<ServerMetaInfo>& f);

  std::string Segment;
  int Size = 0;
};

struct SegmentInfo {
  static void Describe(Fields<SegmentInfo>& f);

  std::vector<ServerInfo> Segments;
  std::vector<ServerMetaInfo> MetaData;
};

}  // namespace corvane::backend
