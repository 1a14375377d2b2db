// The data area's interfaces, signals and records that other areas name, declared without their definitions.
#pragma once

namespace corvane::data {

struct BalanceSettingsTutorialPackage;
class ICloudSyncController;
class IDatabaseController;
class IDownloadController;
class ILocalizationController;
class ISyncedCollectionService;
struct ItemQualityAssetReferences;
class UiAssetService;

}  // namespace corvane::data
