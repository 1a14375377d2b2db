/*
 * Draws a rating as a row of copies of one star image, each in the filled or the empty colour, and
 * can keep the last filled star swinging in size. A new rating goes through SetStarRating, which
 * makes the row if needed, stores the clamped number, and then either hides the row or shows,
 * paints and plays it. The pulse routine shares `_pulsingStar` with Stop, which undoes the glow
 * and the scale that the routine left on that star.
 */
#include "game/ui/molecules/star_rating_molecule.h"

#include "core/time.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/scene/template.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "game/ui/feedback/kelmar_feedback.h"

namespace corvane::ui {

using namespace engine;

namespace {

constexpr float PulseSpeed = 4;
constexpr float PulseReach = 1.5f;
constexpr float SmallestScale = 0.8f;

// A term whose text does not parse as a colour leaves the fallback in place, here the colour
// already held by the row.
Color TranslatedColor(std::string_view term, Color fallback) {
  return Color::Parse(Localization::Get().Find(term).value_or("")).value_or(fallback);
}

void SetGlow(const Image& star, bool shown) {
  if (star.Node().ChildCount() > 0) star.Node().Child(0).SetActive(shown);
}

}  // namespace

CORVANE_COMPONENT(StarRatingMolecule);

void StarRatingMolecule::Describe(Fields<StarRatingMolecule>& f) {
  using Self = StarRatingMolecule;
  f("star", &Self::_star).Required();
  f("count", &Self::_count);
  f("filled", &Self::_filledStars);
  f("showWhenZero", &Self::_showWhenZero);
  f("hideEmpty", &Self::_hideEmpty);
  f("filledColor", &Self::_filledStarColor);
  f("emptyColor", &Self::_emptyStarColor);
  f("starFeedback", &Self::_starFeedback);
  f.Operation("Celebrate", [](Self& self, int stars) { self.SetStarRating(stars, true); });
}

// Awake and SetStarRating both call this, and whichever comes first does the work. The template's
// star takes index 0, so a count of 0 still gives a row of one.
void StarRatingMolecule::MakeStars() {
  if (!_stars.empty()) return;
  _filledStarColor = TranslatedColor("Assets/Color/StarFilled", _filledStarColor);
  _emptyStarColor = TranslatedColor("Assets/Color/StarEmpty", _emptyStarColor);
  _stars.push_back(_star);
  while (std::ssize(_stars) < _count) _stars.push_back(Clone(*_star, _star->Node().GetParent()));
  Paint();
}

void StarRatingMolecule::Paint() {
  for (int index = 0; index < std::ssize(_stars); ++index) {
    const bool filled = index < _filledStars;
    _stars[index]->SetColor(filled ? _filledStarColor : _emptyStarColor);
    _stars[index]->SetActive(filled || !_hideEmpty);
  }
}

void StarRatingMolecule::SetStarRating(int filledStars, bool animateLast) {
  MakeStars();
  _animateLast = animateLast;
  // With 7 stars, a rating of 9 is stored as 7 and one of -2 as 0.
  _filledStars = std::clamp(filledStars, 0, static_cast<int>(_stars.size()));
  if (filledStars < 1 && !_showWhenZero) return Hide();
  Show();
  Paint();
  Play();
}

void StarRatingMolecule::Show() {
  GetTransform().SetLocalScale(glm::vec3(1));
}

void StarRatingMolecule::Hide() {
  Stop();
  GetTransform().SetLocalScale(glm::vec3(0));
}

void StarRatingMolecule::Play() {
  Stop();
  if (_animateLast && Node().ActiveInHierarchy()) _pulse = StartRoutine(Pulse());
}

void StarRatingMolecule::Stop() {
  // A set `_pulsingStar` means that there is a glow and a scale to undo, so a second call does
  // nothing.
  if (!_pulsingStar) return;
  _pulse.Stop();
  if (_starFeedback) _starFeedback->Stop();
  SetGlow(*_pulsingStar, false);
  _pulsingStar->GetTransform().SetLocalScale(glm::vec3(1));
  _pulsingStar.Reset();
}

void StarRatingMolecule::OnDisable() {
  Molecule::OnDisable();
  Stop();
}

Routine StarRatingMolecule::Pulse() {
  // A rating of 3 pulses index 2. A rating of 0, which gets here with `_showWhenZero`, takes index
  // 0 instead of -1.
  _pulsingStar = _stars[std::max(_filledStars - 1, 0)];
  if (_starFeedback) {
    std::vector<Ref<Transform>> stars;
    stars.reserve(_stars.size());
    for (const Ref<Image>& star : _stars) stars.emplace_back(star->GetTransform());
    _starFeedback->AssignStars(stars);
    _starFeedback->SetStarRating(_filledStars);
  }
  SetGlow(*_pulsingStar, true);
  while (true) {
    // Between frames, so that the feedback's own scaling shows while it plays.
    co_await EndOfFrame();
    const float swing = PingPong(static_cast<float>(Time::Elapsed()) * PulseSpeed, PulseReach);
    // The swing runs between 0 and 1.5, so the scale runs between 0.8 and 0.8 + 1.5 * 0.2 = 1.1.
    _pulsingStar->GetTransform().SetLocalScale(glm::vec3(SmallestScale + swing * (1 - SmallestScale)));
  }
}

}  // namespace corvane::ui
