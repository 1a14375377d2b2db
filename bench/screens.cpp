#include <algorithm>
#include <chrono>
#include <ranges>

#include <fmt/format.h>
#include <sys/resource.h>

#include "core/enum_names.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/render_system.h"
#include "figures.h"
#include "game/items/model/item_category.h"
#include "memory_breakdown.h"
#include "running_game.h"

namespace corvane::bench {
namespace {

using app::States;

/// Every screen that the lounge leads to, in the order that a player might visit them.
const std::vector<app::ChangeViewSignal> Tour{
    {States::QuestLines}, {States::Hangar}, {States::Collection},
    {States::Character},  {States::Guard},  {States::Item, items::ItemCategory::Weapon},
    {States::Source},     {States::Shop},   {States::Dailies},
    {States::Calendar},   {States::Chat},   {States::Arena},
    {States::Top25},      {States::Salary}, {States::Challenges},
    {States::Teams},      {States::News},   {States::Settings},
    {States::Lounge}};
constexpr int SettledFrames = 60;
constexpr int DrawnFrames = 15;
constexpr int SlowestSwitchesShown = 3;

double Since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A frame of logic with its drawing rehearsed. Its real time is what a player waits for, the driver aside; the time
/// of this thread alone tells the main thread's own work from its waits, for the workers or for the disk.
struct Frame {
  double Real = 0;
  double Main = 0;
};

Frame RehearsedFrame(RunningGame& game) {
  const auto start = std::chrono::steady_clock::now();
  const double main = ThreadMilliseconds([&] {
    game.RunFrame();
    engine::GetSystem<engine::RenderSystem>().Rehearse();
  });
  return {Since(start), main};
}

/// The slowest frame of one switch.
struct Switch {
  States To = States::Lounge;
  Frame Slowest;
  int At = 0;
  int Frames = 0;
};

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

// A tour of every screen at 1280x720 with an account that has everything open and a full inventory, and then a
// battle of six against six.
CORVANE_FIGURES(Screens) {
  RunningGame game("level-cap");
  game.RunUntilLounge();
  auto& renderer = engine::GetSystem<engine::RenderSystem>();

  std::vector<double> processor;
  std::vector<Switch> switches;
  int drawCalls = 0;
  States busiest = States::Lounge;
  std::vector<double> lounge;
  MemoryBreakdown fullest;
  States fullestAt = States::Lounge;
  const auto noteMemory = [&](States at) {
    const MemoryBreakdown memory = MemoryBreakdown::Now();
    if (memory.Resident <= fullest.Resident) return;
    fullest = memory;
    fullestAt = at;
  };
  for (const app::ChangeViewSignal& screen : Tour) {
    const States state = screen.State;
    Switch& change = switches.emplace_back(Switch{.To = state});
    game.ShowScreen(screen, [&] {
      const Frame frame = RehearsedFrame(game);
      if (frame.Real > change.Slowest.Real) {
        change.Slowest = frame;
        change.At = change.Frames;
      }
      ++change.Frames;
    });

    for (int frame = 0; frame < SettledFrames; ++frame) {
      const double logic = ThreadMilliseconds([&] { game.RunFrame(); });
      processor.push_back(logic + ThreadMilliseconds([&] { renderer.Rehearse(); }));
    }
    for (int frame = 0; frame < (state == States::Lounge ? DrawnFrames : 1); ++frame) {
      const auto start = std::chrono::steady_clock::now();
      game.RunFrame();
      game.GetEngine().Draw();
      renderer.GetFrameRenderer().Finish();
      if (state == States::Lounge) lounge.push_back(Since(start));
      if (renderer.Statistics().DrawCalls > drawCalls) {
        drawCalls = renderer.Statistics().DrawCalls;
        busiest = state;
      }
    }
    noteMemory(state);
  }
  fmt::print("# the most draw calls are on the screen {}\n", EnumName(busiest));
  std::ranges::sort(switches, std::greater(), [](const Switch& change) { return change.Slowest.Real; });
  for (const Switch& change : switches | std::views::take(SlowestSwitchesShown)) {
    fmt::print("# switch to {}: {:.1f} ms at frame {} of {}, {:.1f} ms of it on the main thread\n", EnumName(change.To),
               change.Slowest.Real, change.At + 1, change.Frames, change.Slowest.Main);
  }

  Report("menus.processor_p99", Percentile(processor, 0.99), "ms", 2);
  Report("menus.longest_switch_frame", switches.front().Slowest.Real, "ms", 33);
  Report("menus.draw_calls", drawCalls, "", 60);
  Report("lounge.software_frame", Percentile(lounge, 0.5), "ms", 50);

  const Ref<battle::IBattlePlaybackController> playback = game.StartBattle("blue-3", "red-3", 1);
  for (int frame = 0; playback->HasStarted(); ++frame) {
    game.RunFrame();
    // The battle as it would be seen, now and then.
    if (frame % SettledFrames == 0) {
      game.GetEngine().Draw();
      noteMemory(States::Battle);
    }
  }
  fullest.Print(fmt::format("at its fullest, on the screen {}", EnumName(fullestAt)));
  Report("memory.peak_resident", PeakResidentMegabytes(), "MB", 180);
}

}  // namespace corvane::bench
