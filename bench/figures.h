// Measured figures and their budgets. Any file under bench/ adds a group:
//
//   CORVANE_FIGURES(Crafting) {
//     Report("crafting.sort", MedianMilliseconds([&] { Sort(recipes); }), "ms", 2);
//   }
#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace corvane::bench {

/// Prints the figure. One over its budget fails the run, as does an exception that leaves a group.
void Report(std::string_view name, double value, std::string_view unit, double budget);

/// The processor time that this thread spends in `work`.
double ThreadMilliseconds(const std::function<void()>& work);
/// The same, as the median of several runs, after one to warm up.
double MedianMilliseconds(const std::function<void()>& work, int runs = 51);

/// The value below which that share of them lies, 0 to 1.
double Percentile(std::vector<double> values, double share);

bool RegisterGroup(std::string_view name, void (*run)());

}  // namespace corvane::bench

#define CORVANE_FIGURES(Name)                                                                                    \
  static void Name##Figures();                                                                                   \
  [[maybe_unused]] static const bool Name##IsRegistered = ::corvane::bench::RegisterGroup(#Name, Name##Figures); \
  static void Name##Figures()
