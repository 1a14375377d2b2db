/*
 * Takes one request from admission to outcome: the session is checked, the handler runs, the
 * answer is completed and stored, and the commit comes last. An exception at any step skips the
 * commit and becomes a failure answer, with no new session, reset or pushes.
 */
#include "server/frame/dispatcher.h"

#include "core/log.h"
#include "server/frame/account.h"
#include "server/frame/database.h"
#include "server/frame/player.h"
#include "server/frame/stored_answers.h"

namespace corvane::server {
namespace {

// The checks build on each other and stop at the level that the handler needs. The account is
// looked up only once the session is known to have an Id, and the player is attended to only after
// the ban check.
void Admit(Request& request, const HandlerOptions& options) {
  if (options.Needs == Access::Anyone) return;
  Require(!request.GetSession().Id.empty(), Errors::NotAuthorized);
  if (options.Needs == Access::Session) return;
  Require(!request.GetAccount().IsBanned(BanType::Login, request.Now()), Errors::NotAuthorized);
  request.AttendToPlayer();
  if (!options.Feature.empty()) request.GetPlayer().RequireFeature(options.Feature);
}

Outcome Run(const World& world, const Registry::Handler& handler, const Session& session,
            const platform::BackendRequest& sent, const Sender& sender) {
  Request request(world, session, sent.Data, sender);
  Admit(request, handler.Options);
  handler.Run(request);

  const std::string eventKey = sent.EventKey();
  if (!eventKey.empty()) request.Reply("eventKey", eventKey);
  Outcome outcome{.Answer = request.FinishAnswer(), .NewSession = request.GetSession()};
  outcome.Answer.RequestId = sent.RequestId;
  const std::string& playerId = request.GetSession().PlayerId;
  // Set only when the handler changed who the session plays as, such as a sign-in that takes
  // PlayerId from empty to a character's.
  if (playerId != session.PlayerId) outcome.Answer.UserId = playerId;
  if (!playerId.empty()) outcome.NextReset = request.GetPlayer().NextReset();
  // Runs when the answer has its RequestId and UserId, and before the commit, so that what it
  // writes through the request is saved together with the handler's changes.
  StoreAnswer(request, eventKey, outcome.Answer);
  outcome.Pushes = request.Commit();
  return outcome;
}

}  // namespace

Outcome Dispatch(const World& world, const Registry::Handler& handler, const Session& session, const std::string& name,
                 const platform::BackendRequest& request, const Sender& sender) {
  try {
    return Run(world, handler, session, request, sender);
  } catch (const Refusal& refusal) {
    return {platform::BackendAnswer::Failure(request.RequestId, refusal.what())};
  } catch (const DiskFull& error) {
    // The machine's fault, not the program's: the player is told, and everything is as it was before the request.
    Log::Warning("Backend: {} could not be saved: {}", name, error.what());
    return {platform::BackendAnswer::Failure(request.RequestId, Errors::DiskFull)};
  } catch (const std::exception& error) {
    Log::Error("Backend: {} failed: {}", name, error.what());
    return {platform::BackendAnswer::Failure(request.RequestId, Errors::Internal)};
  }
}

}  // namespace corvane::server
