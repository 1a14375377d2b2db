/*
 * Runs the registered groups of figures and turns the outcome into the exit code. Groups enter a
 * shared map during static initialisation, before main runs those whose name contains the first
 * argument. A figure over its budget, an exception out of a group and a filter that matches
 * nothing set the same flag, which makes the program return 1 at the end; the remaining groups
 * still run.
 */
#include <algorithm>
#include <ctime>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "figures.h"

namespace corvane::bench {
namespace {

bool failed = false;

std::map<std::string_view, void (*)()>& Groups() {
  // Built on first use, because the registrations in other source files run during static
  // initialisation, in an order that the language leaves open between files.
  static std::map<std::string_view, void (*)()> groups;
  return groups;
}

double ThreadClock() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

void Fail(std::string_view what, std::string_view why) {
  fmt::print(stderr, "{}: {}\n", what, why);
  failed = true;
}

void RunGroups(std::string_view filter) {
  bool any = false;
  for (const auto& [name, run] : Groups()) {
    if (!name.contains(filter)) continue;
    any = true;
    try {
      run();
    } catch (const std::exception& error) {
      Fail(name, error.what());
    }
  }
  if (!any) Fail(filter, "no such group");
}

void ListGroups() {
  for (const auto& [name, run] : Groups()) fmt::print("{}\n", name);
}

}  // namespace

bool RegisterGroup(std::string_view name, void (*run)()) {
  // A name registered twice keeps its first function, and the second call gives false.
  return Groups().emplace(name, run).second;
}

void Report(std::string_view name, double value, std::string_view unit, double budget) {
  fmt::print("{} {:.4g} {} {:g}\n", name, value, unit, budget);
  // Negated rather than written as value > budget, so that a NaN, such as a ratio of 0 to 0, fails
  // too.
  if (!(value <= budget)) Fail(name, "over its budget");
}

double ThreadMilliseconds(const std::function<void()>& work) {
  const double start = ThreadClock();
  work();
  return ThreadClock() - start;
}

double MedianMilliseconds(const std::function<void()>& work, int runs) {
  work();
  std::vector<double> times(runs);
  for (double& time : times) time = ThreadMilliseconds(work);
  std::ranges::sort(times);
  return times[times.size() / 2];
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) throw std::runtime_error("nothing was measured");
  std::ranges::sort(values);
  // Rounds the index down: with 600 values and a share of 0.99 it is 0.99 * 599 = 593.01, so
  // element 593 of the sorted values.
  return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
}

}  // namespace corvane::bench

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--list") return corvane::bench::ListGroups(), 0;
  corvane::bench::RunGroups(argc > 1 ? argv[1] : "");
  return corvane::bench::failed ? 1 : 0;
}
