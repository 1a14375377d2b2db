#pragma once

#include "game/economy/model/salary.h"

namespace corvane::economy {

/// The request for the freeze options of a segment. Known as `FreezeSalaryPopup::Signal`.
struct OpenSalaryFreezePopupSignal {
  Clipsegment Segment;
};

struct CloseSalaryFreezePopupSignal {};

}  // namespace corvane::economy
