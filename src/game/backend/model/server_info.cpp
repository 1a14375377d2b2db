/*
 * Maps the server list to its keys: SegmentInfo holds the instances and, in a separate list, the
 * sizes of their segments. Both element types carry a "segment" string by which they can be
 * matched.
 */
#include "game/backend/model/server_info.h"

#include "core/fields.h"

namespace corvane::backend {

void ServerInfo::Describe(Fields<ServerInfo>& f) {
  f("instanceID", &ServerInfo::InstanceId);
  f("segment", &ServerInfo::Segment);
  // Id and DisplayName go under "shard" keys, while InstanceId is a separate string with its own
  // key.
  f("shardId", &ServerInfo::Id);
  f("shardName", &ServerInfo::DisplayName);
  f("currentPlayers", &ServerInfo::CurrentPlayers);
  f("maxPlayers", &ServerInfo::MaxPlayers);
  f("country", &ServerInfo::Country);
  f("creationDate", &ServerInfo::CreationDate);
  f("status", &ServerInfo::Status);
  f("tags", &ServerInfo::Tags);
}

void ServerMetaInfo::Describe(Fields<ServerMetaInfo>& f) {
  f("segment", &ServerMetaInfo::Segment);
  f("size", &ServerMetaInfo::Size);
}

void SegmentInfo::Describe(Fields<SegmentInfo>& f) {
  f("instance_segments", &SegmentInfo::Segments);
  f("instance_metaData", &SegmentInfo::MetaData);
}

}  // namespace corvane::backend
