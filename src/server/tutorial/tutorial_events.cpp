// The starting package that the tutorial's source hands out: one of three, once for each character.
#include "core/fields.h"
#include "core/text.h"
#include "server/frame/player.h"
#include "server/frame/registry.h"
#include "server/frame/request.h"

namespace corvane::server {
namespace {

/// A document of "BalanceSettings" whose type is "TutorialPackage".
struct PackageSetting {
  std::string Type;
  int TypeId = 0;
  std::string StudioName;
  struct Values {
    Player::Rewards Rewards;
    static void Describe(Fields<Values>& f) { f("rewards", &Values::Rewards); }
  } Content;

  static void Describe(Fields<PackageSetting>& f) {
    f("type", &PackageSetting::Type);
    f("typeId", &PackageSetting::TypeId);
    f("studioName", &PackageSetting::StudioName);
    f("content", &PackageSetting::Content);
  }
};

/// Whether the character has had its package.
struct StartingPackage {
  static constexpr std::string_view Kind = "StartingPackage";

  int Claimed = 0;

  static void Describe(Fields<StartingPackage>& f) { f("claimed", &StartingPackage::Claimed); }
};

/// The answer's package, as the client reads it.
struct PackageAnswer {
  std::string StudioName;
  int TutorialPackageID = 0;
  Player::Rewards Rewards;

  static void Describe(Fields<PackageAnswer>& f) {
    f("studioName", &PackageAnswer::StudioName);
    f("tutorialPackageID", &PackageAnswer::TutorialPackageID);
    f("rewards", &PackageAnswer::Rewards);
  }
};

void SelectTutorialPackage(Request& request) {
  const auto id = ParseInt(request.Text("tutorialPackageID"));
  Require(id.has_value(), Errors::InvalidData);
  const auto& package = OrRefuse(
      request.GetContent().FindIf<PackageSetting>(
          "BalanceSettings",
          [&](const PackageSetting& setting) { return setting.Type == "TutorialPackage" && setting.TypeId == *id; }),
      "invalid-tutorialPackageID");
  auto& claim = request.GetPlayer().State<StartingPackage>();
  Require(claim.Claimed == 0, "already-claimed");
  claim.Claimed = *id;
  request.Reply("tutorialPackage",
                PackageAnswer{package.StudioName, *id, request.GetPlayer().Grant(package.Content.Rewards)});
}

}  // namespace

CORVANE_SERVER_AREA("tutorial", area) {
  area.Event("SELECT_TUTORIAL_PACKAGE", &SelectTutorialPackage);
}

}  // namespace corvane::server
