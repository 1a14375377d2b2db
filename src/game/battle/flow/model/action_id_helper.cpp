/*
 * Sorts the step ids of a turn by looking them up in fixed lists or by comparing them with one or
 * two ids. The predicates are independent of each other, so one id may satisfy several, and an id
 * that none of them knows gets false throughout and level 0. The `ActionSequence` getters use
 * these predicates as their tests, so moving an id between lists changes which step of a turn they
 * return. Nothing here keeps state, and the calls can come in any order.
 */
#include "game/battle/flow/model/action_id_helper.h"

#include <algorithm>
#include <array>
#include <span>

namespace corvane::battle {

namespace {

using enum ActionIDs;

// Many entries have `Post` in their names and still count as steps before an attack:
// `Post_SpecialAttack_6` gives true from `IsPreAttack` and false from `IsPostAttack`. Go by the
// list and not by the name when placing an id. The order of the entries has no effect, and the
// array takes its size from them, so an addition needs no count to be changed.
constexpr std::array PreAttacks = {ConsumeKelmarPostSpecialAttack_TwoStar200P,
                                   ConsumeKelmarPostSpecialAttack_Barrett_100,
                                   ConsumeKelmarPostSpecialAttack_Barrett_200,
                                   ConsumeKelmarPostSpecialAttack_Barrett_300,
                                   ConsumeKelmarPostSpecialAttack_Excalibur_100,
                                   ConsumeKelmarPostSpecialAttack_Tsurugi_100,
                                   ConsumeKelmarPostSpecialAttack_Excalibur_200,
                                   ConsumeKelmarPostSpecialAttack_Excalibur_300,
                                   ConsumeKelmarPostSpecialAttack_Aegis_100,
                                   ConsumeKelmarPostSpecialAttack_Aegis_200,
                                   ConsumeKelmarPostSpecialAttack_Myxa_100,
                                   ConsumeKelmarPostSpecialAttack_Myxa_200,
                                   ConsumeKelmarPostSpecialAttack_Aegis_300,
                                   ConsumeKelmarPostSpecialAttack_Tsurugi_200,
                                   ConsumeKelmarPostSpecialAttack_Tsurugi_300,
                                   ConsumeKelmarPostSpecialAttack_Myxa_300,
                                   Post_SpecialAttack_Heal1,
                                   Post_SpecialAttack_Heal2,
                                   Post_SpecialAttack_Heal3,
                                   Post_SpecialAttack_Line1,
                                   Post_SpecialAttack_Line2,
                                   Post_SpecialAttack_6,
                                   Post_SpecialAttack_Line3,
                                   Post_SpecialAttack_7,
                                   Post_SpecialAttack_8,
                                   Post_SpecialAttack_9,
                                   Consume_Kelmar_10,
                                   Consume_Kelmar_11,
                                   Consume_Kelmar_12,
                                   Consume_Kelmar_13,
                                   Consume_Kelmar_15,
                                   Post_SpecialAttack_16,
                                   Consume_Kelmar_17,
                                   Consume_Kelmar_18,
                                   Consume_Kelmar_19,
                                   Consume_Kelmar_23,
                                   Consume_Kelmar_24,
                                   Consume_Kelmar_25,
                                   Consume_Kelmar_14,
                                   Consume_Kelmar_20,
                                   Consume_Kelmar_21,
                                   Consume_Kelmar_22,
                                   Consume_Kelmar_26,
                                   Consume_Kelmar_27,
                                   Consume_Kelmar_28,
                                   Consume_Kelmar_29,
                                   Consume_Kelmar_30,
                                   Consume_Kelmar_31,
                                   Consume_Kelmar_32,
                                   Consume_Kelmar_33,
                                   Consume_Kelmar_34};

// Healing steps stand beside the standard and special attacks, so `IsAttack` is true for
// `SpecialAttack_Heal2` as well as for `AttackingStandardAttack`. An attack of a higher level
// needs an entry here and one in its level list, because `IsAttack` does not consult the level
// lists. `Attack_SpecialAttack_18`, for example, is here and in `SecondLevelAttacks`; without the
// entry here its level would still be 1, but `GetAttackAction` would pass over the step.
constexpr std::array Attacks = {AttackingStandardAttack,
                                AttackingSpecialAttack_TwoStar200P,
                                AttackingSpecialAttack_Barrett_100,
                                AttackingSpecialAttack_Barrett_200,
                                AttackingSpecialAttack_Barrett_300,
                                AttackingSpecialAttack_Excalibur_100,
                                AttackingSpecialAttack_Tsurugi_100,
                                AttackingSpecialAttack_Excalibur_200,
                                AttackingSpecialAttack_Excalibur_300,
                                AttackingSpecialAttack_Aegis_100,
                                AttackingSpecialAttack_Aegis_200,
                                AttackingSpecialAttack_Myxa_100,
                                AttackingSpecialAttack_Myxa_200,
                                AttackingSpecialAttack_Aegis_300,
                                AttackingSpecialAttack_Tsurugi_200,
                                AttackingSpecialAttack_Tsurugi_300,
                                AttackingSpecialAttack_Myxa_300,
                                Attacking,
                                Healing,
                                SpecialAttack_Heal2,
                                SpecialAttack_Heal3,
                                SpecialAttack_Line1,
                                SpecialAttack_Line2,
                                AttackSpecialAttack_6,
                                SpecialAttack_Line3,
                                Attack_SpecialAttack_7,
                                Attack_SpecialAttack_8,
                                Attack_SpecialAttack_9,
                                Attack_SpecialAttack_10,
                                Attack_SpecialAttack_13,
                                Attack_SpecialAttack_15,
                                Attack_SpecialAttack_16,
                                Attack_SpecialAttack_17,
                                Attack_SpecialAttack_18,
                                Attack_SpecialAttack_19,
                                Attack_SpecialAttack_23,
                                Attack_SpecialAttack_24,
                                Attack_SpecialAttack_25,
                                Attack_SpecialAttack_14,
                                Attack_SpecialAttack_11,
                                Attack_SpecialAttack_12,
                                Attack_SpecialAttack_20,
                                Attack_SpecialAttack_21,
                                Attack_SpecialAttack_22,
                                Attack_SpecialAttack_26,
                                Attack_SpecialAttack_27,
                                Attack_SpecialAttack_28,
                                Attack_SpecialAttack_29,
                                Attack_SpecialAttack_30,
                                Attack_SpecialAttack_31,
                                AttackSpecialAttack_32,
                                AttackSpecialAttack_33,
                                AttackSpecialAttack_34};

// Kept apart from `OtherDefences` because `IsDefendAgainstSpecialAttack` answers from this list
// alone, while `IsDefend` accepts both. The entries pair up with the attacks from
// `AttackingSpecialAttack_TwoStar200P` to `AttackingSpecialAttack_Myxa_300`. An id such as
// `Defend_SpecialAttack_7` is in the other list, so it is a defence, but
// `IsDefendAgainstSpecialAttack` is false for it.
constexpr std::array SpecialDefences = {
    DefendingSpecialAttack_TwoStar200P,   DefendingSpecialAttack_Barrett_100,   DefendingSpecialAttack_Barrett_200,
    DefendingSpecialAttack_Barrett_300,   DefendingSpecialAttack_Excalibur_100, DefendingSpecialAttack_Tsurugi_100,
    DefendingSpecialAttack_Excalibur_200, DefendingSpecialAttack_Excalibur_300, DefendingSpecialAttack_Aegis_100,
    DefendingSpecialAttack_Aegis_200,     DefendingSpecialAttack_Myxa_100,      DefendingSpecialAttack_Myxa_200,
    DefendingSpecialAttack_Aegis_300,     DefendingSpecialAttack_Tsurugi_200,   DefendingSpecialAttack_Tsurugi_300,
    DefendingSpecialAttack_Myxa_300};

// Dodging, healing and tile steps count as defences too. The skip ids 10, 11 and 12 are also in
// `SkippedStates`: `Skip_ApplyState_SpecialAttack_10` satisfies both `IsDefend` and
// `IsSkipApplyState`, whereas `Skip_ApplyState_SpecialAttack_13` satisfies the second alone. Code
// that tests one sort after another must therefore not take a match as ruling out the rest.
// `Healing` is the one entry shared with `Attacks`.
constexpr std::array OtherDefences = {DefendingStandardAttack,
                                      Dodge,
                                      Healing,
                                      Healing2,
                                      HealEffect_2,
                                      HealEffect_3,
                                      SpecialAttack_Tile1,
                                      SpecialAttack_TileDamage1,
                                      SpecialAttack_Tile2,
                                      SpecialAttack_TileDamage2,
                                      DefendSpecialAttack_6,
                                      SpecialAttack_Tile3,
                                      SpecialAttack_TileDamage3,
                                      Defend_SpecialAttack_7,
                                      Defend_SpecialAttack_8,
                                      Defend_SpecialAttack_9,
                                      SpecialAttack_Tile_10,
                                      Skip_ApplyState_SpecialAttack_10,
                                      Skip_ApplyState_SpecialAttack_11,
                                      Skip_ApplyState_SpecialAttack_12,
                                      SpecialAttack_Tile_11,
                                      SpecialAttack_Tile_12,
                                      SpecialAttack_Tile_16,
                                      Defend_SpecialAttack_23,
                                      Defend_SpecialAttack_24,
                                      Defend_SpecialAttack_25,
                                      Defend_SpecialAttack_6_Default1,
                                      Defend_SpecialAttack_Row_1,
                                      Defend_SpecialAttack_7_Default2,
                                      Defend_SpecialAttack_8_Default3,
                                      Defend_SpecialAttack_Row_2,
                                      Defend_SpecialAttack_Row_3,
                                      Defend_SpecialAttack_26,
                                      Defend_SpecialAttack_27,
                                      Defend_SpecialAttack_28,
                                      DefendSpecialAttack_32,
                                      DefendSpecialAttack_33,
                                      DefendSpecialAttack_34};

// None of these ids is in another list, so a step that applies a state is neither an attack nor a
// defence here. The numbers are not in order and have a gap: 14 comes after 19, and 29 after 22.
constexpr std::array StateApplications = {
    ApplyState_SpecialAttack_10, ApplyState_SpecialAttack_11, ApplyState_SpecialAttack_12, ApplyState_SpecialAttack_13,
    ApplyState_SpecialAttack_15, ApplyState_SpecialAttack_16, ApplyState_SpecialAttack_17, ApplyState_SpecialAttack_18,
    ApplyState_SpecialAttack_19, ApplyState_SpecialAttack_14, ApplyState_SpecialAttack_20, ApplyState_SpecialAttack_21,
    ApplyState_SpecialAttack_22, ApplyState_SpecialAttack_29, ApplyState_SpecialAttack_30, ApplyState_SpecialAttack_31};

// The names come in two spellings: `skip_state_apply_16` to `skip_state_apply_19` cover the
// numbers that the `Skip_ApplyState` names leave out between 15 and 20. A text search for one
// spelling misses the other.
constexpr std::array SkippedStates = {Skip_ApplyState_SpecialAttack_10,
                                      Skip_ApplyState_SpecialAttack_11,
                                      Skip_ApplyState_SpecialAttack_12,
                                      Skip_ApplyState_SpecialAttack_13,
                                      Skip_ApplyState_SpecialAttack_15,
                                      skip_state_apply_16,
                                      skip_state_apply_18,
                                      skip_state_apply_19,
                                      Skip_ApplyState_SpecialAttack_14,
                                      skip_state_apply_17,
                                      Skip_ApplyState_SpecialAttack_20,
                                      Skip_ApplyState_SpecialAttack_21,
                                      Skip_ApplyState_SpecialAttack_22,
                                      Skip_ApplyState_SpecialAttack_29,
                                      Skip_ApplyState_SpecialAttack_30};

// The level cannot be worked out from the number in a name: `Attack_SpecialAttack_7`, `11` and
// `14` are here, while `10` and `13` are in neither level list. Nor does a 200 in the name decide
// it, as `AttackingSpecialAttack_TwoStar200P` is not listed and has level 0. A new second-level
// attack that is added to `Attacks` alone would get level 0 as well.
constexpr std::array SecondLevelAttacks = {AttackingSpecialAttack_Barrett_200,
                                           AttackingSpecialAttack_Excalibur_200,
                                           AttackingSpecialAttack_Aegis_200,
                                           AttackingSpecialAttack_Myxa_200,
                                           AttackingSpecialAttack_Tsurugi_200,
                                           SpecialAttack_Heal2,
                                           SpecialAttack_Line2,
                                           Attack_SpecialAttack_7,
                                           Attack_SpecialAttack_18,
                                           Attack_SpecialAttack_24,
                                           Attack_SpecialAttack_14,
                                           Attack_SpecialAttack_11,
                                           Attack_SpecialAttack_21,
                                           Attack_SpecialAttack_27,
                                           Attack_SpecialAttack_30};

// Shares no id with `SecondLevelAttacks`, so the order in which `SpecialAttackLevel` tests the two
// makes no difference now. An id put in both would get 2, because this list is tested first.
constexpr std::array ThirdLevelAttacks = {AttackingSpecialAttack_Barrett_300,
                                          AttackingSpecialAttack_Excalibur_300,
                                          AttackingSpecialAttack_Aegis_300,
                                          AttackingSpecialAttack_Tsurugi_300,
                                          AttackingSpecialAttack_Myxa_300,
                                          SpecialAttack_Heal3,
                                          SpecialAttack_Line3,
                                          Attack_SpecialAttack_8,
                                          Attack_SpecialAttack_15,
                                          Attack_SpecialAttack_19,
                                          Attack_SpecialAttack_25,
                                          Attack_SpecialAttack_12,
                                          Attack_SpecialAttack_22,
                                          Attack_SpecialAttack_28,
                                          Attack_SpecialAttack_31};

// The span lets arrays of different lengths go through one function without being copied. The
// search is linear and stops at the first match, so a repeated entry would not change the answer,
// and an id that is not listed costs one comparison per entry.
bool IsAmong(std::span<const ActionIDs> ids, ActionIDs id) {
  return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

// No id is in both `PreAttacks` and `Attacks`, so a step that passes this test fails `IsAttack`.
bool ActionIdHelper::IsPreAttack(ActionIDs id) {
  return IsAmong(PreAttacks, id);
}

// No id is of this sort. The unread parameter keeps the signature `bool (*)(ActionIDs)` that
// `FirstAction` takes; with this test it would return nothing for any list of steps.
bool ActionIdHelper::IsPreDefend(ActionIDs) {
  return false;
}

bool ActionIdHelper::IsAttack(ActionIDs id) {
  return IsAmong(Attacks, id);
}

// Because it builds on `IsDefendAgainstSpecialAttack`, an id added to `SpecialDefences` becomes a
// defence without a second entry in `OtherDefences`.
bool ActionIdHelper::IsDefend(ActionIDs id) {
  return IsDefendAgainstSpecialAttack(id) || IsAmong(OtherDefences, id);
}

// Neither id is in any of the lists, so these steps are not attacks to `IsAttack`.
bool ActionIdHelper::IsPostAttack(ActionIDs id) {
  return id == ChargingPostAttack || id == ChargingPostSpecialAttack;
}

// `Destroyed` satisfies this test and `IsDestroyed`, but not `IsDefend`. A caller that handles
// destruction separately has to ask `IsDestroyed` as well, since a true answer here does not tell
// the two ids apart.
bool ActionIdHelper::IsPostDefend(ActionIDs id) {
  return id == ChargingPostDefense || id == Destroyed;
}

bool ActionIdHelper::IsDestroyed(ActionIDs id) {
  return id == Destroyed;
}

// `Dodge` is in `OtherDefences` too, so `GetDefendAction` may return a dodge, and this test tells
// it from the other defences.
bool ActionIdHelper::IsDodge(ActionIDs id) {
  return id == Dodge;
}

bool ActionIdHelper::IsApplyState(ActionIDs id) {
  return IsAmong(StateApplications, id);
}

bool ActionIdHelper::IsSkipApplyState(ActionIDs id) {
  return IsAmong(SkippedStates, id);
}

bool ActionIdHelper::IsDefendAgainstSpecialAttack(ActionIDs id) {
  return IsAmong(SpecialDefences, id);
}

// Narrower than `IsAttack`, which accepts this id as well. False does not mean a special attack:
// `Healing` and ids that are no attack at all also give false.
bool ActionIdHelper::IsStandardAttack(ActionIDs id) {
  return id == AttackingStandardAttack;
}

// The id is in none of the lists, so the attack and defence getters pass over such a step;
// `GetDamageSinkDivert` looks for it and also compares the unit.
bool ActionIdHelper::IsDamageSinkDivert(ActionIDs id) {
  return id == DamageSink_Divert;
}

// Tests the id alone; `GetDamageSinkApplied` adds the check of the amount.
bool ActionIdHelper::IsDamageSinkApplied(ActionIDs id) {
  return id == DamageSink_Applied;
}

// Level 0 covers both first-level attacks and ids that have no level: `Attack_SpecialAttack_17`,
// `AttackingStandardAttack` and `Destroyed` all give 0, while `Attack_SpecialAttack_18` gives 1
// and `Attack_SpecialAttack_19` gives 2. The result therefore says something about a step only
// once `IsAttack` has accepted it.
int ActionIdHelper::SpecialAttackLevel(ActionIDs id) {
  if (IsAmong(ThirdLevelAttacks, id)) return 2;
  return IsAmong(SecondLevelAttacks, id) ? 1 : 0;
}

}  // namespace corvane::battle
