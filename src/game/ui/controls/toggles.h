#pragma once

#include "engine/engine_fwd.h"
#include "engine/render/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/text/font_material.h"

namespace corvane::ui {

// Switches between two looks, written as `on` and `off`. Each works on its `target`, by default its own object.

class ToggleColor final : public engine::Component {
 public:
  static void Describe(Fields<ToggleColor>& f);

  void SetColor(bool active);

 private:
  Ref<engine::Graphic> _target;
  engine::Color _active, _inactive;
};

class ToggleGraphic final : public engine::Component {
 public:
  static void Describe(Fields<ToggleGraphic>& f);

  void SetGraphic(bool active);

 private:
  Ref<engine::Image> _target;
  engine::Sprite _active, _inactive;
};

class ToggleFont : public engine::Component {
 public:
  static void Describe(Fields<ToggleFont>& f);

  void SetMaterial(bool active);

 private:
  Ref<engine::Label> _target;
  engine::FontMaterial _active, _inactive;
};

}  // namespace corvane::ui
