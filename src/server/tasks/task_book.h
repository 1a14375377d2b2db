#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "game/challenges/model/task.h"

namespace corvane::server {

class Content;
class Player;

/// A character's tasks within one request: the definitions of "Tasks" joined with the stored progress.
///
/// Every daily that the character's level allows is held. A general task with a `minLevel` is held from that level on;
/// one without it once it has been assigned. A collected one stays held, and collected.
class TaskBook {
 public:
  TaskBook(Player& player, const Content& content) : _player(player), _content(content) {}

  static bool IsDaily(const challenges::Task& task) { return task.TaskType == "daily"; }

  /// Copies, of which a changed one must be saved.
  [[nodiscard]] challenges::TaskCollection Dailies() const;
  [[nodiscard]] challenges::TaskCollection GeneralTasks() const;
  [[nodiscard]] challenges::TasksDetails Details() const;
  void Save(const challenges::Task& task);

  /// Refuses an id that is no general task. One that is held already keeps its progress.
  void Assign(int taskId);
  void MarkStepCollected(int threshold);
  /// Forgets the dailies' progress and the collected steps.
  void BeginDay();

 private:
  const std::vector<challenges::Task>& Definitions() const;
  bool IsHandedOut(const challenges::Task& task) const;
  Shared<challenges::Task> WithProgress(const challenges::Task& definition) const;

  Player& _player;
  const Content& _content;
};

}  // namespace corvane::server
