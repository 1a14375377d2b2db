/*
 * Loads small scenes written to test files and checks how services reach components, when they
 * start and stop, and who outlives whom. The components and services add words to one shared
 * trace, so tests can compare the order of events as a string. An installer binds the services
 * either for the project, through the scene Main, or for one scene, through Own. Tests that need a
 * container of their own build it on the stack and destroy the objects it serves before it goes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/scene/bindings.h"
#include "engine/scene/probes.h"
#include "engine/scene/scene_manager.h"
#include "support/test_assets.h"
#include "support/test_engine.h"

namespace corvane::test {
namespace {

using namespace engine;

// Ticks are counted and not traced, so that the number of frames a test runs doesn't change the
// trace.
struct Ledger : Object, IInitializable, ITickable, IDisposable {
  void Initialize() override { Trace("initialize"); }
  void Tick() override { ++Ticks; }
  void Dispose() override { Trace("dispose"); }

  int Ticks = 0;
};

// The words tell the order: "uninjected" if Awake came before Construct, "outlived" if the ledger
// was gone before its user.
struct LedgerUser : Component {
  void Construct(Ref<Ledger> ledger) { Used = ledger; }
  void Awake() override { Trace(Used ? "awake" : "uninjected"); }
  void OnDestroy() override { Trace(Used ? "destroy" : "outlived"); }

  Ref<Ledger> Used;
};

// Its Construct hides the base's by name, yet both run: the ledger is there by Awake, or the trace
// would say "uninjected".
struct Ticket : LedgerUser {
  using Factory = corvane::Factory<Ref<Ticket>(Parent, int)>;
  using Pool = ComponentPool<Ticket>;

  void Construct(Factory&) { Trace("construct"); }
  void OnCreate(int number) { Trace(fmt::format("create{}", number)); }
};

struct Stamp : Object {
  Stamp() { Trace("stamp"); }
};

/// Its services are filled before any Construct of its class or of a class that derives from it.
struct Crest : Component {
  // Ticket is bound only through its factory and pool, not on its own, so Absent has to stay empty
  // while the other two are filled.
  void Construct() { Trace(Kept && Mark && !Absent ? "construct" : "unfilled"); }
  void Awake() override { Trace("awake"); }

  Ref<Ledger> Kept;
  Owned<Stamp> Mark;
  Optional<Ticket> Absent;
  using Services = Injected<&Crest::Kept, &Crest::Mark, &Crest::Absent>;
};

struct RankCrest : Crest {
  void Construct(Ref<Ledger> ledger) { Trace(ledger == Kept ? "rank" : "another ledger"); }
};

struct LedgerInstaller : Installer {
  void InstallBindings(Container& container) override {
    container.Bind<Ledger>().As<Ledger, IInitializable, ITickable, IDisposable>();
    container.Bind<Stamp>().AsTransient();
    BindTemplateFactory<Ticket::Factory>(container, "ticket");
    BindTemplatePool<Ticket::Pool>(container, "ticket", this);
  }
};

CORVANE_COMPONENT(LedgerUser);
CORVANE_COMPONENT(Ticket);
CORVANE_COMPONENT(LedgerInstaller);
CORVANE_COMPONENT(Crest);
CORVANE_COMPONENT(RankCrest);

class ContextTest : public testing::Test, public TestAssets, public TestEngine {
 protected:
  // Main lists its user before the project context that serves it, and Faulty fails on a partner
  // that doesn't exist. The last line drops what earlier tests left in the trace.
  ContextTest() {
    Write("templates/ticket.xml", "<Ticket/>");
    Write("scenes/Main.xml", "<Scene index='91'><LedgerUser/><ProjectContext with='LedgerInstaller'/></Scene>");
    Write("scenes/Side.xml", "<Scene><LedgerUser/></Scene>");
    Write("scenes/Own.xml", "<Scene><SceneContext with='LedgerInstaller'/><LedgerUser/></Scene>");
    Write("scenes/Empty.xml", "<Scene/>");
    Write("scenes/Faulty.xml", "<Scene><Object/><Probe partner='nobody'/></Scene>");
    TakeTrace();
  }
};

TEST_F(ContextTest, ScenesLoadInTheNextFrameAndShareTheProjectsServices) {
  const Async<> loading = Scenes().Load(91);
  EXPECT_FALSE(Scenes().Find("Main"));
  Await(loading);
  EXPECT_EQ(TakeTrace(), "awake initialize");
  Await(Scenes().Load("Side", LoadMode::Additive));
  const auto users = Scenes().FindComponents<LedgerUser>();
  ASSERT_EQ(users.size(), 2u);
  EXPECT_EQ(users[0]->Used, users[1]->Used);
  EXPECT_GT(users[0]->Used->Ticks, 0);

  // Not additive, so both scenes go and their users with them, while the project context stays.
  Await(Scenes().Load("Empty"));
  EXPECT_EQ(Scenes().LoadedScenes().size(), 1u);
  EXPECT_FALSE(users[0] || users[1]);
  EXPECT_TRUE(ProjectContext::Current());
}

// "destroy" and not "outlived" shows that the ledger, though disposed first, was still there when
// its user ended.
TEST_F(ContextTest, ASceneDisposesItsServicesFirstAndEndsThemLast) {
  Scenes().LoadNow("Main");
  const Ref<Scene> scene = Scenes().LoadNow("Own", LoadMode::Additive);
  const Ref<Ledger> own = scene->FindComponent<LedgerUser>()->Used;
  EXPECT_NE(own, ProjectContext::Current()->Resolve<Ledger>());
  TakeTrace();
  Await(Scenes().Unload(scene));
  EXPECT_EQ(TakeTrace(), "dispose destroy");
  EXPECT_FALSE(scene || own);
}

// Dispose stops the ticking but keeps the ledger, which Main's user still refers to until Empty
// replaces Main; Release then frees it. Loading Main once more builds a new project context, as
// the second trace shows.
TEST_F(ContextTest, AtARestartServicesAreDisposedEarlyAndOutliveTheScenes) {
  Scenes().LoadNow("Main");
  const Ref<Ledger> ledger = ProjectContext::Current()->Resolve<Ledger>();
  TakeTrace();
  ProjectContext::Dispose();
  Frames(3);
  EXPECT_EQ(ledger->Ticks, 0);
  Scenes().LoadNow("Empty");
  ProjectContext::Release();
  EXPECT_EQ(TakeTrace(), "dispose destroy");
  EXPECT_FALSE(ledger || ProjectContext::Current());
  Scenes().LoadNow("Main");
  EXPECT_EQ(TakeTrace(), "awake initialize");
}

TEST_F(ContextTest, ARowClonedIntoACopyBuiltWithItsOwnContainerTakesItsServicesFromThere) {
  Write("templates/list.xml", "<Object><LedgerUser id='row' active='false'/><Object id='rows'/></Object>");
  Scenes().LoadNow("Main");
  Container own;
  own.Bind<Ledger>();
  const Ref<SceneObject> list = Instantiate("list", {}, {.InjectFrom = own});
  const Ref<LedgerUser> row = list->Find("row")->GetComponent<LedgerUser>();
  ASSERT_EQ(row->Used, own.Resolve<Ledger>());

  const Ref<LedgerUser> copy = Clone(*row, list->Find("rows"));
  EXPECT_EQ(copy->Used, own.Resolve<Ledger>());
  // An object added later to the copy is injected from there as well.
  LedgerUser& extra = SceneObject::Create("extra", copy->Node()).AddComponent<LedgerUser>();
  Inject(extra);
  EXPECT_EQ(extra.Used, own.Resolve<Ledger>());
  // Elsewhere the scene's services stay as they were.
  EXPECT_EQ(Clone(*row)->Used, ProjectContext::Current()->Resolve<Ledger>());
  // Ends the users while the container that made their ledger still lives.
  list->DestroyNow();
}

TEST_F(ContextTest, FactoriesAndPoolsInjectBeforeWaking) {
  Scenes().LoadNow("Main");
  SceneObject& shelf = SceneObject::Create("shelf");
  TakeTrace();
  EXPECT_EQ(ProjectContext::Current()->Resolve<Ticket::Factory>()->Create(shelf, 5)->Node().GetParent(), &shelf);
  EXPECT_EQ(TakeTrace(), "construct create5 awake");

  const Ref<Ticket::Pool> pool = ProjectContext::Current()->Resolve<Ticket::Pool>();
  const Ref<Ticket> ticket = pool->Spawn();
  ticket->Node().SetParent(shelf);
  pool->Despawn(ticket);
  // A despawned ticket is switched off and taken out of the shelf, and the next spawn hands out
  // the same one.
  EXPECT_FALSE(ticket->Node().ActiveSelf() || ticket->Node().IsWithin(shelf));
  EXPECT_EQ(pool->Spawn(), ticket);
}

TEST_F(ContextTest, AFailedLoadLeavesTheOtherScenesAlone) {
  Scenes().LoadNow("Empty");
  EXPECT_THROW(Await(Scenes().Load("Nowhere")), std::runtime_error);
  EXPECT_THROW(Await(Scenes().Load(9999)), std::runtime_error);
  EXPECT_THROW(Await(Scenes().Load("Faulty", LoadMode::Additive)), std::runtime_error);
  EXPECT_EQ(Scenes().LoadedScenes().size(), 1u);
  // Faulty lists a plain object ahead of the probe that fails, and that must not stay behind
  // either.
  EXPECT_TRUE(Scenes().AllRoots().empty());
}

TEST_F(ContextTest, NamedServicesAreFilledOnceBeforeEveryConstruct) {
  Scenes().LoadNow("Main");
  TakeTrace();
  const Ref<Crest> crest = InstantiateText("<Crest/>")->GetComponent<Crest>();
  EXPECT_EQ(TakeTrace(), "stamp construct awake");
  const Ref<RankCrest> rank = InstantiateText("<RankCrest/>")->GetComponent<RankCrest>();
  // One stamp for one object, though two Constructs run: the base's first, then the derived one's.
  EXPECT_EQ(TakeTrace(), "stamp construct rank awake");
  EXPECT_EQ(rank->Kept, ProjectContext::Current()->Resolve<Ledger>());
  EXPECT_NE(rank->Mark.Get(), crest->Mark.Get());

  // One that is made from code, for a binding, has its own filled as well.
  Container own;
  own.Bind<Ledger>();
  own.Bind<Stamp>().AsTransient();
  BindNewComponent<Crest>(own, "made");
  const Ref<Crest> made = own.Resolve<Crest>();
  EXPECT_EQ(made->Kept, own.Resolve<Ledger>());
  EXPECT_EQ(TakeTrace(), "stamp construct awake");
  for (const Ref<Crest>& each : {made, crest, Ref<Crest>(rank)}) each->Node().DestroyNow();
}

}  // namespace

}  // namespace corvane::test
