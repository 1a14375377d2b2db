// The tutorial area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::tutorial {

class IFTUEController;
class ITutorialHighlight;

}  // namespace corvane::tutorial
