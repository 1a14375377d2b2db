// How an area joins the backend. Any .cpp file under src/server may hold one of these; there is no central list.
//
//   namespace {
//   void ClaimSalary(Request& request) {
//     auto& salary = request.GetPlayer().State<SalaryState>();
//     Require(salary.Clips > 0, "cannot-claim-reward");
//     request.GetPlayer().Grant(RewardsFor(std::exchange(salary.Clips, 0)));
//   }
//   void Refill(Request&, const DailyReset& reset) { reset.Who.State<SalaryState>().Freezes = 1; }
//   }
//
//   CORVANE_SERVER_AREA("salary", area) {
//     area.Event("CLAIM_SALARY", &ClaimSalary, {.Feature = "salary"});
//     area.On(&Refill);
//   }
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/json.h"
#include "core/type_id.h"
#include "server/frame/password_work.h"

namespace corvane::server {

class Documents;
class Request;

/// What the sender must have before a handler runs.
enum class Access { Anyone, Session, Account };

/// What each network address gets only a ration of, however many connections it opens.
enum class Rationed { Nothing, SignIns, Passwords, Accounts };

struct HandlerOptions {
  Access Needs = Access::Account;
  /// A handler with password work is rationed as Passwords.
  Rationed Ration = Rationed::Nothing;
  /// A feature that must be open for the sender's character.
  std::string_view Feature;
  /// For a handler that checks or hashes a password: what to work out, away from the server's thread, before it
  /// runs (nothing for no work). The handler reads the outcome from Request::CheckedPassword, and must check again
  /// that what it read here still holds.
  std::optional<PasswordWork> (*Password)(const Documents& global, const JsonObject& attributes) = nullptr;
};

/// Every handler and hook of one server, which owns it.
class Registry {
 public:
  using Function = void (*)(Request&);
  using Area = void (*)(Registry&);

  enum class Kind { Service, Event, Operation };

  struct Handler {
    Function Run;
    HandlerOptions Options;
  };

  /// Runs the areas of these names, or all areas when there are none, in the order of their names.
  explicit Registry(std::span<const std::string> areas);

  /// A log event that clients send.
  void Event(std::string_view eventKey, Function run, HandlerOptions options = {}) {
    Add(Kind::Event, eventKey, {run, options});
  }
  /// A request of a type other than the log event, such as a sign-in.
  void Service(std::string_view type, Function run, HandlerOptions options = {}) {
    Add(Kind::Service, type, {run, options});
  }
  /// A shortcut for tests and journeys (see Server::RunOperation), named in lower case. Players cannot reach it.
  void Operation(std::string_view name, Function run, HandlerOptions options = {}) {
    Add(Kind::Operation, name, {run, options});
  }

  /// A hook that runs whenever a request raises an `H`, which is any struct (see happenings.h). Hooks run by
  /// ascending `order`, and then in the order of their areas' names.
  template <class H>
  void On(void (*hook)(Request&, const H&), int order = 0) {
    AddHook(TypeId::Of<H>(), order,
            [hook](Request& request, const void* what) { hook(request, *static_cast<const H*>(what)); });
  }

  /// Null when there is none.
  [[nodiscard]] const Handler* Find(Kind kind, const std::string& name) const;
  [[nodiscard]] std::vector<std::string> Names(Kind kind) const;
  [[nodiscard]] bool HasHooks(TypeId type) const { return _hooks.contains(type); }
  void RunHooks(TypeId type, Request& request, const void* what) const;

  /// For CORVANE_SERVER_AREA.
  static bool Declare(std::string_view name, Area area);

 private:
  using Hook = std::function<void(Request&, const void*)>;

  void Add(Kind kind, std::string_view name, Handler handler);
  void AddHook(TypeId type, int order, Hook hook);

  std::map<std::pair<Kind, std::string>, Handler> _handlers;
  std::map<TypeId, std::multimap<int, Hook>> _hooks;
};

}  // namespace corvane::server

/// Begins the function that registers a file's handlers and hooks. Several files may share an area's name.
#define CORVANE_SERVER_AREA(name, registry)                                                                    \
  static void RegisterArea(::corvane::server::Registry&);                                                      \
  [[maybe_unused]] static const bool AreaDeclared = ::corvane::server::Registry::Declare(name, &RegisterArea); \
  static void RegisterArea(::corvane::server::Registry& registry)
