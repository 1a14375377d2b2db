// The core's classes that game headers name, declared without their definitions.
#pragma once

namespace corvane {

class Container;
class SignalBus;

}  // namespace corvane
