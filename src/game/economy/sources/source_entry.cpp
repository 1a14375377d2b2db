/*
 * Fills one source's row with its name, uses, countdown, tickets and price, and moves its panels
 * and crate between the list and the centre of the screen. Data enters through SetDetails, which
 * must come first because the other methods use the data and the crate it stores; each later
 * update runs through Populate. The role decides what a refill may touch and whether a click on
 * the card counts. The entry opens nothing itself: it raises OnOpenSourceIntent and leaves the
 * rest to the subscriber.
 */
#include "game/economy/sources/source_entry.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/backend/account/i_character_controller.h"
#include "game/data/assets/show_sprite.h"
#include "game/data/assets/ui_asset_service.h"
#include "game/data/localization/localization_helper.h"
#include "game/data/localization/terms.h"
#include "game/economy/model/source_rules.h"
#include "game/economy/sources/card_3d.h"
#include "game/economy/sources/i_source_controller.h"
#include "game/tutorial/widgets/i_tutorial_highlight.h"
#include "game/ui/controls/kelmar_slider_functions.h"
#include "game/ui/label_timer.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::economy {
namespace {

using namespace engine;
using items::Currencies;

constexpr glm::vec2 HiddenCardPosition{0, 800};

// Joins category and number into a localization key: a category "Name" and source 3 give "Name/3".
std::string TermOf(std::string_view category, int sourceId) {
  return fmt::format("{}/{}", category, sourceId);
}

std::string NumberOrNothing(std::optional<int> number) {
  return number ? std::to_string(*number) : "";
}

}  // namespace

CORVANE_COMPONENT(SourceEntry);

void SourceEntry::Stage::Describe(Fields<Stage>& f) {
  f("camera", &Stage::Camera).Required();
  f("cards", &Stage::Cards).Required();
  f("cardTarget", &Stage::CardTarget).Required();
  f("topPanelTarget", &Stage::TopPanelTarget).Required();
  f("cardPivotTarget", &Stage::CardPivotTarget).Required();
  f("bottomPanelTarget", &Stage::BottomPanelTarget).Required();
}

void SourceEntry::Describe(Fields<SourceEntry>& f) {
  using Self = SourceEntry;
  f("sourceAssets", &Self::_sourceAssets).Required();
  f("card3DPrefab", &Self::_card3DPrefab).Required();
  f("hide3DCardSeconds", &Self::_hide3DCardSeconds);
  f("hide3DCardCurve", &Self::_hide3DCardCurve);
  f("hideUIElementsSeconds", &Self::_hideUIElementsSeconds);
  f("hideUIElementsCurve", &Self::_hideUIElementsCurve);
  f("card3DSlideSeconds", &Self::_card3DSlideSeconds);
  f("card3DSlideCurve", &Self::_card3DSlideCurve);
  f("hideDistance", &Self::_hideDistance);
  f("backdrop", &Self::_backdrop).Required();
  f("cardPivot", &Self::_cardPivot).Required();
  f("topPanelContainer", &Self::_topPanelContainer).Required();
  f("topPanel", &Self::_topPanel).Required();
  f("bottomPanelContainer", &Self::_bottomPanelContainer).Required();
  f("bottomPanel", &Self::_bottomPanel).Required();
  f("tintedImages", &Self::_tintedImages);
  f("nameLabel", &Self::_nameLabel).Required();
  f("bottomInfoPanel", &Self::_bottomInfoPanel).Required();
  f("usesPanel", &Self::_usesPanel).Required();
  f("usesAmountLabel", &Self::_usesAmountLabel).Required();
  f("timerPanel", &Self::_timerPanel).Required();
  f("timerLabel", &Self::_timerLabel).Required();
  f("tickets", &Self::_tickets).Required();
  f("ticketAmountLabel", &Self::_ticketAmountLabel).Required();
  f("freeButton", &Self::_freeButton).Required();
  // Not required, so SetDetails checks it for null before use.
  f("tutorialHighlight", &Self::_tutorialHighlight);
  f("purchaseButton", &Self::_purchaseButton).Required();
  f("costLabel", &Self::_costLabel).Required();
  f("currencyIcon", &Self::_currencyIcon).Required();
  f("amountSlider", &Self::_amountSlider).Required();
  f.Operation("OnCardButtonClicked", &Self::OnCardButtonClicked);
  f.Operation("OnPurchaseButtonClicked", &Self::OnPurchaseButtonClicked);
  f.Operation("OnInfoButtonClicked", &Self::OnInfoButtonClicked);
}

void SourceEntry::SetDetails(const Stage& stage, Shared<SourceData> data, Shared<SourceDetails> details) {
  _stage = stage;
  // Taken before any animation moves the pivot to another parent, as RestartState brings it back
  // to this position.
  _cardPivotHome = _cardPivot->AnchoredPosition();
  UpdateDetails(std::move(data), std::move(details));
  // The tutorial points at its own source alone.
  if (_tutorialHighlight && SourceId() == TutorialSourceId)
    _tutorialHighlight->ChangeActivation(tutorial::TutorialHooks::Tell_User_Open_Source_1);
  // Comes after UpdateDetails, since SourceId() reads the stored data to pick the crate's prefab.
  _card3D = Instantiate<Card3D>(_card3DPrefab, _stage.Cards);
  _card3D->Initialize(_sourceAssets.Of(SourceId()).CardPrefab, _stage.Camera, _cardPivot);
  // Only the countdown disappears when it ends; the free button has to wait for the next Populate.
  _timerLabel->OnTimerComplete += {this, [this] { _timerPanel->SetActive(false); }};
  _amountSlider->GetSlider().OnValueChanged += {this, &SourceEntry::SetPurchaseAmount};
  // A chosen or hidden entry ignores balance changes, so its amount and price hold still during an
  // opening; RestartState catches up with a full refill.
  _character->OnCharacterChanged += {this, [this] {
                                       if (_role == Role::Listed) Populate();
                                     }};
}

void SourceEntry::UpdateDetails(Shared<SourceData> data, Shared<SourceDetails> details) {
  _data = std::move(data);
  _details = std::move(details);
  Populate();
}

void SourceEntry::OnDestroy() {
  // These may have left the entry's tree.
  if (_card3D) _card3D->Node().Destroy();
  // MovePanel may have put these under the stage's targets, where destroying the entry would not
  // take them along.
  for (const auto& panel : {_topPanel, _bottomPanel, _cardPivot}) {
    if (panel) panel->Node().Destroy();
  }
}

void SourceEntry::Populate() {
  // Currency and free flag are set first because the buttons and the bottom panel read them. When
  // no currency to pay with is found, the previous one stays, which is Sparks at the start.
  _currency = CurrencyToPay(*_details, _character->Balances()).value_or(_currency);
  _isFreeAvailable = _sources->IsSourceAvailableFree(*_data);
  PopulateTopPanel();
  PopulateBottomPanel();
  PopulateButtons();
  // The ticket's picture is loaded before the slider is placed, so that a source with tickets offers several
  // openings at once while its countdown runs, even in the list.
  if (_role == Role::Listed && IsTicketPossible()) {
    // Overrules PopulateButtons, which has just hidden the slider for a listed entry. With a
    // ticket price of 1 and 30 seconds to wait, the timer panel is on and the slider shows; if the
    // source is free, the panel is off and so is the slider.
    _amountSlider->SetActive(_bottomInfoPanel->ActiveInHierarchy() && _timerPanel->ActiveInHierarchy());
  }
}

// Looks at the price in tickets, not at how many the player owns; a source without such a price
// counts as 0.
bool SourceEntry::IsTicketPossible() const {
  return _details->Costs.GetTicket(SourceId()).value_or(0) > 0;
}

void SourceEntry::PopulateTopPanel() {
  for (const auto& image : _tintedImages) image->SetMaterial(_sourceAssets.Of(SourceId()).UITopPanelMaterial);
  _nameLabel->SetText(Localize(TermOf(data::Categories::SourceDesc, SourceId())));
}

void SourceEntry::PopulateBottomPanel() {
  // A free source counts as no wait, so uses and countdown are never shown together, and with
  // neither the whole info panel goes.
  const double wait = _isFreeAvailable ? 0 : _sources->GetSourceNextFreeAvailableInSeconds(*_data);
  _bottomInfoPanel->SetActive(_isFreeAvailable || wait > 0);
  _usesPanel->SetActive(_isFreeAvailable);
  _usesAmountLabel->SetText(
      Localize("Parameter/Fraction", {{"AMOUNT_NOMINATOR", NumberOrNothing(_data->RemainingUses)},
                                      {"AMOUNT_DENOMINATOR", NumberOrNothing(_details->UsesPerDay)}}));
  _timerPanel->SetActive(wait > 0);
  if (wait > 0) _timerLabel->Timer().SetTimer(wait);

  _tickets->SetActive(IsTicketPossible());
  _ticketAmountLabel->SetText(std::to_string(_character->Balances().GetTicket(SourceId()).value_or(0)));
}

void SourceEntry::PopulateButtons() {
  _freeButton->SetActive(_isFreeAvailable);
  _purchaseButton->SetActive(!_isFreeAvailable);
  // A hidden entry leaves the slider as it is, so a refill during an opening does not switch it.
  if (_role != Role::Hidden) _amountSlider->SetActive(_role == Role::Chosen && !_isFreeAvailable);
  // Only a chosen entry that must be paid for keeps the amount set on the slider; otherwise a
  // click stands for one opening.
  if (_isFreeAvailable || _role == Role::Listed) _purchaseAmount = 1;
  // A ticket has no currency icon: the image's own picture is the ticket's.
  data::ShowOverrideSprite(_currencyIcon, _assets->GetCurrency(_currency));
  SetCostLabel();
}

void SourceEntry::SetPurchaseAmount(float amount) {
  // The cast drops the fraction before the limits apply, so 0.6 becomes 0 and is then raised to 1.
  _purchaseAmount = std::clamp(static_cast<int>(amount), 1, MostOpeningsAtOnce);
  SetCostLabel();
}

void SourceEntry::SetCostLabel() {
  const std::string key = PriceKey(_currency, SourceId());
  // This stays the price of a single opening, while the label shows the total: a cost of 50 and an
  // amount of 3 read as 150.
  _cost = _details->Costs.Amount(key);
  _amountSlider->BindCurrency(_cost, _character->Balances().Amount(key));
  _costLabel->SetText(data::LocalizationHelper::FormatCurrencyNumber(_purchaseAmount * _cost));
  // A player who is short of these two is offered the shop instead.
  const bool isSold = _currency == Currencies::Sparks || _currency == Currencies::Credits;
  // The balance matters only to a chosen entry. In the list the button stays usable, because a
  // click there may just choose the source.
  _purchaseButton->SetInteractable(_role != Role::Chosen || isSold || _amountSlider->HasBalance());
}

void SourceEntry::OnCardButtonClicked() {
  if (_role != Role::Hidden) OnPurchaseButtonClicked();
}

void SourceEntry::OnPurchaseButtonClicked() {
  if (_sources->IsOpening()) return Log::Info("block OnPurchaseButtonClicked because source is opening");
  // Timer stands for a free opening. The entry passes itself along, so the subscriber can read
  // Amount() and Cost() from it.
  OnOpenSourceIntent(*this, _isFreeAvailable ? Currencies::Timer : _currency);
}

void SourceEntry::OnInfoButtonClicked() {
  _bus->Fire(ui::NoticePopupSignal::Info(TermOf(data::Categories::SourceInfo, SourceId())));
}

void SourceEntry::PlaySlidingToCenterAnimation() {
  // Must precede PopulateButtons, which shows the slider only for the chosen role.
  _role = Role::Chosen;
  PopulateButtons();
  Tween::Cancel(_backdrop);
  Tween::Alpha(_backdrop, 0, _hideUIElementsSeconds);
  MovePanel(*_topPanel, _stage.TopPanelTarget, {0, 0}, _card3DSlideSeconds);
  MovePanel(*_bottomPanel, _stage.BottomPanelTarget, {0, 0}, _card3DSlideSeconds);
  // The crate leaves its pivot here, and follows it back into the list at the restart.
  MovePanel(*_cardPivot, _stage.CardPivotTarget, {0, 0}, _card3DSlideSeconds);
  _card3D->ShowRarityEffect(false);
  _card3D->FlyTo(_stage.CardTarget, _card3DSlideSeconds, _card3DSlideCurve);
}

void SourceEntry::PlayHideAnimation() {
  _card3D->ShowRarityEffect(false);
  Tween::Cancel(_cardPivot);
  // Moves the pivot within its current parent, unlike the chosen entry's, which goes to a stage
  // target.
  Tween::AnchoredPosition(_cardPivot, HiddenCardPosition, _hide3DCardSeconds).Eased(_hide3DCardCurve);
  HideUIElements();
}

void SourceEntry::HideUIElements() {
  _role = Role::Hidden;
  FadePanels(0);
  Tween::Cancel(_topPanel);
  Tween::Cancel(_bottomPanel);
  // The panels part in opposite directions: with a distance of 200, the top one goes to 200 and
  // the bottom one to -200.
  Tween::AnchoredPosition(_topPanel, {0, _hideDistance}, _hideUIElementsSeconds).Eased(_hideUIElementsCurve);
  Tween::AnchoredPosition(_bottomPanel, {0, -_hideDistance}, _hideUIElementsSeconds).Eased(_hideUIElementsCurve);
}

void SourceEntry::PlayOpeningAnimation() {
  // From here on clicks on the card are ignored, until RestartState lists the entry again.
  _role = Role::Hidden;
  _card3D->StopIdleAnimation();
  _card3D->ShrinkSize();
}

void SourceEntry::RestartState() {
  // Set before the refill, so that Populate puts the amount back to 1 and decides on the slider as
  // for a listed entry.
  _role = Role::Listed;
  Populate();
  FadePanels(1);
  MovePanel(*_topPanel, _topPanelContainer, {0, 0}, _hideUIElementsSeconds);
  MovePanel(*_bottomPanel, _bottomPanelContainer, {0, 0}, _hideUIElementsSeconds);
  MovePanel(*_cardPivot, Node(), _cardPivotHome, _hideUIElementsSeconds);
  _card3D->SlideToPivotPosition();
  _card3D->ShowRarityEffect(true);
}

void SourceEntry::MovePanel(RectTransform& panel, Parent parent, glm::vec2 home, float seconds) {
  Tween::Cancel(panel);
  // Keeping the world position lets the panel stay where the player sees it while its parent
  // changes; the tween then carries it to its home in the new parent's coordinates. Without this
  // it would jump first.
  panel.Node().SetParent(parent, Keep::World);
  Tween::AnchoredPosition(panel, home, seconds).Eased(_hideUIElementsCurve);
}

void SourceEntry::FadePanels(float alpha) {
  for (const auto& group :
       {_backdrop, _topPanel->GetComponent<CanvasGroup>(), _bottomPanel->GetComponent<CanvasGroup>()}) {
    // An earlier fade still running would pull the alpha towards its own goal.
    Tween::Cancel(group);
    Tween::Alpha(group, alpha, _hideUIElementsSeconds).Eased(_hideUIElementsCurve);
  }
}

}  // namespace corvane::economy
