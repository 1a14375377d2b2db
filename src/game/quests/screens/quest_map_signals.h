// What the parts of the quest map tell its screen.
#pragma once

#include "core/ref.h"
#include "engine/engine_fwd.h"

namespace corvane::quests {

/// Opens the quests of one line on the quest map.
struct ShowQuestLineDetailsSignal {
  int QuestLineId = 0;
};

/// Scrolls the quest map's quests to this node.
struct FocusToQuestNodeSignal {
  Ref<engine::RectTransform> Node;
};

/// Scrolls the quest map's lines to this card.
struct FocusToQuestLineNodeSignal {
  Ref<engine::RectTransform> Node;
};

}  // namespace corvane::quests
