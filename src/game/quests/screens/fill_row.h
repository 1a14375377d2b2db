#pragma once

#include <vector>

#include "engine/scene/template.h"

namespace corvane::quests {

/// Calls `fill(widget, record)` for each record and hides the widgets that are left over. Missing widgets are made as
/// copies of the first, beside it; none is ever destroyed.
template <class Widget, class Record, class Fill>
void FillRow(std::vector<Ref<Widget>>& widgets, const std::vector<Record>& records, Fill fill) {
  Widget& first = *widgets.at(0);
  while (widgets.size() < records.size()) widgets.push_back(engine::Clone(first, first.Node().GetParent()));
  for (std::size_t i = 0; i < widgets.size(); ++i) {
    widgets[i]->SetActive(i < records.size());
    if (i < records.size()) fill(*widgets[i], records[i]);
  }
}

}  // namespace corvane::quests
