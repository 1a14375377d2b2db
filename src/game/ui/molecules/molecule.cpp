/*
 * Small text, picture and card widgets that find their own parts. The text and picture widgets use
 * the child bound in the layout, or else the component on their own object. The card passes its
 * heading and body to two text widgets, either as finished text or as terms to translate.
 */
#include "game/ui/molecules/molecule.h"

#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/text/label.h"
#include "engine/text/localized_text.h"
#include "engine/ui/image.h"

namespace corvane::ui {

using namespace engine;

namespace {

// A label without a LocalizedText shows the term itself as plain text.
void ShowTerm(LabelMolecule& label, std::string_view term) {
  if (const Ref<LocalizedText> loca = label.GetLoca()) {
    loca->SetTerm(term);
  } else {
    label.SetValue(term);
  }
}

}  // namespace

CORVANE_COMPONENT(LabelMolecule);
CORVANE_COMPONENT(ImageMolecule);
CORVANE_COMPONENT(TooltipMolecule);

void LabelMolecule::Describe(Fields<LabelMolecule>& f) {
  f("label", &LabelMolecule::_label);
}

Label& LabelMolecule::GetLabel() const {
  // With no child bound, the object itself must carry a Label, since the result is dereferenced.
  return _label ? *_label : *GetComponent<Label>();
}

void LabelMolecule::SetValue(std::string_view value) {
  GetLabel().SetText(value);
}

Ref<LocalizedText> LabelMolecule::GetLoca() const {
  return GetLabel().GetComponent<LocalizedText>();
}

void ImageMolecule::Describe(Fields<ImageMolecule>& f) {
  f("imageIcon", &ImageMolecule::_imageIcon);
}

Ref<Image> ImageMolecule::GetImage() const {
  return _imageIcon ? _imageIcon : GetComponent<Image>();
}

void ImageMolecule::SetSprite(Sprite sprite) {
  GetImage()->SetOverrideSprite(std::move(sprite));
}

void TooltipMolecule::Describe(Fields<TooltipMolecule>& f) {
  f("header", &TooltipMolecule::_header).Required();
  f("body", &TooltipMolecule::_body).Required();
  f.Operation("Show", &TooltipMolecule::Show);
}

void TooltipMolecule::SetData(std::string_view header, std::string_view body) {
  Show();
  _header->SetValue(header);
  _body->SetValue(body);
}

void TooltipMolecule::SetDataTerms(std::string_view header, std::string_view body) {
  // Terms go through LocalizedText where there is one, whereas SetData writes straight to the
  // labels.
  ShowTerm(*_header, header);
  ShowTerm(*_body, body);
  Show();
}

void TooltipMolecule::Update() {
  if (Input::Current().WasPointerPressed()) Hide();
}

}  // namespace corvane::ui
