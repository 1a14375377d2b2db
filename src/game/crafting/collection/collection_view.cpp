#include "core/signal_bus.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "game/app/base_view.h"
#include "game/crafting/collection/collection_card.h"
#include "game/crafting/collection/collection_item_panel.h"
#include "game/crafting/i_crafting_service.h"
#include "game/guards/i_squad_controller.h"
#include "game/items/i_stat_service.h"
#include "game/tutorial/i_ftue_controller.h"
#include "game/ui/animation/ui_animation_sequencer.h"
#include "game/ui/controls/tab.h"
#include "game/ui/header/header_signals.h"

namespace corvane::crafting {
namespace {

using guards::Unit;
using tutorial::ETutorialState;
using tutorial::TutorialHooks;

/// The tutorial unlocks the second guard; a player who has it already is led past those steps.
constexpr int GuardsAfterTutorialUnlock = 2;
constexpr double TutorialSkipSeconds = 0.12;
/// Cards made or let go in one frame while the screen is away, so that no frame of a switch pays for them all.
constexpr std::size_t CardsPerFrame = 2;

/// A card for each guard of the template squad, locked ones included; beside them, on a tab of its own, the pilot
/// collection.
class CollectionView final : public app::BaseView {
 public:
  static void Describe(Fields<CollectionView>& f) {
    f.Base<BaseView>();
    f("container", &CollectionView::_container).Required();
    f("card", &CollectionView::_card).Required();
    f("list", &CollectionView::_list).Required();
    f("pilots", &CollectionView::_pilots).Required();
    f("guardsTab", &CollectionView::_guardsTab).Required();
    f.Operation("ShowGuards", &CollectionView::ShowGuards);
    f.Operation("ShowPilots", &CollectionView::ShowPilots);
  }

  void Initialize() override {
    BaseView::Initialize();
    _squads->OnSquadChanged += {this, &CollectionView::UpdateCards};
    UpdateCards();
    _pilots->Initialize(*this);
  }

 private:
  enum class Group { Unlockable, Unlocked, Locked };

  void OnLoad(const app::ViewData&) override {
    _isShown = true;
    _cardWork.Stop();
    _cardsAway = false;
    _guardsTab->OnClicked();
    UpdateCards();
    Bus().Fire(ui::HeaderBackstepSignal{"Common/Collection", {this, [this] { GoTo(app::States::Collection); }}});
    FadeIn();
  }

  void OnDispose() override {
    _isShown = false;
    for (const auto& card : _cards) card->SetSleepablesActive(false);
    // The pilots' tiles go back to the pool; OnLoad opens the next visit on the guards.
    _pilots->Dispose();
    // The cards go while the screen is away, and come again before it is next shown. A tutorial keeps them: its steps
    // point at a card as the squad changes, shown or not.
    _cardWork.Stop();
    if (_tutorial->TutorialIsInProgress()) return;
    _cardsAway = true;
    _cardWork = StartRoutine(LetCardsGo());
  }

  void OnPrepare() override {
    if (!_cardsAway) return;
    _cardWork.Stop();
    _cardsAway = false;
    _cardWork = StartRoutine(MakeCards());
  }

  Routine LetCardsGo() {
    while (!_cards.empty()) {
      co_await NextFrame();
      for (std::size_t i = 0; i < CardsPerFrame && !_cards.empty(); ++i) {
        _cards.back()->Node().Destroy();
        _cards.pop_back();
      }
    }
  }

  /// As a first visit finds them: made and given their units while hidden; the load gives them their units again.
  Routine MakeCards() {
    const std::vector<Shared<Unit>> units = OrderedUnits();
    while (_cards.size() < units.size()) {
      co_await NextFrame();
      for (std::size_t i = 0; i < CardsPerFrame && _cards.size() < units.size(); ++i) {
        const Ref<CollectionCard> card = engine::Instantiate<CollectionCard>(_card, _container);
        _cards.push_back(card);
        card->Initialize(units[_cards.size() - 1]);
        card->SetSleepablesActive(false);
      }
    }
  }

  void ShowGuards() {
    _pilots->Hide();
    _list->SetActive(true);
  }

  /// The tiles appear one after another.
  void ShowPilots() {
    _list->SetActive(false);
    _pilots->Show();
    _pilots->LoadCollection();
    _pilots->BuildAnimationSequencer();
    _pilots->Sequencer()->SetAllToInitialState();
    _pilots->Sequencer()->Play();
  }

  void UpdateCards() {
    const std::vector<Shared<Unit>> units = OrderedUnits();
    if (!_cardsAway) ShowUnits(units);
    if (_isTellingTutorial) return;
    TellTutorial(static_cast<int>(std::ranges::count_if(units, &Unit::HasUnlockedGuard))).Forget();
  }

  void ShowUnits(const std::vector<Shared<Unit>>& units) {
    while (_cards.size() < units.size()) _cards.push_back(engine::Instantiate<CollectionCard>(_card, _container));
    for (; _cards.size() > units.size(); _cards.pop_back()) _cards.back()->Node().Destroy();
    bool pointed = false;
    for (std::size_t i = 0; i < units.size(); ++i) {
      _cards[i]->Initialize(units[i]);
      _cards[i]->SetSleepablesActive(_isShown);
      // The tutorial points at the first guard that can be unlocked.
      const bool isTutorialUnit = !pointed && _cards[i]->CanUnlock();
      _cards[i]->SetTutorialUnit(isTutorialUnit);
      pointed = pointed || isTutorialUnit;
    }
  }

  Group GroupOf(const Unit& unit) const {
    if (unit.HasUnlockedGuard()) return Group::Unlocked;
    const auto shards = _crafting->GetShardStanding(*unit.Guard);
    return shards && shards->CanUnlock() ? Group::Unlockable : Group::Locked;
  }

  /// By group, and within one the strongest first.
  std::vector<Shared<Unit>> OrderedUnits() const {
    std::multimap<std::tuple<Group, int, float, int>, Shared<Unit>> ranked;
    for (const auto& unit : _squads->Squad()->Units) {
      if (!unit || !unit->Guard) continue;
      const items::GSItem& guard = unit->Guard->GameItemData;
      ranked.emplace(std::tuple(GroupOf(*unit), -_stats->CalculateTotalPower(unit), -guard.PowerModifier.value_or(0),
                                -guard.StarRating.value_or(0)),
                     unit);
    }
    std::vector<Shared<Unit>> units;
    for (const auto& [rank, unit] : ranked) units.push_back(unit);
    return units;
  }

  Async<> TellTutorial(int unlockedGuards) {
    _isTellingTutorial = true;
    TutorialHooks hook = TutorialHooks::Continue;
    if (_tutorial->TutorialState() == ETutorialState::Collection) {
      if (unlockedGuards == GuardsAfterTutorialUnlock) {
        while (_tutorial->TutorialIsInProgress() && _tutorial->TutorialState() != ETutorialState::Hangar) {
          Bus().Fire(tutorial::TutorialSignal{TutorialHooks::Skip});
          co_await Delay(TutorialSkipSeconds);
        }
      } else {
        hook = TutorialHooks::Collection_Loaded;
      }
    }
    Bus().Fire(tutorial::TutorialSignal{hook});
    _isTellingTutorial = false;
    IsLoadingCompleted = true;
  }

  Ref<guards::ISquadController> _squads;
  Ref<items::IStatService> _stats;
  Ref<ICraftingService> _crafting;
  Ref<tutorial::IFTUEController> _tutorial;

  Ref<engine::SceneObject> _container;
  Ref<engine::SceneObject> _list;
  Ref<CollectionItemPanel> _pilots;
  Ref<ui::Tab> _guardsTab;
  engine::Template _card;
  std::vector<Ref<CollectionCard>> _cards;
  /// While the screen is away, making its cards or letting them go.
  RoutineHandle _cardWork;
  bool _isShown = false;
  /// Let go, or going, until the screen is next prepared or loaded.
  bool _cardsAway = false;
  bool _isTellingTutorial = false;

 public:
  using Services = engine::Injected<&CollectionView::_squads, &CollectionView::_stats, &CollectionView::_crafting,
                                    &CollectionView::_tutorial>;
};

}  // namespace

CORVANE_COMPONENT(CollectionView);

}  // namespace corvane::crafting
