/*
 * Plays the sync of collections from end to end: files on disk, CollectionService,
 * CloudSyncController and a scripted backend. The fixture ships one default collection, launches
 * the game as often as a test needs on one temporary folder, and lets tests queue the statuses
 * with which the backend answers. Results show in the noted requests, the stock of documents with
 * its version, watcher calls, logs, error codes and crash reports. The folder and the shipped
 * files outlast a launch, while the service and the controller are made anew. A few tests need no
 * launch and use a collection, the shipped data or the encryptor directly.
 */
#include <algorithm>
#include <deque>

#include <gmock/gmock.h>

#include "core/owned.h"
#include "core/signal_bus.h"
#include "core/waits.h"
#include "game/app/analytics/analytics_signals.h"
#include "game/backend/modules/i_cloud_sync_module.h"
#include "game/data/model/sync_type.h"
#include "game/data/sync/cloud_sync_controller.h"
#include "game/data/sync/collection_service.h"
#include "game/devtools/dev_cloud_sync_controller.h"
#include "platform/folders.h"
#include "platform/platform_services.h"
#include "support/log_capture.h"
#include "support/test_assets.h"
#include "support/test_backend.h"
#include "support/test_loop.h"

namespace corvane::test {
namespace {

using namespace data;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Two collections below share this type, so their names alone tell them apart.
struct Fruit : ISyncType {
  int Price = 0;

  static void Describe(Fields<Fruit>& f) {
    // Without the fields of the base the _id would not be filled, and Stock reads it from each
    // fruit.
    f.Base<ISyncType>();
    f("price", &Fruit::Price);
  }
};
using Fruits = Collection<Fruit, "Fruits">;
using Nuts = Collection<Fruit, "Nuts">;

// Doc("apple", 1) gives {"_id":{"$oid":"apple"},"price":1}. The _id must stay the first member,
// because Typed cuts the text at that fixed beginning.
std::string Doc(std::string_view oid, int price) {
  return fmt::format(R"({{"_id":{{"$oid":"{}"}},"price":{}}})", oid, price);
}

/// A status of "Fruits" with these further members.
std::string Status(std::string_view members) {
  return fmt::format(R"({{"metaCollection":"Fruits",{}}})", members);
}

// The flag is written as the JSON word true or false, and the documents may be several texts
// joined by commas.
std::string Adding(int version, std::string_view documents, bool forced = false) {
  return Status(
      fmt::format(R"("currentVersion":{},"forceSync":{},"docs":{{"docsAdded":[{}]}})", version, forced, documents));
}

/// Answers each request a frame later with the next status, or with a time-out when there is none.
class ScriptedSync final : public Object, public backend::IGS_CloudSyncModule {
 public:
  // Notes the request at once and leaves the waiting to Reply. As it is no coroutine itself, it
  // reads the referenced list before anything suspends, so the caller's list need not outlive the
  // call.
  backend::Answer<backend::SyncMetasResponse> SyncMetas(const std::vector<MetaCollectionVersion>& asked) override {
    for (const auto& entry : asked) {
      // A request from version 1 reads "Fruits 1", and a forced one for a collection without data
      // reads "Nuts -1 forced".
      Asked.push_back(
          fmt::format("{} {}{}", entry.CollectionName, entry.LocalVersion, entry.ForceSync ? " forced" : ""));
    }
    return Reply();
  }

  std::vector<std::string> Asked;
  std::deque<std::string> Statuses;

 private:
  // The script is read after the wait, so a status queued before the next frame still answers a
  // request already made. An answer uses up one status and is filed under Fruits, whatever names
  // were asked for.
  backend::Answer<backend::SyncMetasResponse> Reply() {
    co_await NextFrame();
    if (Statuses.empty()) co_return {nullptr, backend::GSError{"timeout"}};
    const std::string text = fmt::format(R"({{"syncLogs":{{"Fruits":{}}}}})", Statuses.front());
    Statuses.pop_front();
    co_return {FromJsonText<Shared<backend::SyncMetasResponse>>(text), {}};
  }
};

/// Keeps what would go to the crash reports.
struct RecordingCrashes final : platform::ICrashSink {
  void EnableCapture(size_t) override {}
  void ReportNonFatal(std::string_view message) override { Reports->emplace_back(message); }
  void SetCustomKey(std::string_view, std::string_view) override {}
  void SetUserId(std::string_view) override {}

  // Shared, because the sink is moved into the platform services while the fixture still has to
  // read what it collects.
  std::shared_ptr<std::vector<std::string>> Reports = std::make_shared<std::vector<std::string>>();
};

class CloudSyncTest : public testing::Test, public Object {
 protected:
  CloudSyncTest() {
    auto crashes = std::make_unique<RecordingCrashes>();
    // Taken before the move, after which the local pointer is null.
    crashReports = crashes->Reports;
    platform->Telemetry.Crashes = std::move(crashes);
    Ship(1, Doc("apple", 1));
    bus.Subscribe<app::ReportAnalyticsClientErrorSignal>(
        {this, [this](const app::ReportAnalyticsClientErrorSignal& report) { reports.push_back(report.Code); }});
  }

  /// The game's own copy, in the form of a cache file, and its version.
  void Ship(int version, std::string_view document) {
    // The default and its entry in versions.dat carry the same version. The test of a faulty
    // default overwrites this first file alone.
    assets.Write("defaults/Fruits.dat",
                 fmt::format(R"({{"$type":"Collection:Fruits","name":"Fruits","currentVersion":{},)"
                             R"("_data":{{"$type":"Documents:Fruits","$values":[{}]}}}})",
                             version, Typed(document)));
    assets.Write("defaults/versions.dat", fmt::format(R"({{"Fruits":{}}})", version));
  }
  /// A document of `Doc` as a file holds it.
  static std::string Typed(std::string_view document) {
    // These eight characters are cut off and replaced by the same beginning with type names, so
    // {"_id":{"$oid":"pear"},"price":5} becomes
    // {"$type":"Document:Fruits","_id":{"$type":"Document:Fruits._id","$oid":"pear"},"price":5}.
    constexpr std::string_view Id = R"({"_id":{)";
    return fmt::format(R"({{"$type":"Document:Fruits","_id":{{"$type":"Document:Fruits._id",{})",
                       document.substr(Id.size()));
  }

  /// Starts the game anew on the same data folder, against a backend that announces this version.
  bool Launch(std::int64_t announced, std::string_view device = "device") {
    return Launch(MetaList{{"Fruits", announced}}, {CollectionKind::Of<Fruits>()}, device);
  }
  // Returns the result of InitializeAsync, which is false when the sync fails. The kinds are the
  // collections that the game holds, and the announced list may name others. Statuses left in the
  // script stay there for this launch.
  bool Launch(MetaList announced, std::vector<CollectionKind> kinds, std::string_view device = "device") {
    const Callback<SignInState()> signIn(this, [announced] { return SignInState{true, false, announced}; });
    store = MakeOwned<CollectionService>(kinds, storage, Encryptor(device), bus);
    sync = MakeOwned<CloudSyncController>(signIn, module, *store, platform);
    // The watcher is added before the store loads, so a notice given during the start would be
    // counted.
    Watch();
    // Asked then covers this launch and what follows it, not the launches before.
    module.Asked.clear();
    store->Initialize();
    return loop.Await(sync->InitializeAsync());
  }

  // Waits for the sync to end, so a test can check requests and stock right after the call.
  void Announce(std::int64_t version) { loop.Await(sync->SyncLogList({{"Fruits", version}})); }
  void Watch() { sync->AddWatcher<Fruits>({this, &CloudSyncTest::OnChanged}); }
  void OnChanged() { ++changes; }

  // Lists the documents in the order in which they are held, as in "apple=1 pear=5 v2". With
  // nothing held the text is just "v-1".
  std::string Stock() const {
    std::string stock;
    for (const auto& fruit : sync->QueryAll<Fruits>()) stock += fmt::format("{}={} ", fruit->_id->Oid, fruit->Price);
    return fmt::format("{}v{}", stock, sync->GetVersion<Fruits>());
  }

  // The order of these members matters. The storage and the platform are built from the folder and
  // the loop, and the controller and the store are destroyed before the module and the bus that
  // they were given.
  LogCapture log;
  TestLoop loop;
  TestAssets assets;
  platform::TemporaryFolder folder;
  PersistentStorage storage{folder.Path()};
  Shared<platform::PlatformServices> platform =
      MakeShared<platform::PlatformServices>(loop.Clock, platform::PlatformOptions{folder.Path() / "platform"});
  // Messages that reached the crash sink, whereas reports holds the codes of the analytics error
  // signals.
  std::shared_ptr<std::vector<std::string>> crashReports;
  SignalBus bus;
  ScriptedSync module;
  Owned<CollectionService> store;
  Owned<CloudSyncController> sync;
  std::vector<std::string> reports;
  int changes = 0;
};

// The shipped and the announced version are both 1, so the first launch asks for nothing. The
// second launch finds pear without a request, which shows that the change was written to the
// cache.
TEST_F(CloudSyncTest, AChangeReachesItsWatcherSurvivesARelaunchAndIsNotAskedForAgain) {
  ASSERT_TRUE(Launch(1));
  EXPECT_THAT(module.Asked, IsEmpty());
  // Launch has already added this watcher. The single change counted below shows that adding it
  // twice does not double the calls.
  Watch();

  module.Statuses = {Adding(2, Doc("pear", 5))};
  Announce(2);
  EXPECT_THAT(module.Asked, ElementsAre("Fruits 1"));
  EXPECT_EQ(changes, 1);

  ASSERT_TRUE(Launch(2));
  EXPECT_EQ(Stock(), "apple=1 pear=5 v2");
  EXPECT_THAT(module.Asked, IsEmpty());
  EXPECT_THAT(log.Texts(LogType::Error), IsEmpty());
}

// The development scenes' controller answers from the same collections, and its watchers hear their changes.
TEST_F(CloudSyncTest, TheDevelopmentControllerAnswersAndWatchesTheHeldCollectionsWithoutAsking) {
  ASSERT_TRUE(Launch(1));
  devtools::DevCloudSyncController dev(*store);
  int heard = 0;
  dev.AddWatcher<Fruits>({this, [&heard] { ++heard; }});
  // The update goes straight to the store, past the backend. The watchers of both controllers hear
  // it, as both controllers work on this one store.
  store->Update(FromJsonText<SyncStatus>(Adding(2, Doc("pear", 5))));
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(changes, 1);
  std::vector<int> prices;
  for (const auto& fruit : dev.QueryAll<Fruits>()) prices.push_back(fruit->Price);
  EXPECT_THAT(prices, ElementsAre(1, 5));
  EXPECT_EQ(dev.GetVersion<Fruits>(), 2);

  // Its answers are copies: a change to one leaves the held document as it was.
  dev.QueryCacheWhere<Fruits>([](const Fruit& fruit) { return fruit.Price == 5; }).front()->Price = 9;
  EXPECT_EQ(dev.QueryCache<Fruits>([](const Fruit& fruit) { return fruit.Price == 5; })->Price, 5);
  // A miss says so, with the name run on, and asks nothing.
  EXPECT_FALSE(dev.QueryCache<Fruits>([](const Fruit& fruit) { return fruit.Price == 9; }));
  EXPECT_THAT(log.Texts(LogType::Log), testing::Contains("Couldn't findFruits"));
  EXPECT_THAT(module.Asked, IsEmpty());
}

// Fruits has its shipped version 1, while Nuts has no default and so stands at -1 and is forced.
// Products and Plums follow in the order announced, and the blank name is left out. The script is
// empty, so the launch times out, which brings no second request.
TEST_F(CloudSyncTest, TheHeldCollectionsAreAskedForInTheirOrderThenTheNamesThatNothingHolds) {
  Launch(MetaList{{"Products", 3}, {"Nuts", 2}, {"Plums", 1}, {"Fruits", 2}, {" ", 1}},
         {CollectionKind::Of<Fruits>(), CollectionKind::Of<Nuts>()});
  EXPECT_THAT(module.Asked, ElementsAre("Fruits 1", "Nuts -1 forced", "Products -1 forced", "Plums -1 forced"));
}

// An unforced status must have a version above the held one, while a forced one may also go back.
// A single unreadable document makes the whole status fail, and a status without a version empties
// the collection.
TEST_F(CloudSyncTest, StatusesFollowTheVersionRule) {
  // Version 1 is not newer, so stale is ignored. Version 3 sends pear twice and the later price 4
  // wins, while apple keeps its place in front. Version 4 deletes after it updates, so fig comes
  // and goes within one status, and kiwi is added although it was sent as an update. The bad price
  // costs plum its place too, and a document without an id is refused. The forced version 2 leaves
  // only lime.
  const std::pair<std::string, const char*> steps[] = {
      {Adding(1, Doc("stale", 0)), "apple=1 v1"},
      {Adding(3, Doc("pear", 2) + "," + Doc("apple", 3) + "," + Doc("pear", 4)), "apple=3 pear=4 v3"},
      {Status(fmt::format(R"("currentVersion":4,"docs":{{"docsUpdated":[{},{}],"docsDeleted":["apple","fig"]}})",
                          Doc("fig", 1), Doc("kiwi", 6))),
       "pear=4 kiwi=6 v4"},
      {Adding(5, Doc("plum", 1) + R"(,{"_id":{"$oid":"bad"},"price":[]})", true), "pear=4 kiwi=6 v4"},
      {Adding(5, R"({"price":1})"), "pear=4 kiwi=6 v4"},
      {Adding(2, Doc("lime", 7), true), "lime=7 v2"},
      {Status(R"("docs":{})"), "v-1"},
  };
  ASSERT_TRUE(Launch(1));
  const auto clears = [&] {
    return std::ranges::count(log.Texts(LogType::Log), "SyncedCollection: Update force sync clear");
  };
  // The launch may log clears of its own, so only those after it are compared.
  const auto clearsAtStart = clears();
  for (const auto& [status, stock] : steps) {
    store->Update(FromJsonText<SyncStatus>(status));
    EXPECT_EQ(Stock(), stock) << status;
  }
  // Version 3, version 4, the forced version 2 and the emptying status tell the watcher once each;
  // the three without effect do not.
  EXPECT_EQ(changes, 4);
  // The forced status with the bad price logs its clear as well, although the stock is kept.
  EXPECT_EQ(clears() - clearsAtStart, 2) << "once for each forced status";
}

// Several of the damaged texts claim version 2, which is also the announced one, so believing them
// would make a request needless. Asking from version 1 shows that the shipped default took their
// place.
TEST_F(CloudSyncTest, ADamagedCacheFallsBackToTheShippedDefaultAndIsSyncedAgain) {
  // In turn: an empty file, a text cut short, a number for a document, no documents, the name of
  // another collection, the type of another collection, a plain list in a typed file, and a second
  // value after the end.
  for (const char* damage :
       {"", R"({"_data":[{"_id")", R"({"_data":[7],"currentVersion":2})", R"({"currentVersion":2})",
        R"({"_data":[],"currentVersion":2,"name":"Nuts"})",
        R"({"$type":"Collection:Nuts","currentVersion":2,"_data":{"$type":"Documents:Fruits","$values":[]}})",
        R"({"$type":"Collection:Fruits","currentVersion":2,"_data":[]})",
        R"({"$type":"Collection:Fruits","currentVersion":2,"_data":{"$type":"Documents:Fruits","$values":[]}} 1)"}) {
    SCOPED_TRACE(damage);
    storage.Write("cache_Fruits.dat", damage);
    // Codes would pile up over the rounds, and the check below expects the two of this round
    // alone.
    reports.clear();
    module.Statuses = {Adding(2, Doc("pear", 5))};
    ASSERT_TRUE(Launch(2));
    EXPECT_THAT(module.Asked, ElementsAre("Fruits 1"));
    EXPECT_EQ(Stock(), "apple=1 pear=5 v2");
    EXPECT_THAT(reports, ElementsAre("Fruits", "LFPA CSCDSF"));
  }
  EXPECT_EQ(changes, 0) << "the start tells no watcher";
  EXPECT_THAT(log.Texts(LogType::Error),
              testing::Contains("CollectionService: deleting " + storage.PathOf("cache_Fruits.dat").string()));
}

// The names list is encrypted with a device's key, so one from another device cannot be read. That
// gives a single report, and the launch goes on with the shipped default.
TEST_F(CloudSyncTest, TheNamesOfAnotherDeviceCostNothing) {
  storage.Write("cache_collections.dat", Encryptor("another").EncryptString(R"(["Fruits"])"));
  ASSERT_TRUE(Launch(1));
  EXPECT_THAT(reports, ElementsAre("LSCN"));
  EXPECT_EQ(Stock(), "apple=1 v1");
}

// A cache at version 5 outranks a default at 4, and a default at 6 outranks the cache. No status
// is queued for the later launches, so they would fail if they had to ask.
TEST_F(CloudSyncTest, AShippedDefaultReplacesOnlyAnOlderCache) {
  module.Statuses = {Adding(5, Doc("pear", 5), true)};
  ASSERT_TRUE(Launch(5));
  Ship(4, Doc("old", 1));
  ASSERT_TRUE(Launch(5));
  EXPECT_EQ(Stock(), "pear=5 v5");

  Ship(6, Doc("new", 1));
  ASSERT_TRUE(Launch(6));
  EXPECT_EQ(Stock(), "new=1 v6");
}

// Without a readable default or a cache the collection stands at -1 and is asked for by force.
// Unlike a damaged cache, the shipped file is not deleted.
TEST_F(CloudSyncTest, AFaultyShippedDefaultIsReportedAndLeftAlone) {
  assets.Write("defaults/Fruits.dat", "{");
  module.Statuses = {Adding(1, Doc("pear", 5), true)};
  ASSERT_TRUE(Launch(1));
  EXPECT_THAT(module.Asked, ElementsAre("Fruits -1 forced"));
  EXPECT_THAT(reports, testing::Contains("LFSA"));
  EXPECT_EQ(engine::Resources::Read("defaults/Fruits.dat"), "{");
}

// The earlier form has no type names and keeps _data as a plain list. The first launch already
// writes it anew in the typed form, which the second launch then reads.
TEST_F(CloudSyncTest, ACacheFileOfEarlierBuildsIsReadOnceAndWrittenAnew) {
  storage.Write("cache_Fruits.dat",
                fmt::format(R"({{"_data":[{}],"currentVersion":5,"name":"Fruits"}})", Doc("pear", 5)));
  ASSERT_TRUE(Launch(5));
  EXPECT_EQ(Stock(), "pear=5 v5");
  EXPECT_EQ(*storage.Read("cache_Fruits.dat"),
            fmt::format(R"({{"$type":"Collection:Fruits","name":"Fruits","currentVersion":5,)"
                        R"("_data":{{"$type":"Documents:Fruits","$values":[{}]}}}})",
                        Typed(Doc("pear", 5))));
  ASSERT_TRUE(Launch(5));
  EXPECT_EQ(Stock(), "pear=5 v5");
  EXPECT_THAT(reports, IsEmpty());
}

// Type names follow the path to a value: "Document:Fruits.crates" for the list and
// "Document:Fruits.crates[]" for its elements. A list is wrapped into an object so that it can
// carry a type. The crates are kept although Fruit has no such field, while a null member is
// dropped.
TEST_F(CloudSyncTest, EveryObjectAndListOfADocumentIsKeptWithItsTypeNameAndReadBack) {
  ASSERT_TRUE(Launch(1));
  module.Statuses = {Status(R"("currentVersion":2,"docs":{"docsAdded":[)"
                            R"({"_id":{"$oid":"pear"},"price":5,"crates":[{"size":2}],"note":null}]})")};
  Announce(2);
  const std::string file = *storage.Read("cache_Fruits.dat");
  EXPECT_THAT(file, HasSubstr(R"({"$type":"Document:Fruits","_id":{"$type":"Document:Fruits._id","$oid":"pear"},)"
                              R"("price":5,"crates":{"$type":"Document:Fruits.crates","$values":)"
                              R"([{"$type":"Document:Fruits.crates[]","size":2}]}})"));
  EXPECT_THAT(file, Not(HasSubstr("note")));

  ASSERT_TRUE(Launch(2));
  EXPECT_EQ(Stock(), "apple=1 pear=5 v2");
  // The documents of the last build's files named only themselves.
  storage.Write(
      "cache_Fruits.dat",
      R"({"$type":"Collection:Fruits","name":"Fruits","currentVersion":3,"_data":{"$type":"Documents:Fruits",)"
      R"("$values":[{"$type":"Document:Fruits","_id":{"$oid":"plum"},"price":7}]}})");
  ASSERT_TRUE(Launch(3));
  EXPECT_EQ(Stock(), "plum=7 v3");
  EXPECT_THAT(reports, IsEmpty());
}

// Nuts is in the saved list but not among the kinds launched here, so it is dropped in memory with
// one logged error. Loading alone does not rewrite the file.
TEST_F(CloudSyncTest, TheNamesListKeepsWhatWasSavedAndDropsWhatIsNotHeld) {
  storage.Write("cache_collections.dat", Encryptor("device").EncryptString(R"(["Nuts","Fruits"])"));
  ASSERT_TRUE(Launch(1));
  EXPECT_THAT(store->CachedCollections(), ElementsAre("Fruits"));
  EXPECT_THAT(log.Texts(LogType::Error),
              ElementsAre("CollectionService: Removing collection that doesn't exist in app CS installer."));
  EXPECT_EQ(Encryptor("device").DecryptString(*storage.Read("cache_collections.dat")), R"(["Nuts","Fruits"])")
      << "until the list is next written";

  // Once written, the list names its type, as every file of the store does, and reads back.
  store->Delete("Fruits");
  EXPECT_EQ(Encryptor("device").DecryptString(*storage.Read("cache_collections.dat")),
            R"({"$type":"Names","$values":[]})");
  // The deleted collection is back after a launch, because its default still ships.
  ASSERT_TRUE(Launch(1));
  EXPECT_THAT(store->CachedCollections(), ElementsAre("Fruits"));
  EXPECT_THAT(reports, IsEmpty());
}

TEST_F(CloudSyncTest, ACollectionThatDiffersIsLoadedFromItsFileBeforeItIsAskedFor) {
  ASSERT_TRUE(Launch(1));
  const std::string older = *storage.Read("cache_Fruits.dat");
  module.Statuses = {Adding(2, Doc("pear", 5)), Adding(3, Doc("pear", 5) + "," + Doc("fig", 6))};
  Announce(2);
  // As after a write that failed: the file is a version behind what is held.
  storage.Write("cache_Fruits.dat", older);
  Announce(3);
  // The request was made before the file was taken, and keeps the version held then.
  EXPECT_THAT(module.Asked, ElementsAre("Fruits 1", "Fruits 2"));
  // The file taken in before this status holds apple alone. Pear is there because the status sends
  // it again together with fig.
  EXPECT_EQ(Stock(), "apple=1 pear=5 fig=6 v3");
}

// A status with errors is not applied. The second request drops the held version, asking from -1
// by force, and a second failure ends the sync with a crash report.
TEST_F(CloudSyncTest, AFailedStatusIsSkippedAndAskedForOnceMoreForced) {
  const std::string failed = Status(R"("currentVersion":2,"errorLogs":{"errors":["busy"]})");
  module.Statuses = {failed, failed};
  EXPECT_FALSE(Launch(2));
  EXPECT_THAT(module.Asked, ElementsAre("Fruits 1", "Fruits -1 forced"));
  EXPECT_THAT(log.Texts(LogType::Log), testing::Contains("CloudSyncController: force retry"));
  EXPECT_FALSE(sync->IsInitializing());
  EXPECT_THAT(*crashReports, ElementsAre("CloudSync Collections Failed Force Sync :Fruits"));
  EXPECT_FALSE(Launch(2)) << "after a time-out";

  ASSERT_TRUE(Launch(1));
  // The forced answer replaces the stock, so apple, which it does not contain, is gone.
  module.Statuses = {failed, Adding(2, Doc("pear", 5), true)};
  Announce(2);
  EXPECT_THAT(module.Asked, ElementsAre("Fruits 1", "Fruits -1 forced"));
  EXPECT_EQ(Stock(), "pear=5 v2");
}

// Both queries miss, as apple costs just 1, but the second finds a request under way and adds
// none. The answer comes only after some frames, so the first results stay empty.
TEST_F(CloudSyncTest, QueriesThatMissAskTheBackendOnce) {
  ASSERT_TRUE(Launch(1));
  const auto isDear = [](const Fruit& fruit) { return fruit.Price > 1; };
  module.Statuses = {Adding(2, Doc("pear", 5))};
  EXPECT_FALSE(sync->QueryCache<Fruits>(isDear));
  EXPECT_THAT(sync->QueryCacheWhere<Fruits>(isDear), IsEmpty());
  loop.Frames(3);
  EXPECT_EQ(sync->QueryCache<Fruits>(isDear)->Price, 5);
  EXPECT_THAT(module.Asked, ElementsAre("Fruits 1"));
}

// Shares the retry with a failed launch, but here the second failure is only logged and the held
// stock stays in use.
TEST_F(CloudSyncTest, AMissWhoseStatusFailsIsAskedForOnceMoreForcedWithoutACrashReport) {
  ASSERT_TRUE(Launch(1));
  const std::string failed = Status(R"("currentVersion":2,"errorLogs":{"errors":["busy"]})");
  module.Statuses = {failed, failed};
  EXPECT_FALSE(sync->QueryCache<Fruits>([](const Fruit& fruit) { return fruit.Price > 1; }));
  // Enough frames for both answers, the first and the one to the forced retry.
  loop.Frames(6);
  EXPECT_THAT(module.Asked, ElementsAre("Fruits 1", "Fruits -1 forced"));
  EXPECT_THAT(log.Texts(LogType::Error),
              testing::Contains("CloudSyncController: OnSyncReceived: Fruits had 1 errors: busy "));
  EXPECT_THAT(log.Texts(LogType::Log), testing::Contains("CloudSyncController: Not forcing so skip"));
  EXPECT_THAT(*crashReports, IsEmpty());
  EXPECT_EQ(Stock(), "apple=1 v1");
}

TEST(SyncedCollectionTest, ComparesDocumentsByIdAndTextInAnyCase) {
  // Builds a collection from nothing by one forced status, so its content is just the given
  // documents.
  const auto with = [](std::string documents) {
    SyncedCollection collection(CollectionKind::Of<Fruits>());
    collection.Update(FromJsonText<SyncStatus>(Adding(1, documents, true)));
    return collection;
  };
  const SyncedCollection empty(CollectionKind::Of<Fruits>());
  EXPECT_TRUE(empty.Compare(SyncedCollection(CollectionKind::Of<Fruits>())));
  EXPECT_TRUE(with(Doc("apple", 1) + "," + Doc("pear", 2))
                  .Compare(with(Doc("pear", 2) + R"(,{"_id":{"$oid":"apple"},"PRICE":1})")))
      << "in any order, and the texts in any case";
  EXPECT_FALSE(with(Doc("apple", 1)).Compare(with(Doc("APPLE", 1)))) << "but the ids exactly";
  EXPECT_FALSE(with(Doc("apple", 1)).Compare(with(Doc("apple", 2))));
  EXPECT_FALSE(with(Doc("apple", 1)).Compare(with(Doc("apple", 1) + "," + Doc("pear", 2))));
  EXPECT_FALSE(with(Doc("apple", 1)).Compare(empty));
}

// The stored names are rewritten as an empty list, not removed, while the collection's own file is
// deleted.
TEST_F(CloudSyncTest, AResetLeavesNoCollection) {
  ASSERT_TRUE(Launch(1));
  store->ResetCache();
  EXPECT_FALSE(sync->IsInitialized());
  EXPECT_EQ(Stock(), "v-1");
  EXPECT_FALSE(storage.Exists("cache_Fruits.dat"));
  EXPECT_EQ(Encryptor("device").DecryptString(*storage.Read("cache_collections.dat")),
            R"({"$type":"Names","$values":[]})");
}

// Loads the registered collections from the shipped files, without the fixture's own assets.
TEST(ShippedCollectionsTest, AreTheOnesThatTheBackendAnnouncesAndAllReadable) {
  const LogCapture log;
  TestBackend backend;
  SignalBus bus;
  CollectionService store(RegisteredCollections(), PersistentStorage(backend.Folder.Path()), Encryptor("device"), bus);
  store.Initialize();
  EXPECT_THAT(log.Texts(LogType::Error), IsEmpty());

  // Maps make the comparison independent of order. A name missing on either side or a differing
  // version fails it.
  std::map<std::string, std::int64_t> held;
  for (const auto& entry : store.GetVersions()) held[entry.CollectionName] = entry.LocalVersion;
  EXPECT_EQ(held, FromJson<decltype(held)>(backend.NewDevice().SignIn().at("metaList")));
}

// The fixed text guards files that are already stored: a change of key derivation, cipher or
// encoding would leave them unreadable, even if a round trip still worked.
TEST(EncryptorTest, KeepsItsFormat) {
  // Made with another implementation of the key derivation and the cipher.
  EXPECT_EQ(Encryptor("device").EncryptString("Grüße"), "+cLXfM+gQgWr997n7tg8cA==");
  EXPECT_EQ(Encryptor("device").DecryptString("+cLXfM+gQgWr997n7tg8cA=="), "Grüße");
  EXPECT_THROW(Encryptor("device").DecryptString("not Base64"), std::runtime_error);
}

}  // namespace
}  // namespace corvane::test
