#pragma once

#include <vector>

#include "core/object.h"
#include "engine/scene/template.h"
#include "game/battle/playback/guard_object.h"
#include "game/guards/i_guard_loading_service.h"

namespace corvane::test {

/// A pool of guard models that hands out none and keeps none: a test overrides the requests it answers.
struct GuardLoadingStub : Object, guards::IGuardLoadingService {
  Async<Guard> Get(items::GSItem, Setup) override { co_return nullptr; }
  Async<Guard> Get(items::ItemData, Setup) override { co_return nullptr; }
  Async<std::vector<Guard>> Get(std::vector<items::GSItem>, Setup, bool) override { co_return {}; }
  Async<std::vector<Guard>> Get(std::vector<items::ItemData>, Setup, bool) override { co_return {}; }
  bool IsSameModel(int, const items::GSItem&) const override { return false; }
  void CacheActive(const Guard&) override {}
  void CacheAllActive() override {}
  void ClearAllCached() override {}
  void Release(const Guard&) override {}
  void Release(const std::vector<Guard>&) override {}
};

/// Makes a bare guard model for each unit that asks, and parks none.
struct BareGuards : GuardLoadingStub {
  using GuardLoadingStub::Get;
  Async<Guard> Get(items::GSItem, Setup) override { co_return Make(); }
  Async<Guard> Get(items::ItemData, Setup) override { co_return Make(); }

  static Guard Make() { return engine::InstantiateText("<GuardObject/>")->GetComponent<battle::GuardObject>(); }
};

}  // namespace corvane::test
