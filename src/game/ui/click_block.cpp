#include "game/ui/click_block.h"

#include <algorithm>
#include <utility>

#include "core/log.h"
#include "core/statics.h"
#include "core/time.h"

namespace corvane::ui {
namespace {

/// Numbers each start of the block's state, so that a hold taken before a reset or a restart is known for spent. An
/// id source, not game state: it never starts again.
std::uint64_t lastGeneration = 0;

struct State {
  std::uint64_t Generation = ++lastGeneration;
  int Holds = 0;
  /// The unscaled time until which released holds still block.
  double GraceUntil = 0;
};

Static<State> state;

}  // namespace

ClickBlock::Hold::Hold(Hold&& other) noexcept : _generation(std::exchange(other._generation, 0)) {}

ClickBlock::Hold& ClickBlock::Hold::operator=(Hold&& other) noexcept {
  if (this != &other) {
    Release();
    _generation = std::exchange(other._generation, 0);
  }
  return *this;
}

ClickBlock::Hold::operator bool() const {
  return _generation != 0 && _generation == state->Generation;
}

void ClickBlock::Hold::Release(bool instant) {
  const bool live = static_cast<bool>(*this);
  _generation = 0;
  if (!live) return;
  --state->Holds;
  if (!instant) state->GraceUntil = std::max(state->GraceUntil, Time::UnscaledElapsed() + GraceSeconds);
}

bool ClickBlock::Block() {
  return state->Holds > 0 || Time::UnscaledElapsed() < state->GraceUntil;
}

ClickBlock::Hold ClickBlock::Take() {
  // The grace time runs on unscaled time, so a pause leaves nothing stuck that a tap would have to clear.
  if (Time::Scale() == 0) return {};
  return Acquire();
}

ClickBlock::Hold ClickBlock::Acquire() {
  ++state->Holds;
  return Hold(state->Generation);
}

void ClickBlock::ResetBlock() {
  *state = {};
}

void ClickBlock::Report(const std::exception& error) {
  Log::Error("ClickBlock: {}", error.what());
}

}  // namespace corvane::ui
