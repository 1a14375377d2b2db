/*
 * Gathers what probes report in one string that the whole test program shares, and registers the
 * probes' fields and operations under the names that markup and messages use.
 */
#include "engine/scene/probes.h"

#include <fmt/format.h>

#include "engine/scene/component_type.h"

namespace corvane::test {
namespace {

std::string trace;

}  // namespace

CORVANE_COMPONENT(Probe);
CORVANE_COMPONENT(TickingProbe);
CORVANE_COMPONENT(ProbeOwner);

std::string TakeTrace() {
  return std::exchange(trace, {});
}

void Trace(std::string_view entry) {
  // A space goes before each entry but the first: "a.awake" and "a.enable" give "a.awake
  // a.enable".
  trace.append(trace.empty() ? "" : " ").append(entry);
}

void Probe::Row::Describe(Fields<Row>& f) {
  f("count", &Row::Count);
  f("target", &Row::Target);
  f("weights", &Row::Weights);
}

void Probe::Describe(Fields<Probe>& f) {
  f("text", &Probe::Text);
  f("number", &Probe::Number);
  f("tint", &Probe::Tint);
  f("partner", &Probe::Partner);
  f("rows", &Probe::Rows);
  f("source", &Probe::Source);
  f("onFired", &Probe::Fired);
  f.Operation("Note", &Probe::Note);
}

void Probe::Hook(std::string_view name) {
  // Noted before the handlers run, since one of them may destroy the probe or throw.
  Note(std::string(name));
  Hooked(name);
}

void ProbeOwner::Describe(Fields<ProbeOwner>& f) {
  f("part", &ProbeOwner::Part).Required();
  f.Operation("Take", [](ProbeOwner& owner, int value) { Trace(fmt::format("{}.took{}", owner.Name(), value)); });
}

}  // namespace corvane::test
