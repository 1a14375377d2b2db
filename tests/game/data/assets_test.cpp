/*
 * Checks how game pictures are found, downloaded, cached and put on screen, and how the web
 * clock's reply is read. The tests drive the real services through a test engine, whose Await runs
 * a task to its result. The asset tests share one database and service per test and judge both the
 * returned sprite and the captured log. The download tests share a loopback server, a temporary
 * folder and the storage over it, so a picture's source shows in the server's request count and
 * the files left behind.
 */
#include <gmock/gmock.h>

#include "core/enum_names.h"
#include "engine/render/bitmap.h"
#include "engine/ui/image.h"
#include "engine/ui/theme_shapes.h"
#include "game/data/assets/database_controller.h"
#include "game/data/assets/download_controller.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/internet_time.h"
#include "platform/crypto.h"
#include "platform/folders.h"
#include "support/log_capture.h"
#include "support/loopback_http_server.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace data;
using engine::Sprite;
using testing::IsEmpty;
using testing::SizeIs;

class UiAssetsTest : public testing::Test, public TestEngine {
 protected:
  // Members are built in this order: the log comes first so it can catch what loading the tables
  // reports, and the database precedes the service that is constructed from it.
  LogCapture log;
  DatabaseController database{LocalDatabase::Load()};
  UiAssetService assets{database, {}};
};

TEST_F(UiAssetsTest, NamesSpritesAfterTheItem) {
  const items::GSItem guard{.ItemID = 53,
                            .CategoryID = 2,
                            .IconID = "guard_sentinel_full",
                            .ModelID = "guard_sentinel",
                            .NameID = "sentinel"};
  EXPECT_EQ(Await(assets.GetItemIcon(guard)).Name, "guard_sentinel_full");
  EXPECT_EQ(Await(assets.GetGuardInitiativeIcon(items::ItemData::Create(guard))).Name, "guard_sentinel_initiative");
  EXPECT_TRUE(Await(assets.GetGuardPortrait(guard)));
  // The guard has a guard portrait but no pilot one. That, the id "-1" and an empty item are
  // ordinary "no picture" cases: they give an empty sprite and, as the last check shows, no error.
  EXPECT_FALSE(Await(assets.GetPilotPortrait(guard)));
  EXPECT_FALSE(Await(assets.GetItemIcon("-1")));
  EXPECT_FALSE(Await(assets.GetItemIcon(items::ItemData())));
  EXPECT_THAT(log.Texts(LogType::Error), IsEmpty());
}

TEST_F(UiAssetsTest, AMissingSpriteIsLoggedOnceAndAnswersNothing) {
  EXPECT_FALSE(Await(assets.GetItemIcon("no_such_icon")));
  // The repeated request still gives nothing but adds no second error. The log is checked before
  // the shop lookup, so that call's own messages do not count here.
  EXPECT_FALSE(Await(assets.GetItemIcon("no_such_icon")));
  EXPECT_THAT(log.Texts(LogType::Error), testing::ElementsAre(testing::HasSubstr("no_such_icon")));
  EXPECT_FALSE(Await(assets.GetShopSprite("no_such_icon")));
}

TEST_F(UiAssetsTest, EveryFixedIconExists) {
  // A separately loaded copy of the tables supplies the ids, so a row added to the data is covered
  // without changing the test.
  const LocalDatabase tables = LocalDatabase::Load();
  for (const auto& stat : tables.GetCollection<StatImageMeta>()) EXPECT_TRUE(Await(assets.GetStat(stat.Id))) << stat.Id;
  for (const auto& tag : tables.GetCollection<QuestTagImageMeta>())
    EXPECT_TRUE(Await(assets.GetQuestTagIcon(tag.Id))) << tag.Id;
  for (const auto& category : EnumEntries<items::ItemCategory>()) {
    EXPECT_TRUE(Await(assets.GetCategoryIcon(static_cast<items::ItemCategory>(category.Value)))) << category.Name;
  }
  using enum items::Currencies;
  for (const auto currency : {Sparks, Credits, Timer, XP}) EXPECT_TRUE(Await(assets.GetCurrency(currency)));
  // These currencies have no icon. Asking for one gives an empty sprite and must not log an error.
  for (const auto currency : {Upgradepoints, PrestigePoints, Ticket, ALL}) {
    EXPECT_FALSE(Await(assets.GetCurrency(currency))) << EnumName(currency);
  }
  // The icon number is 20 minus the rank, held within 0 to 20: 3 gives 17, 15 gives 05, -3 stops
  // at 20 and 500 at 00. The last rank is cut to 32 bits first, so 2^32 + 1 counts as 1 and gives
  // 19; clamping the full value would give 00.
  for (const auto& [rank, name] : {std::pair<std::int64_t, const char*>(-3, "icon_rank_20"),
                                   {3, "icon_rank_17"},
                                   {15, "icon_rank_05"},
                                   {500, "icon_rank_00"},
                                   {(std::int64_t{1} << 32) + 1, "icon_rank_19"}}) {
    EXPECT_EQ(Await(assets.GetRank(rank)).Name, name) << rank;
  }
  EXPECT_THAT(log.Texts(LogType::Error), IsEmpty());
}

TEST_F(UiAssetsTest, AnIconCollectionHoldsEachIdOnceFromTheLastToTheFirst) {
  // The repeated "item_a" keeps its first position. The distinct ids are therefore item_a,
  // guard_sentinel_full, -1, and the result lists them backwards. An id without a picture keeps
  // its place with an empty sprite.
  const auto icons = Await(assets.GetItemIconsCollection({"item_a", "guard_sentinel_full", "item_a", "-1"}));
  std::vector<std::string> ids;
  for (const auto& [id, icon] : icons) ids.push_back(id);
  EXPECT_THAT(ids, testing::ElementsAre("-1", "guard_sentinel_full", "item_a"));
  EXPECT_FALSE(icons[0].second);
  EXPECT_EQ(icons[1].second.Name, "guard_sentinel_full");
}

TEST_F(UiAssetsTest, AShopSpriteThatTheSheetLacksFallsBackWithBothWarnings) {
  EXPECT_FALSE(Await(assets.GetShopSprite("")));
  EXPECT_THAT(log.Texts(LogType::Error), testing::ElementsAre("Null or empty spriteName!"));
  EXPECT_TRUE(Await(assets.GetShopSprite("icon_btn_xp")));
  EXPECT_THAT(log.Texts(LogType::Warning),
              testing::ElementsAre("Sprite icon_btn_xp not found in shop sheet and caused exception",
                                   "Shop sprite icon_btn_xp not found in ShopSheet => fallbacking to Interface sheet"));
}

TEST(UiAssetsDatabaseTest, ACategoryMissingFromTheDatabaseFailsEveryRequestAndKeepsNoTable) {
  TestEngine engine;
  LocalDatabase tables = LocalDatabase::Load();
  auto& categories = std::get<std::vector<ItemCategoryImageMeta>>(tables.Tables);
  // The row must go before the controller is built from these tables. Erasing at index 7 needs at
  // least eight rows.
  categories.erase(categories.begin() + 7);
  DatabaseController database{tables};
  UiAssetService assets{database, {}};
  EXPECT_THROW(engine.Await(assets.GetCategoryIcon(items::ItemCategory::Weapon)), std::runtime_error);
  // The second request must throw as well: a partly filled table left behind by the first failure
  // could otherwise answer it.
  EXPECT_THROW(engine.Await(assets.GetCategoryIcon(items::ItemCategory::Weapon)), std::runtime_error);
}

TEST_F(UiAssetsTest, StarsChooseTheQuality) {
  using enum items::ItemQuality;
  // Ratings beyond the scale take the nearest end, so 9 gives Legendary and -2 gives Neutral. No
  // item at all gives Poor, which differs from the result for a rating below the scale.
  EXPECT_EQ(assets.GetQualityAssetsOfRating(9)->Quality, Legendary);
  EXPECT_EQ(assets.GetQualityAssetsOfRating(-2)->Quality, Neutral);
  EXPECT_EQ(assets.GetQualityAssets(items::GSItem{.StarRating = 5})->Quality, Rare);
  EXPECT_EQ(assets.GetQualityAssets(std::nullopt)->Quality, Poor);
}

TEST_F(UiAssetsTest, TheLatestLoadForAnImageWins) {
  const auto image = Build(R"(<Image sprite="box"/>)").GetComponent<engine::Image>();
  const Completion<Sprite> first;
  const Completion<Sprite> second;
  const Completion<Sprite> late;
  ShowSprite(image, first.Task());
  // The markup gave the image "box"; starting a load clears it, so no old picture shows while the
  // task is pending.
  EXPECT_FALSE(image->GetSprite());
  ShowSprite(image, second.Task());
  // The tasks finish in the opposite order to their requests. The older one resolves last and must
  // not replace "disc".
  second.Resolve(engine::ThemeShape("disc"));
  first.Resolve(engine::ThemeShape("star"));
  EXPECT_EQ(image->GetSprite(), engine::ThemeShape("disc"));

  ShowSprite(image, late.Task());
  // The image is destroyed while its load is pending. Resolving afterwards must find the target
  // gone and raise no exception.
  image->Node().DestroyNow();
  Frames();
  late.Resolve(engine::ThemeShape("star"));
  EXPECT_THAT(log.Texts(LogType::Exception), IsEmpty());
}

class DownloadTest : public testing::Test, public TestEngine {
 protected:
  /// As after a relaunch.
  Sprite FetchAnew(const std::string& address) {
    // A new controller for each call holds nothing in memory, so only the shared storage can spare
    // a request.
    DownloadController downloads(storage);
    return Await(downloads.GetImage(address));
  }

  LogCapture log;
  LoopbackHttpServer server;
  platform::TemporaryFolder folder;
  PersistentStorage storage{folder.Path()};
};

TEST_F(DownloadTest, APictureIsKeptForFifteenDays) {
  const auto png = engine::Bitmap(3, 2).EncodePng();
  server.Answer("/a.png", {.Body = {png.begin(), png.end()}});
  EXPECT_EQ(FetchAnew(server.Url("/a.png")).Size(), glm::vec2(3, 2));
  Clock.Advance(std::chrono::days(14));
  EXPECT_TRUE(FetchAnew(server.Url("/a.png")));
  EXPECT_THAT(server.Requests(), SizeIs(1));

  // The picture is now 14 + 2 = 16 days old, past the limit, so a second request is made. The
  // renewed payload replaces the old one instead of adding a file.
  Clock.Advance(std::chrono::days(2));
  EXPECT_TRUE(FetchAnew(server.Url("/a.png")));
  EXPECT_THAT(server.Requests(), SizeIs(2));
  EXPECT_EQ(std::ranges::distance(std::filesystem::directory_iterator(folder.Path())), 2)
      << "the index and one payload";
}

TEST_F(DownloadTest, ADownloadIsReadBackFromTheDeviceThenHeldInMemory) {
  const auto png = engine::Bitmap(3, 2).EncodePng();
  server.Answer("/a.png", {.Body = {png.begin(), png.end()}});
  DownloadController downloads(storage);
  EXPECT_TRUE(Await(downloads.GetImage(server.Url("/a.png"))));
  EXPECT_TRUE(Await(downloads.GetImage(server.Url("/a.png"))));
  EXPECT_THAT(server.Requests(), SizeIs(1));
  // With every payload deleted and only the index left, the next answer can come neither from disk
  // nor, as the count stays at 1, from the server.
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    if (entry.path().filename() != "temp.dat") std::filesystem::remove(entry.path());
  }
  EXPECT_TRUE(Await(downloads.GetImage(server.Url("/a.png"))));
  EXPECT_THAT(server.Requests(), SizeIs(1));
}

TEST_F(DownloadTest, APictureIsKeptAsPngWhateverFormItCameIn) {
  const auto png = engine::Bitmap(3, 2).EncodePng();
  std::string served(png.begin(), png.end());
  // The extra bytes do not stop decoding, but they would survive if the reply were stored as
  // received. Their absence from the payload shows that the decoded picture is encoded again
  // before being stored as Base64.
  served += "and some bytes after its end";
  server.Answer("/a.png", {.Body = served});
  EXPECT_TRUE(FetchAnew(server.Url("/a.png")));
  std::vector<std::string> payloads;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    const std::string name = entry.path().filename().string();
    if (name != "temp.dat") payloads.push_back(platform::FromBase64(*storage.Read(name)).value());
  }
  EXPECT_THAT(payloads, testing::ElementsAre(std::string(png.begin(), png.end())));
}

TEST_F(DownloadTest, AnEntryThatExpiresDuringARunIsDownloadedAgainAndKept) {
  const auto png = engine::Bitmap(3, 2).EncodePng();
  server.Answer("/a.png", {.Body = {png.begin(), png.end()}});
  DownloadController downloads(storage);
  EXPECT_TRUE(Await(downloads.GetImage(server.Url("/a.png"))));
  const std::string index = *storage.Read("temp.dat");
  Clock.Advance(std::chrono::days(16));
  EXPECT_TRUE(Await(downloads.GetImage(server.Url("/a.png"))));
  EXPECT_TRUE(Await(downloads.GetImage(server.Url("/a.png"))));
  // One request comes from the first load and one from each of the two calls after expiry.
  EXPECT_THAT(server.Requests(), SizeIs(3));
  EXPECT_EQ(*storage.Read("temp.dat"), index) << "the old entry stays while its file is there";
}

TEST_F(DownloadTest, FailuresAndOtherSchemesGiveNothing) {
  server.Answer("/text", {.Body = "no picture"});
  // The index is cut off mid-JSON, so the first controller must also start up despite unreadable
  // data.
  storage.Write("temp.dat", "[{");
  for (const auto& address : {server.Url("/text"), server.Url("/missing"), std::string("file:///etc/hostname")}) {
    EXPECT_FALSE(FetchAnew(address)) << address;
  }
  EXPECT_THAT(log.Texts(LogType::Error), SizeIs(3));
}

TEST_F(DownloadTest, TheIndexCannotLeadToOtherFiles) {
  storage.Write("logins", "mine");
  // Creates the temp_x folder, so that the second index path, which begins like a temp name but
  // climbs back out, really resolves to "logins".
  storage.Write("temp_x/inner", "");
  storage.Write("temp.dat", R"([{"localAddress":"logins"},{"localAddress":"temp_x/../logins"}])");
  // Construction alone is under test: the controller processes the index there, and no picture is
  // requested.
  const DownloadController downloads(storage);
  EXPECT_TRUE(storage.Exists("logins"));
}

TEST_F(DownloadTest, TheWebClockGivesItsTimeOrNothing) {
  // Replaces the server's reply and then asks for the time. Only the base address is passed, as
  // CheckCurrent adds the path itself.
  const auto ask = [&](LoopbackHttpServer::Reply reply) {
    server.Answer("/api/json/utc/now", std::move(reply));
    return Await(InternetTime::CheckCurrent(server.Url()));
  };
  const auto time =
      ask({.Body = R"({"$id":"1","currentDateTime":"1970-01-02T00:00Z","utcOffset":"00:00:00",)"
                   R"("isDayLightSavingsTime":false,"dayOfTheWeek":"Friday","timeZoneName":"UTC",)"
                   R"("currentFileTime":116445600000000000,"ordinalDate":"1970-2","serviceResponse":null})"});
  // One day after the Unix epoch is 24 * 60 * 60 * 1000 = 86,400,000 ms. The time text has no
  // seconds and must still parse. value() throws on an empty result, which ends the test before
  // the dereferences below.
  EXPECT_EQ(time.value().CurrentDateTime, FromUnixMilliseconds(86'400'000));
  EXPECT_EQ(time->DayOfTheWeek, "Friday");
  EXPECT_EQ(time->IsDayLightSavingsTime, false);
  EXPECT_FALSE(ask({.Status = 500}));
  EXPECT_FALSE(ask({.Body = "<html>"}));
  EXPECT_FALSE(Await(InternetTime::CheckCurrent("")));
}

}  // namespace
}  // namespace corvane::test
