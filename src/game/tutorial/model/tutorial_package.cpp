/*
 * Names the data fields of a starting package and of the backend's answer that carries one.
 */
#include "game/tutorial/model/tutorial_package.h"

#include "core/fields.h"

namespace corvane::tutorial {

void TutorialPackage::Describe(Fields<TutorialPackage>& f) {
  f("studioName", &TutorialPackage::StudioName);
  f("tutorialPackageID", &TutorialPackage::TutorialPackageID);
  f("rewards", &TutorialPackage::Rewards);
}

void SelectTutorialPackageResponse::Describe(Fields<SelectTutorialPackageResponse>& f) {
  // Takes in the fields of the base response, so that they are filled along with the package.
  f.Base<backend::GSResponse>();
  f("tutorialPackage", &SelectTutorialPackageResponse::TutorialPackage);
}

}  // namespace corvane::tutorial
