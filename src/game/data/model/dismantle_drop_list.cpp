/*
 * Maps a drop list to the field names of its document, with `Bucket` and `RewardsList` describing
 * the entries nested in it.
 */
#include "game/data/model/dismantle_drop_list.h"

#include "core/fields.h"

namespace corvane::data {

void Bucket::Describe(Fields<Bucket>& f) {
  f("bucketID", &Bucket::BucketId);
  f("probability", &Bucket::Probability);
  f("aliasRewardsListIndex", &Bucket::AliasRewardsListIndex);
}

void RewardsList::Describe(Fields<RewardsList>& f) {
  f("rewardListIndex", &RewardsList::RewardListIndex);
  f("dropRarity", &RewardsList::DropRarity);
  f("rewards", &RewardsList::Rewards).OmitEmpty();
}

void DismantleDropList::Describe(Fields<DismantleDropList>& f) {
  f.Base<ISyncType>();
  f("dropID", &DismantleDropList::DropId);
  f("buckets", &DismantleDropList::Buckets);
  // The key is spelled differently from the member. It has to match the documents, so it must not
  // be changed on this side alone.
  f("guarenteedRewards", &DismantleDropList::GuaranteedRewards);
  f("rewardsLists", &DismantleDropList::RewardsLists);
  f("expectedValues", &DismantleDropList::ExpectedValues);
}

}  // namespace corvane::data
