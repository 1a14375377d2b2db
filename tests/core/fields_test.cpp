/*
 * Reads and writes C++ objects as JSON through field tables that each type fills in its static
 * Describe. Chest declares plain, optional, enum, list, map and property fields, while Prize picks
 * its subtype by a tag. The tests compare whole texts after a round trip, the path and wording of
 * errors, and the effect of a ReadContext that is strict, reads attribute text or recovers. The
 * same table also calls operations by name, and the last test converts enum values to names and
 * back.
 */
#include "core/fields.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ordered_map.h"

namespace corvane {
namespace {

using testing::ElementsAre;

// The values leave a gap: Common is 0, Rare 5 and Epic 6, so 3 is a number without a name.
enum class Rarity { None = -1, Common, Rare = 5, Epic };

struct Prize {
  virtual ~Prize() = default;
  static void Describe(Fields<Prize>& f);

  std::string Note;
};

// Its virtual destructor and member push the Prize part of Coins to a later address. A pointer to
// Coins therefore has to be converted, not reinterpreted, before a field of Prize is reached.
struct Padding {
  virtual ~Padding() = default;
  int Unused = 0;
};

/// Its `Prize` part does not lie at the start of the object.
struct Coins : Padding, Prize {
  static void Describe(Fields<Coins>& f) {
    // Comes first, so the inherited note is written before the amount.
    f.Base<Prize>();
    f("amount", &Coins::Amount).Required();
  }

  int Amount = 0;
};

struct Token : Prize {};

// Stands below Coins and Token because it names both as subtypes.
void Prize::Describe(Fields<Prize>& f) {
  f("note", &Prize::Note).WriteIf([](const Prize& prize) { return !prize.Note.empty(); });
  f.SubtypeTag("type");
  f.Subtype<Coins>("coins");
  f.Subtype<Token>("token");
}

class Chest {
 public:
  static void Describe(Fields<Chest>& f) {
    f("name", &Chest::Name).Alias("title");
    // Differs from the field above in case alone, so an exact match has to win over one that
    // ignores case. ReadOnly fields are taken from the text but left out when writing.
    f("Name", &Chest::OtherName).ReadOnly();
    f("size", &Chest::Size);
    f("weight", &Chest::Weight);
    f("open", &Chest::IsOpen).ReadOnly();
    // Written as its number, 5 for Rare, whereas the Named field below is written as a word such
    // as "Epic".
    f("tier", &Chest::Tier);
    f.Named("rarity", &Chest::Kind);
    f("slots", &Chest::Slots);
    f("prizes", &Chest::Prizes);
    f("odds", &Chest::Odds);
    f.Property("code", &Chest::Code, &Chest::SetCode);
    f.Operation("Open", [](Chest& chest) { chest.IsOpen = true; });
    f.Operation("SetCode", &Chest::SetCode);
  }

  std::int64_t Code() const { return _code; }

  std::string Name = "unnamed";
  std::string OtherName;
  int Size = 0;
  float Weight = 0;
  bool IsOpen = false;
  std::optional<Rarity> Tier;
  Rarity Kind = Rarity::Common;
  std::vector<int> Slots;
  std::vector<Shared<Prize>> Prizes;
  OrderedMap<int, float> Odds;

 private:
  void SetCode(std::int64_t code) { _code = code; }

  std::int64_t _code = 0;
};

// Returns the message of the JsonError that reading the text as a Chest raises, or "no error".
// Parsing lies inside the try too, so malformed text is reported the same way.
std::string ErrorOf(std::string_view text, bool strict = false) {
  ReadContext context;
  context.Strict = strict;
  try {
    FromJson<Chest>(ParseJson(text), context);
  } catch (const JsonError& error) {
    return error.what();
  }
  return "no error";
}

TEST(Fields, RoundTripKeepsOrderSubtypesAndExactNumbers) {
  // The code is 2^53 + 1, which a double cannot hold, so it must not pass through one. The odds
  // keep 9 before 1, the order of the text, and the null prize stays in its place.
  const std::string text = R"({"name":"Box","size":2,"weight":0.1,"tier":5,"rarity":"Epic","slots":[3,1],"prizes":[)"
                           R"({"note":"n","amount":7,"type":"coins"},{"type":"token"},null],)"
                           R"("odds":{"9":0.5,"1":2.0},"code":9007199254740993})";
  const auto chest = FromJsonText<Chest>(text);
  EXPECT_EQ(chest.Prizes[0].As<Coins>()->Amount, 7);
  EXPECT_EQ(chest.Prizes[0]->Note, "n");
  EXPECT_EQ(ToJsonText(chest), text);
}

TEST(Fields, MatchesExactNamesFirstAndSkipsNullsAndUnknownMembers) {
  // The null leaves the default name, "SIZE" finds size and its text becomes 12, and x is skipped.
  const auto chest = FromJsonText<Chest>(R"({"Name":"other","name":null,"SIZE":"12","rarity":"rare","x":[]})");
  EXPECT_EQ(chest.Name, "unnamed");
  EXPECT_EQ(chest.OtherName, "other");
  EXPECT_EQ(chest.Size, 12);
  EXPECT_EQ(chest.Kind, Rarity::Rare);
  EXPECT_EQ(FromJsonText<Chest>(R"({"title":3})").Name, "3");
}

TEST(Fields, AnUnknownTagGivesTheBaseType) {
  const auto prize = FromJsonText<Shared<Prize>>(R"({"type":"new","note":"n"})");
  EXPECT_FALSE(prize.As<Coins>());
  EXPECT_EQ(ToJsonText(prize), R"({"note":"n"})");
}

TEST(Fields, ErrorsCarryTheirPath) {
  EXPECT_EQ(ErrorOf(R"({"slots":[1,"x"]})"), R"(slots[1]: expected a whole number, found "x")");
  // A required member that is absent is reported at the path of its object, since it has none of
  // its own in the text.
  EXPECT_EQ(ErrorOf(R"({"prizes":[{"type":"coins"}]})"), R"(prizes[0]: "amount" is required)");
  EXPECT_EQ(ErrorOf(R"({"odds":{"1":{}}})"), "odds.1: expected a number, found an object");
  EXPECT_EQ(ErrorOf(R"({"tier":"Huge"})"), R"(tier: expected one of None, Common, Rare, Epic, found "Huge")");
  // 3000000000 is whole but above the int maximum of 2147483647, so the message speaks of a range.
  EXPECT_THAT(ErrorOf(R"({"size":3000000000})"), testing::StartsWith("size: expected a number from"));
  EXPECT_THAT(ErrorOf(R"({"size":1e300})"), testing::StartsWith("size: expected a whole number"));
  EXPECT_EQ(ErrorOf("[]"), "expected an object, found a list");
}

TEST(Fields, StrictReadsRefuseUnknownNamesButNotTags) {
  EXPECT_EQ(ErrorOf(R"({"colour":1})", true), R"(unknown name "colour")");
  // The tag is no declared field of Token, yet a strict read must not take it for an unknown name.
  EXPECT_EQ(ErrorOf(R"({"prizes":[{"type":"token"}]})", true), "no error");
  EXPECT_NE(ErrorOf(R"({"tier":3})", true), "no error");
  EXPECT_EQ(ErrorOf(R"({"tier":3})"), "no error");
}

TEST(Fields, ReadsAttributeText) {
  ReadContext context;
  context.AttributeText = true;
  // Attribute text splits a list at blanks and commas, so "1 2, 3" gives three numbers, and an
  // empty text leaves the optional unset.
  const auto chest = FromJson<Chest>(ParseJson(R"({"slots":"1 2, 3","open":"true","weight":".5","tier":""})"), context);
  EXPECT_THAT(chest.Slots, ElementsAre(1, 2, 3));
  EXPECT_TRUE(chest.IsOpen);
  EXPECT_EQ(chest.Weight, 0.5f);
  EXPECT_FALSE(chest.Tier);
}

TEST(Fields, AContextMayRecoverFromABadMember) {
  struct Tolerant : ReadContext {
    // Returning true lets the read go on after the bad member, which is how size is still filled
    // after two errors.
    bool Recover(const JsonError& error) override {
      Paths.push_back(error.Path());
      return true;
    }
    std::vector<std::string> Paths;
  } context;
  const auto chest = FromJson<Chest>(ParseJson(R"({"prizes":[{"note":[]}],"tier":"?","size":4})"), context);
  EXPECT_THAT(context.Paths, ElementsAre("prizes[0].note", "tier"));
  EXPECT_FALSE(chest.Tier);
  EXPECT_EQ(chest.Size, 4);
}

TEST(Fields, FillsASeededMapAndCollectsUndeclaredMembers) {
  struct Bag {
    static void Describe(Fields<Bag>& f) {
      f("id", &Bag::Id);
      f.Rest(&Bag::Counts);
    }
    int Id = 0;
    OrderedMap<std::string, int> Counts = {{"b", 1}, {"c", 1}};
  };
  // Reading does not clear the map first: b changes in place from 1 to 3, c keeps its 1 and a is
  // appended. The id goes to its own field and not into Counts.
  EXPECT_EQ(ToJsonText(FromJsonText<Bag>(R"({"a":2,"id":9,"b":3})")), R"({"id":9,"b":3,"c":1,"a":2})");
}

TEST(Operations, AreCalledByNameWithTheirArgument) {
  Chest chest;
  const FieldTable& table = TableOf<Chest>();
  table.FindOperation("Open")->Invoke(&chest, "ignored");
  table.FindOperation("SetCode")->Invoke(&chest, "42");
  EXPECT_TRUE(chest.IsOpen);
  EXPECT_EQ(chest.Code(), 42);
  EXPECT_EQ(table.FindOperation("Close"), nullptr);

  ReadContext context;
  // Checks the argument without a Chest to call it on.
  EXPECT_THROW(table.FindOperation("SetCode")->CheckArgument("many", context), JsonError);
}

TEST(EnumNames, GoBothWays) {
  EXPECT_THAT(EnumValues<Rarity>(), ElementsAre(Rarity::None, Rarity::Common, Rarity::Rare, Rarity::Epic));
  EXPECT_EQ(EnumName(Rarity::Epic), "Epic");
  EXPECT_EQ(EnumName(Rarity{3}), "3");
  EXPECT_EQ(ParseEnum<Rarity>("RARE"), Rarity::Rare);
  // Digits are not accepted as a name, though EnumName gives them for a value without one.
  EXPECT_EQ(ParseEnum<Rarity>("5"), std::nullopt);

  enum class Small : std::uint8_t { First, Last = 127 };
  EXPECT_THAT(EnumValues<Small>(), ElementsAre(Small::First, Small::Last));
}

}  // namespace
}  // namespace corvane
