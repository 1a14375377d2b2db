/*
 * Declares the card that the tab of general tasks uses both for its list and for the large view of
 * the selected task. The owner creates or binds a card, gives it a task through `SetTask` and
 * listens to `OnClick`; the card keeps the task and redraws from it on request.
 */
#pragma once

#include <vector>

#include "core/factory.h"
#include "core/signal_bus.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "game/backend/backend_fwd.h"
#include "game/challenges/model/task.h"
#include "game/items/items_fwd.h"
#include "game/ui/molecules/reward_element.h"
#include "game/ui/ui_fwd.h"

namespace corvane::challenges {

class IMissionController;

/// A general task, in the list or as the large card beside it. Without a task it shows its empty look.
class EventCard final : public engine::Component {
 public:
  using Factory = corvane::Factory<Ref<EventCard>(engine::Parent)>;

  static void Describe(Fields<EventCard>& f);
  void Construct();

  // Empty while the card has no task. The tab compares this pointer with the selected task to
  // decide which card gets the border.
  const Shared<Task>& GetTask() const { return _task; }
  void SetTask(Shared<Task> task);
  void ChangeBorder(bool selected);

  // Receives the card's current task. The tab assigns it after `SetTask`, for the cards in the
  // list.
  Callback<void(Shared<Task>)> OnClick;

 private:
  void FormatTextWithObjectiveValues(engine::LocalizedText& text) const;
  void ShowEmpty();
  void PopulateRewards();
  bool HasVerifiedEmail() const;
  void Select() { OnClick(_task); }
  void CollectReward();
  void OnRegisterButtonClicked();

  // These five are filled through `Services` at the end of the class, so a new one has to be
  // listed there too.
  Ref<SignalBus> _bus;
  Ref<items::IGameItemService> _catalogue;
  Ref<ui::RewardElement::Factory> _rewardFactory;
  Ref<IMissionController> _missions;
  Ref<backend::IAccountManagementController> _accounts;

  Ref<engine::Image> _eventIcon;
  Ref<engine::LocalizedText> _typeLabel;
  Ref<engine::LocalizedText> _sublineLabel;
  Ref<engine::LocalizedText> _descriptionLabel;
  Ref<engine::LocalizedText> _shortDescriptionLabel;
  Ref<engine::LocalizedText> _progressLabel;
  Ref<engine::Slider> _progressSlider;
  Ref<engine::SceneObject> _rewardsArea;
  Ref<ui::KelmarButton> _collectButton;
  Ref<engine::LocalizedText> _collectLabel;
  Ref<engine::SceneObject> _registerButton;
  Ref<engine::SceneObject> _selectedBorder;

  // Shared, not copied: the selected card in the list and the large one hold the same task.
  Shared<Task> _task;
  // The elements now under `_rewardsArea`, kept so that the next `PopulateRewards` can destroy
  // them.
  std::vector<Ref<ui::RewardElement>> _rewardElements;

 public:
  using Services = engine::Injected<&EventCard::_bus, &EventCard::_catalogue, &EventCard::_rewardFactory,
                                    &EventCard::_missions, &EventCard::_accounts>;
};

}  // namespace corvane::challenges
