/*
 * Names the fields of a calendar challenge document and of the player's state, and derives a
 * stage's picture from the ladder's. The details record nests the status and upcoming-day records,
 * whose own descriptions name the inner keys.
 */
#include "game/challenges/model/calendar_challenge.h"

#include "core/fields.h"

namespace corvane::challenges {

void CalendarChallenge::Describe(Fields<CalendarChallenge>& f) {
  f.Base<data::ISyncType>();
  f("calendarChallengeID", &CalendarChallenge::CalendarChallengeId);
  f("stageChallengeIDs", &CalendarChallenge::StageChallengeIDs);
  f("requirements", &CalendarChallenge::Requirements);
  f("imageID", &CalendarChallenge::ImageID);
  f("locaID", &CalendarChallenge::LocaId);
  f("eventID", &CalendarChallenge::EventId);
}

std::string CalendarChallenge::StageImageID(int stage) const {
  // back() below needs at least one character, so a ladder without a picture has to leave here.
  if (ImageID.empty()) return {};
  const std::string place = "_" + std::to_string(stage + 1);
  // The place goes inside the bracket: for stage 2, "Cards[ice]" loses its "]", gains "_3" and is
  // closed again as "Cards[ice_3]". A plain "ice" becomes "ice_3".
  if (ImageID.back() == ']') return ImageID.substr(0, ImageID.size() - 1) + place + "]";
  return ImageID + place;
}

void CalendarChallengeStatus::Describe(Fields<CalendarChallengeStatus>& f) {
  f("calendarChallengeID", &CalendarChallengeStatus::CalendarChallengeId);
  f("highestUnlockedStage", &CalendarChallengeStatus::HighestUnlockedStage);
  f("starsAwarded", &CalendarChallengeStatus::StarsAwarded);
  f("enemyPower", &CalendarChallengeStatus::EnemyPower);
}

void UpcomingCalendar::Describe(Fields<UpcomingCalendar>& f) {
  f("date", &UpcomingCalendar::Date);
  f("calendarChallengeIDs", &UpcomingCalendar::CalendarChallengeIDs);
}

void CalendarChallengeDetails::Describe(Fields<CalendarChallengeDetails>& f) {
  f("currCalendarChallengeStatus", &CalendarChallengeDetails::CalendarChallengeStatus);
  f("upcomingCalendar", &CalendarChallengeDetails::UpcomingCalendar);
  f("dateChecked", &CalendarChallengeDetails::DateChecked);
}

}  // namespace corvane::challenges
