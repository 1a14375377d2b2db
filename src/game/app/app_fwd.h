// The app area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::app {

class Backdrops;
class BaseView;
class ButtonClickReporter;
struct ChangeViewSignal;
class IAnalyticsController;
class IAudioController;
class IFeatureController;
class ISettingsController;
class IStateMachineController;
class IUpdateClientController;
class IViewController;
struct VersionInformation;
struct ViewChangedSignal;
class ViewOverlays;

}  // namespace corvane::app
