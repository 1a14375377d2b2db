#pragma once

#include "game/battle/playback/attacks/playable_event.h"

// The attacks that fire a burst at each of several cells or guards in turn.
namespace corvane::battle {

class Rage_Effect;

/// Its shots only show: the guards take their damage together, at the hit marker.
class PatternAttack : public Timeline_PlayableEvent {
 protected:
  Routine Fire() override;
  void OnHit() override;
  void OnProjectileImpact(const Impact& impact) override { ShowImpact(impact.Point); }
  Shared<ShotData> GetShotData() const override;

  virtual Routine FireAt(Mark mark) { return FireBurst(std::move(mark)); }
  /// As its burst comes up, a guard that dodges steps aside and says so.
  virtual void DodgeAt(const Mark& mark) { Evade(mark.Guard); }
  /// The order in which it fires.
  virtual std::vector<Mark> Sweep() const { return Marks(); }
  /// How long it takes to turn to the next cell.
  virtual float SwingSeconds() const;
};

/// Sets a column of cells on fire. Those who dodge step aside as it aims, and a guard takes its blow as the first of
/// its shells lands.
class Column_SpecialAttack_PlayableEvent final : public PatternAttack {
 public:
  static void Describe(Fields<Column_SpecialAttack_PlayableEvent>& f);

 private:
  void OnAim() override;
  /// At the guard itself, dodging or not: it has said that it dodged as the column aimed.
  Routine FireAt(Mark mark) override { return FireBurst(std::move(mark), false); }
  void OnProjectileImpact(const Impact& impact) override;
  void OnHit() override;
  /// Half the pause between its shots.
  float SwingSeconds() const override { return FireDelay() / 2; }

  std::vector<Ref<GuardObject>> _struck;
};

/// Shells a cross of cells. Every shell strikes where it was aimed; the guards dodge or take their blows only when it
/// is over.
class Cross_SpecialAttack_PlayableEvent final : public PatternAttack {
 public:
  static void Describe(Fields<Cross_SpecialAttack_PlayableEvent>& f);

 private:
  void OnAim() override;
  Routine Fire() override;
  void OnHit() override;
};

/// Shoots through a row of cells, the nearest first. A guard loses its health as its cell comes up.
class Line_SpecialAttack_PlayableEvent final : public PatternAttack {
 public:
  static void Describe(Fields<Line_SpecialAttack_PlayableEvent>& f);

 private:
  /// It sights on the farthest guard of the line; with none on it, it neither turns nor charges.
  void OnAim() override;
  Routine FireAt(Mark mark) override;
  /// Only says so: it does not step aside from a line.
  void DodgeAt(const Mark& mark) override;
  /// It faces ahead as it sweeps, rather than each cell in turn.
  Routine Fire() override;
  std::vector<Mark> Sweep() const override;
  void OnHit() override;
  void OnProjectileImpact(const Impact&) override {}
};

/// Rakes several guards under an aura of rage. Each flinches under its burst, and gets its number after it.
class Rage_SpecialAttack_PlayableEvent final : public PatternAttack {
 public:
  static void Describe(Fields<Rage_SpecialAttack_PlayableEvent>& f);

 private:
  void OnAim() override;
  /// The guard of its first defence steps aside as it opens fire, if that defence is a dodge.
  Routine Fire() override;
  Routine FireAt(Mark mark) override;
  /// No other guard steps aside: the shots that miss it say that it dodged.
  void DodgeAt(const Mark&) override {}
  /// Its numbers count up as a salvo does.
  Shared<ShotData> GetShotData() const override { return Timeline_PlayableEvent::GetShotData(); }
  void OnHit() override;
  void OnProjectileImpact(const Impact& impact) override;

  Ref<Rage_Effect> _rageEffect;
};

}  // namespace corvane::battle
