/*
 * Runs one form in two modes: founding a team, when Show gets null, and editing one, when it gets
 * details. Show sets the buttons, fields and header back step for the mode; Create and Save then
 * both go through Validated and pass the result to the teams view, which makes the request.
 * SetView must come before Show, which uses the view at once. The panel keeps no team id, so the
 * view has to know which team is being saved or disbanded.
 */
#include "game/social/teams/team_create_and_edit_panel.h"

#include "core/log.h"
#include "core/text.h"
#include "engine/scene/component_type.h"
#include "engine/text/localized_text.h"
#include "engine/ui/input_field.h"
#include "engine/ui/selectable.h"
#include "game/backend/account/i_character_controller.h"
#include "game/social/teams/i_teams_controller.h"
#include "game/social/teams/teams_view.h"
#include "game/ui/controls/kelmar_dropdown.h"
#include "game/ui/controls/kelmar_selector_horizontal.h"
#include "game/ui/controls/toggles.h"
#include "game/ui/header/header_signals.h"
#include "game/ui/molecules/purchase_button_molecule.h"

namespace corvane::social {
namespace {

constexpr Logger CreateLog("TeamsCreationPanel: ");

// Indexes into _publicPrivateOptions, so they must match the order of its entries. Validated turns
// index 0 back into IsOpen = true.
constexpr int OpenOption = 0;
constexpr int ClosedOption = 1;

}  // namespace

CORVANE_COMPONENT(TeamCreateAndEditPanel);

void TeamCreateAndEditPanel::Describe(Fields<TeamCreateAndEditPanel>& f) {
  f("createButton", &TeamCreateAndEditPanel::_createButton).Required();
  f("purchaseButton", &TeamCreateAndEditPanel::_purchaseButton).Required();
  f("priceLabel", &TeamCreateAndEditPanel::_priceLabel).Required();
  f("saveButton", &TeamCreateAndEditPanel::_saveButton).Required();
  f("disbandButton", &TeamCreateAndEditPanel::_disbandButton).Required();
  f("teamNameInputField", &TeamCreateAndEditPanel::_teamNameInputField).Required();
  f("teamTagInputField", &TeamCreateAndEditPanel::_teamTagInputField).Required();
  f("teamDescriptionInputField", &TeamCreateAndEditPanel::_teamDescriptionInputField).Required();
  f("nameContainsErrorsInfo", &TeamCreateAndEditPanel::_nameContainsErrorsInfo).Required();
  f("nameContainsErrorsLoca", &TeamCreateAndEditPanel::_nameContainsErrorsLoca).Required();
  f("tagContainsErrorsInfo", &TeamCreateAndEditPanel::_tagContainsErrorsInfo).Required();
  f("publicPrivateOptions", &TeamCreateAndEditPanel::_publicPrivateOptions).Required();
  f("regionOptions", &TeamCreateAndEditPanel::_regionOptions).Required();
  f("languageOptions", &TeamCreateAndEditPanel::_languageOptions).Required();
  f("nameFontToggle", &TeamCreateAndEditPanel::_nameFontToggle);
  f("nameBackgroundToggle", &TeamCreateAndEditPanel::_nameBackgroundToggle);
  f("tagFontToggle", &TeamCreateAndEditPanel::_tagFontToggle);
  f("tagBackgroundToggle", &TeamCreateAndEditPanel::_tagBackgroundToggle);
  f.Operation("Create", &TeamCreateAndEditPanel::Create);
  f.Operation("Save", &TeamCreateAndEditPanel::Save);
  f.Operation("Disband", &TeamCreateAndEditPanel::Disband);
}

// Takes only the amount for the stored cost, with the currency fixed to Sparks, while the button
// gets the whole cost. When no cost is known, _createTeamCost stays empty and Create passes it on
// that way.
void TeamCreateAndEditPanel::Start() {
  const auto& cost = _teamsController->GetTeamCreationCost();
  if (!cost) return CreateLog.Info("Team creation cost data is missing!");
  _createTeamCost = items::CostsData{items::Currencies::Sparks, cost->CurrencyAmount};
  _purchaseButton->SetCost(*cost);
}

// Switches the error marker and the field's look together. The two toggles are not Required in
// Describe, hence the null checks.
void TeamCreateAndEditPanel::MarkName(bool wrong) {
  _nameContainsErrorsInfo->SetActive(wrong);
  if (_nameFontToggle) _nameFontToggle->SetMaterial(wrong);
  if (_nameBackgroundToggle) _nameBackgroundToggle->SetGraphic(wrong);
}

void TeamCreateAndEditPanel::MarkTag(bool wrong) {
  _tagContainsErrorsInfo->SetActive(wrong);
  if (_tagFontToggle) _tagFontToggle->SetMaterial(wrong);
  if (_tagBackgroundToggle) _tagBackgroundToggle->SetGraphic(wrong);
}

// Old error marks are cleared first, so a failed attempt does not show up in the next use of the
// form.
void TeamCreateAndEditPanel::Show(const TeamDetails* details) {
  MarkName(false);
  MarkTag(false);
  backend::ICharacterController& character = _view->Character();
  if (details) {
    for (const auto& field : {_teamNameInputField, _teamTagInputField, _teamDescriptionInputField}) field->SetText("");
    if (details->LeaderID.empty()) {
      CreateLog.Info("Leader id is missing!");
    } else {
      _createButton->SetActive(false);
      _priceLabel->SetActive(false);
      // Name and tag are locked in edit mode, yet Validated still reads and checks them along with
      // the rest.
      _teamNameInputField->SetInteractable(false);
      _teamTagInputField->SetInteractable(false);
      _saveButton->SetActive(true);
      // Only the leader gets the disband button; anyone else editing can save but not disband.
      _disbandButton->SetActive(details->LeaderID == character.Id());
    }
    _teamNameInputField->SetText(details->TeamName);
    _teamTagInputField->SetText(details->Tag);
    _teamDescriptionInputField->SetText(details->Description);
    // Region and language are selected by option id, the same id that Validated reads back. The
    // open or closed selector works by index instead.
    _regionOptions->SetCurrentSelection(details->RegionID);
    _languageOptions->SetCurrentSelection(details->LanguageID);
    _publicPrivateOptions->SetSelection(details->IsOpen ? OpenOption : ClosedOption);
    // Copied because the callback below may run long after this call, when the details pointer
    // need not be valid any more.
    const std::string teamId = details->TeamID;
    _view->Signals().Fire(
        ui::HeaderBackstepSignal{"Interface/Teams/edit_edit-team",
                                 {this, [this, teamId] {
                                    // Nothing to do while the view is already on screen. Otherwise
                                    // the load data carries the team id and the edit flag, which
                                    // reopens the view for this team.
                                    if (_view->IsCurrentScreen()) return;
                                    _view->Signals().Fire(app::ChangeViewSignal{
                                        app::States::Teams, TeamsViewOnLoadData{.TeamId = teamId, .IsEditMode = true}});
                                  }}});
  } else {
    CreateLog.Warning("Setting backstep => CREATE TEAM");
    _view->Signals().Fire(
        ui::HeaderBackstepSignal{"Interface/Teams/edit_create-team",
                                 {this, [this] {
                                    if (_view->IsCurrentScreen()) return;
                                    // The empty TeamCreationData marks the load as a creation; it
                                    // holds no typed input, so the form's texts are not restored
                                    // from it.
                                    _view->Signals().Fire(app::ChangeViewSignal{
                                        app::States::Teams, TeamsViewOnLoadData{.CreationData = TeamCreationData{}}});
                                  }}});
    for (const auto& field : {_teamNameInputField, _teamTagInputField, _teamDescriptionInputField}) field->SetText("");
    _createButton->SetActive(true);
    _priceLabel->SetActive(true);
    _teamNameInputField->SetInteractable(true);
    _teamTagInputField->SetInteractable(true);
    _saveButton->SetActive(false);
    _disbandButton->SetActive(false);
    _publicPrivateOptions->SetSelection(OpenOption);
    // The first option of each list means any, which a team cannot be.
    const auto second = [](const std::vector<TeamOption>* options) {
      return options && options->size() > 1 ? static_cast<int>((*options)[1].Document->OptionId) : 0;
    };
    _regionOptions->SetCurrentSelection(second(_teamsController->GetTeamRegionOptions()));
    _languageOptions->SetCurrentSelection(second(_teamsController->GetTeamLanguageOptions()));
  }
  SetActive(true);
}

// Also closes the region and language lists and puts the selector back to open. The text fields
// keep their content until the next Show.
void TeamCreateAndEditPanel::Hide() {
  _regionOptions->Hide();
  _languageOptions->Hide();
  _publicPrivateOptions->SetSelection(OpenOption);
  SetActive(false);
}

// Reads the whole form and returns it only if name and tag both fit; otherwise the result is empty
// and the caller sends nothing.
std::optional<TeamCreationData> TeamCreateAndEditPanel::Validated() {
  TeamCreationData data{.TeamName = _teamNameInputField->Text(),
                        .Description = _teamDescriptionInputField->Text(),
                        .RegionID = _regionOptions->CurrentOptionId(),
                        .LanguageID = _languageOptions->CurrentOptionId(),
                        .Tag = _teamTagInputField->Text(),
                        .IsOpen = _publicPrivateOptions->CurrentSelectedOptionIndex() == OpenOption};
  const std::size_t nameLength = Utf16Length(data.TeamName);
  // Both limits are inclusive: lengths 2 and 24 pass, 1 and 25 fail. The tag check below works
  // alike, with 1 to 3 allowed and an empty tag refused.
  const bool nameFits = nameLength >= 2 && nameLength <= 24;
  if (!nameFits) {
    CreateLog.Warning("Name must be 2-24 characters ({})", nameLength);
    // Set again on each failure, because OnCreateError may have left the text about a taken name
    // in the same label.
    _nameContainsErrorsLoca->SetTerm("Interface/Teams/edit_enter-name");
  }
  MarkName(!nameFits);
  const std::size_t tagLength = Utf16Length(data.Tag);
  const bool tagFits = tagLength >= 1 && tagLength <= 3;
  if (!tagFits) CreateLog.Warning("Tag must be 1-3 characters ({})", tagLength);
  // Both marks are set before either return, so a bad name and a bad tag show at the same time. A
  // field that now fits loses its mark here.
  MarkTag(!tagFits);
  if (!nameFits) return CreateLog.Info("Name contains errors: {}", data.TeamName), std::nullopt;
  if (!tagFits) return CreateLog.Info("Tag contains errors: {}", data.Tag), std::nullopt;
  return data;
}

void TeamCreateAndEditPanel::Create() {
  if (const auto data = Validated()) _view->CreateTeam(data, _createTeamCost);
}

void TeamCreateAndEditPanel::Save() {
  if (const auto data = Validated()) _view->UpdateTeam(data);
}

void TeamCreateAndEditPanel::Disband() {
  _view->DisbandTeam("");
}

// Any non-empty code leads to the same text about a taken name; the code itself is not examined.
// The mark stays until the next Validated or Show.
void TeamCreateAndEditPanel::OnCreateError(const std::string& code) {
  if (code.empty()) return CreateLog.Info("Null or empty code!");
  MarkName(true);
  _nameContainsErrorsLoca->SetTerm("Interface/Teams/show_name-already-taken");
}

void TeamCreateAndEditPanel::SetView(TeamsView& view) {
  _view = view;
}

}  // namespace corvane::social
