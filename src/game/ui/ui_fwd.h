// The shared widgets that areas name, declared without their definitions.
#pragma once

namespace corvane::ui {

// These names are incomplete types here, enough for references, pointers and Ref members such as
// those of the reward classes. Code that calls a member, derives from a class or creates one needs
// the header that defines it.
class ArenaPositionLabel;
class ButtonMeta;
class ContainerScreenAligner;
class FadeablePanel;
class HandheldActivityController;
class HideablePanel;
class HoldToConfirm;
class HorizontalContentRescaler;
class HorizontalRecyclingListView;
class ItemCard;
class ItemContainer;
class ItemPreview;
class ItemTile;
class KelmarButton;
class KelmarDropdown;
class KelmarFeedback;
class KelmarFeedback_GuardUpgrade;
class KelmarFeedback_ItemUpgrading;
class KelmarSelectorHorizontal;
class KelmarSliderFunctions;
class KelmarTimer;
class LabelTimer;
class LevelingPopup;
class LootLimitPanel;
class MaterialLod;
class MenuTile;
class OpenHyperlinks;
class OutcomePanel;
class PurchaseButtonMolecule;
class RewardArenaRank;
// Declaring a class again is legal, so this can stand before or after the full definition in the
// same translation unit.
class RewardBanner;
class RewardContentCard;
class RewardContentPreview;
class RewardPopup;
class ShardPanelMolecule;
class SharedFindPanel;
class StarRatingMolecule;
class StatsContainer;
class Tab;
class TextSizer;
class TiledContentRescaler;
class ToggleColor;
class ToggleFont;
class ToggleGraphic;
class TooltipDisplayer;
class TotalPowerStatsPanel;
class UIAnimationSequencer;
class UISwitch;
class VerticalContentRescaler;

}  // namespace corvane::ui
