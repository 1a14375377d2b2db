#pragma once

#include <string_view>

#include "core/async.h"
#include "engine/engine_fwd.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_component.h"

namespace corvane::ui {

/// The base of the small widgets that screens are put together from.
class Molecule : public engine::UiComponent {
 public:
  /// Ends once the molecule has its dependencies.
  virtual Async<> AwaitInjectAsync() { return {}; }
};

/// A text: the child "label", or else the label on its own object.
class LabelMolecule : public Molecule {
 public:
  static void Describe(Fields<LabelMolecule>& f);

  virtual void SetValue(std::string_view value);
  /// Empty for a label without a term.
  virtual Ref<engine::LocalizedText> GetLoca() const;
  engine::Label& GetLabel() const;

 private:
  Ref<engine::Label> _label;
};

/// A picture: the child "imageIcon", or else the image on its own object.
class ImageMolecule : public Molecule {
 public:
  static void Describe(Fields<ImageMolecule>& f);

  void SetSprite(engine::Sprite sprite);
  Ref<engine::Image> GetImage() const;

 private:
  Ref<engine::Image> _imageIcon;
};

/// A card with a heading and a text, shown and hidden by its owner. The theme's <TooltipCard/>.
class TooltipMolecule final : public Molecule {
 public:
  static void Describe(Fields<TooltipMolecule>& f);

  /// Both also show the card.
  void SetData(std::string_view header, std::string_view body);
  void SetDataTerms(std::string_view header, std::string_view body);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

 private:
  Ref<LabelMolecule> _header;
  Ref<LabelMolecule> _body;
};

}  // namespace corvane::ui
