/*
 * Exercises a dependency container from binding to disposal, with small types whose constructors
 * and Construct methods name what they need. Each test starts from a fresh container, registers
 * its bindings and then resolves, calls, fills or starts. What reached the types is kept in their
 * fields or in one shared journal, so the assertions can compare instances, amounts and the order
 * of steps. The last test goes through factory and pool bindings, whose callbacks receive the same
 * container.
 */
#include "core/container.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/factory.h"
#include "core/optional_record.h"
#include "core/pool.h"
#include "support/test_loop.h"

namespace corvane {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// One list for several services, so that the order between them shows and not just the order
// within each.
struct Journal : Object {
  std::vector<std::string> Lines;
};

struct IStartup {
  virtual ~IStartup() = default;
};

struct IWallet : IStartup {
  virtual int Credits() const = 0;
};

// The amount tells apart wallets that are bound under the same contract.
struct Wallet : Object, IWallet {
  explicit Wallet(int credits) : Amount(credits) {}
  int Credits() const override { return Amount; }
  int Amount;
};

struct Timer : Object {};
struct Settings {
  int Volume = 0;
};

// Writes a line for each step, the constructor's included, so the order of creation is visible
// too. Name and Log are set before the constructor's body runs, which Note relies on: it reads
// both.
struct Service : Object, IInitializable, ITickable, IDisposable {
  Service(std::string name, Journal& journal) : Name(std::move(name)), Log(journal) { Note("made"); }
  void Initialize() override { Note("initialized"); }
  void Tick() override { Note("ticked"); }
  void Dispose() override { Note("disposed"); }
  void Note(std::string_view step) { Log.Lines.push_back(fmt::format("{} {}", Name, step)); }
  std::string Name;
  Journal& Log;
};

struct Shop : Object {
  // Each parameter asks in a different way: by plain reference, by id, optionally, with ownership,
  // shared, as a list of all bindings, or for the container itself. The journal is optional
  // because no test binds one for a Shop.
  Shop(IWallet& wallet, Named<IWallet, "bank"> bank, Optional<Journal> journal, Owned<Timer> timer,
       Shared<Settings> settings, const std::vector<Ref<IWallet>>& all, Container& container)
      : Own(wallet),
        Bank(bank),
        Log(journal),
        Countdown(std::move(timer)),
        Options(settings),
        All(all),
        Source(container) {}
  Ref<IWallet> Own, Bank;
  Ref<Journal> Log;
  Owned<Timer> Countdown;
  Shared<Settings> Options;
  std::vector<Ref<IWallet>> All;
  Ref<Container> Source;
};

struct Mixer : Object {
  void Construct(std::optional<Shared<Settings>> settings) { Options = std::move(settings); }
  std::optional<Shared<Settings>> Options;
};

// Gets its wallet either through Construct or straight into Own, as the tests do both.
struct Card : Object {
  void Construct(Ref<IWallet> wallet) { Own = wallet; }
  Ref<IWallet> Own;
  int Shown = 0;
};

struct Egg;
// Hen and Egg each demand the other in their constructors, so neither can be made first.
struct Hen : Object {
  explicit Hen(Egg&) {}
};
struct Egg : Object {
  explicit Egg(Hen&) {}
};
// Lazy puts off resolving the Hen until it is dereferenced, so a Chick can be made even while its
// Hen cannot.
struct Chick : Object {
  explicit Chick(Lazy<Hen> hen) : Mother(hen) {}
  Lazy<Hen> Mother;
};

class ContainerTest : public testing::Test {
 protected:
  // Declared before the container, so it is made first and still there while the container is
  // destroyed.
  test::TestLoop loop;
  Owned<Container> container = MakeOwned<Container>();
};

TEST_F(ContainerTest, FillsEveryKindOfParameter) {
  container->Bind<Wallet>(5).As<IWallet>();
  // The id keeps this wallet out of plain requests for IWallet, which get the 5, but not out of
  // the list of all wallets.
  container->Bind<Wallet>(900).As<IWallet>().WithId("bank");
  container->Bind<Timer>().AsTransient();
  container->BindValue(Share(Settings{7}));
  container->Bind<Shop>();

  const Ref<Shop> shop = container->Resolve<Shop>();
  EXPECT_EQ(shop->Own->Credits(), 5);
  EXPECT_EQ(shop->Bank->Credits(), 900);
  EXPECT_FALSE(shop->Log);
  EXPECT_EQ(shop->Options->Volume, 7);
  EXPECT_THAT(shop->All, ElementsAre(shop->Own, shop->Bank));
  EXPECT_EQ(shop->Source, container.GetRef());
  EXPECT_NE(shop->Countdown.Get(), container->Get<Owned<Timer>>().Get());
  EXPECT_EQ(shop, container->Resolve<Shop>());
}

TEST_F(ContainerTest, AnOptionalRecordIsTheBoundOneOrNone) {
  Mixer unset;
  // Without bound Settings the parameter arrives as an empty optional, not as an error.
  container->Call(unset, &Mixer::Construct);
  EXPECT_FALSE(unset.Options);

  Container& child = container->CreateSubContainer();
  child.BindValue(Share(Settings{3}));
  Mixer mixer;
  child.Call(mixer, &Mixer::Construct);
  ASSERT_TRUE(mixer.Options);
  EXPECT_EQ((*mixer.Options)->Volume, 3);
}

TEST_F(ContainerTest, TakesServicesThroughTheirStepsInBindingOrder) {
  Journal journal;
  container->BindInstance(journal);
  container->Bind<Service>(std::string("a")).As<IInitializable, ITickable, IDisposable>();
  container->Bind<Service>(std::string("b")).As<IInitializable, IDisposable>().NonLazy();
  // Bound under none of the step contracts and resolved by nobody, so it is not even made.
  container->Bind<Service>(std::string("never"));
  EXPECT_TRUE(container->IsInstalling());

  container->Start();
  container->Tick();
  container->Dispose();
  container->Dispose();
  container->Tick();
  EXPECT_FALSE(container->IsInstalling());
  // The NonLazy b is made first, then a for its contracts. From there the binding order holds, for
  // disposal too. b has no tick, and neither the second Dispose nor the Tick after it adds a line.
  EXPECT_THAT(journal.Lines, ElementsAre("b made", "a made", "a initialized", "b initialized", "a ticked", "a disposed",
                                         "b disposed"));
}

TEST_F(ContainerTest, PrefersTheNearestAndTheConditionalBinding) {
  container->Bind<Wallet>(1).As<IWallet>();
  container->Bind<Wallet>(2).As<IWallet>().WhenInjectedInto<Card>();
  Container& child = container->CreateSubContainer();
  Card card;

  // The call injects into a Card, so the parent's conditional 2 wins over its general 1, even when
  // asked through the child.
  child.Call(card, &Card::Construct);
  EXPECT_EQ(card.Own->Credits(), 2);
  Card filled;
  child.Fill<&Card::Own>(filled);
  EXPECT_EQ(filled.Own->Credits(), 2);
  // A direct resolve injects into no type, so the condition does not match and the 1 is left as
  // the sole candidate.
  EXPECT_EQ(child.Resolve<IWallet>()->Credits(), 1);
  child.Bind<Wallet>(3).As<IWallet>();
  EXPECT_EQ(child.Resolve<IWallet>()->Credits(), 3);
  // Removes the child's own binding of 3. The parent's 1, which it had hidden, shows again.
  child.Unbind<IWallet>();
  EXPECT_EQ(child.Resolve<IWallet>()->Credits(), 1);
}

TEST_F(ContainerTest, NamesWhatIsMissingAmbiguousOrCircular) {
  container->Bind<Hen>();
  container->Bind<Chick>();
  EXPECT_THAT([&] { container->Resolve<Hen>(); }, ThrowsMessage<ContainerError>(HasSubstr("Egg, which")));

  container->Bind<Egg>();
  const Ref<Chick> chick = container->Resolve<Chick>();
  // The Chick was made without trouble. The dereference resolves the Hen, which needs an Egg,
  // which needs the Hen.
  EXPECT_THAT([&] { *chick->Mother; }, ThrowsMessage<ContainerError>(HasSubstr("circular")));

  // Binding the same type twice is accepted. The conflict comes up when it is resolved.
  container->Bind<Chick>();
  EXPECT_THAT([&] { container->Resolve<Chick>(); }, ThrowsMessage<ContainerError>(HasSubstr("several")));
}

TEST_F(ContainerTest, ListsOneInstanceForEachDerivedContract) {
  container->Bind<Timer>();
  container->Bind<Wallet>(1).As<IWallet, IStartup>();
  const Ref<IStartup> wallet = container->Resolve<IStartup>();
  // The one wallet appears twice, once for IWallet, which derives from IStartup, and once for
  // IStartup itself. The Timer has no such contract.
  EXPECT_THAT(container->ResolveContractsOf<IStartup>(), ElementsAre(wallet, wallet));

  // A second service under the same contract is listed too, though resolving that contract alone is ambiguous.
  container->Bind<Wallet>(2).As<IStartup>();
  const auto listed = container->ResolveContractsOf<IStartup>();
  ASSERT_EQ(listed.size(), 3U);
  EXPECT_EQ(listed[1], wallet);
  EXPECT_NE(listed[2], wallet);
}

TEST_F(ContainerTest, ServicesOutliveUnbindingAndEndWithTheContainer) {
  container->Bind<Timer>();
  const Ref<Timer> timer = container->Resolve<Timer>();
  container->UnbindAll();
  // Runs a frame because destroyed objects are freed with the frame; the timer has to survive that
  // as well.
  loop.Frames();
  EXPECT_FALSE(container->TryResolve<Timer>());
  EXPECT_TRUE(timer);

  container.Reset();
  EXPECT_FALSE(timer);
}

TEST_F(ContainerTest, FactoriesMakeAndPoolsReuse) {
  struct CardPool : Pool<Card, int> {
    void Reinitialize(Card& card, int value) override { card.Shown = value; }
  };
  using WalletFactory = Factory<Owned<Wallet>(int)>;
  container->BindFactory<WalletFactory>(
      [](Container& source, int credits) { return source.Instantiate<Wallet>(credits); });
  container->BindPool<CardPool>([](Container& source) { return source.Adopt(MakeOwned<Card>()); }, 2);

  EXPECT_EQ(container->Resolve<WalletFactory>()->Create(4)->Credits(), 4);

  const Ref<CardPool> pool = container->Resolve<CardPool>();
  const Ref<Card> first = pool->Spawn(1);
  pool->Despawn(first);
  // A second return of the same card must not list it twice, or two later spawns could hand out
  // one card.
  pool->Despawn(first);
  EXPECT_EQ(pool->InactiveItems().size(), 2u);
  EXPECT_EQ(pool->Spawn(8), first);
  EXPECT_EQ(first->Shown, 8);

  // Retires a card while it lies in the pool. Spawn still has to give a living one.
  pool->InactiveItems().front()->Retire();
  EXPECT_TRUE(pool->Spawn(9));
}

}  // namespace
}  // namespace corvane
