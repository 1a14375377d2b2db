#include "game/ui/click_block.h"

#include "core/log.h"
#include "core/scheduler.h"
#include "core/statics.h"
#include "core/time.h"
#include "core/waits.h"

namespace corvane::ui {
namespace {

struct State {
  bool Block = false;
  RoutineHandle Release;
};

Static<State> state;

Routine ReleaseLater() {
  co_await DelayUnscaled(ClickBlock::GraceSeconds);
  state->Block = false;
}

}  // namespace

bool ClickBlock::Block() {
  return state->Block;
}

void ClickBlock::SetBlock(bool flag, bool instant) {
  if (Time::Scale() == 0) return ResetBlock();
  if (flag == state->Block || state->Release) return;
  if (flag || instant) {
    state->Block = flag;
  } else {
    state->Release = Scheduler::Current().StartRoutine(ReleaseLater());
  }
}

void ClickBlock::ResetBlock() {
  state->Release.Stop();
  *state = {};
}

void ClickBlock::Force(bool flag) {
  state->Block = flag;
}

void ClickBlock::Report(const std::exception& error) {
  Log::Error("ClickBlock: {}", error.what());
}

}  // namespace corvane::ui
