/*
 * Sets the light, colours, particles, sounds and camera noise of the source table. For a choice
 * SourceView resets the looks, applies the source's colours and the container's colour, and then
 * calls BackgroundFadeOut; the way back is BackgroundFadeIn, with a reset a little later. Arriving
 * rewards come in by signal and give a ripple, a new pitch and a shake. Lists are read by key or
 * rarity through Nearest, so a value off either end still finds an entry. The camera's noise is
 * either sway or shake, and the pending _shake call leads from the second back to the first.
 */
#include "game/economy/sources/source_table_vfx_helper.h"

#include <algorithm>

#include "core/log.h"
#include "core/signal_bus.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/trail_renderer.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "game/app/host.h"

namespace corvane::economy {
namespace {

using namespace engine;

constexpr float LightFadeSeconds = 1;
constexpr float LowestPitch = 0.8f;
constexpr float HighestPitch = 1.1f;
constexpr int LeastGlowingRarity = 2;
constexpr float ContainerGlow = 0.55f;
constexpr glm::vec3 DropGlowPosition{0, 25, 0};
/// Over the entry's frame and picture, under its labels.
constexpr int DropGlowSiblingIndex = 3;

// Holds the index within the list: with three entries, 7 gives the last and -1 the first. The size
// is taken as signed, so an empty list comes out at index 0, where at() throws instead of reading
// past the end.
template <class T>
const T& Nearest(const std::vector<T>& list, int index) {
  return list.at(std::max<std::ptrdiff_t>(std::min<std::ptrdiff_t>(index, std::ssize(list) - 1), 0));
}

}  // namespace

CORVANE_COMPONENT(SourceTable_VFXHelper);

void SourceTable_VFXHelper::SourceLook::Describe(Fields<SourceLook>& f) {
  f("openingEffect", &SourceLook::OpeningEffect).Required();
  f("lightColor", &SourceLook::LightColor);
  f("ringGradient", &SourceLook::RingGradient);
}

void SourceTable_VFXHelper::ItemRarityShakeSettings::Describe(Fields<ItemRarityShakeSettings>& f) {
  f("amplitudeGain", &ItemRarityShakeSettings::AmplitudeGain);
  f("frequencyGain", &ItemRarityShakeSettings::FrequencyGain);
  f("shakeDuration", &ItemRarityShakeSettings::ShakeDuration);
}

void SourceTable_VFXHelper::Describe(Fields<SourceTable_VFXHelper>& f) {
  using Self = SourceTable_VFXHelper;
  f("sourceLooks", &Self::_sourceLooks).Required();
  f("burstEffects", &Self::_burstEffects);
  f("shardBuildEffectParticles", &Self::_shardBuildEffectParticles).Required();
  f("shardContainerRenderer", &Self::_shardContainerRenderer).Required();
  f("itemRarityColors", &Self::_itemRarityColors).Required();
  f("shardTrailGradients", &Self::_shardTrailGradients).Required();
  f("itemRarityScreenShakeSettings", &Self::_itemRarityScreenShakeSettings).Required();
  f("dropRarityColors", &Self::_dropRarityColors).Required();
  f("dropRarityEmission", &Self::_dropRarityEmission).Required();
  f("rippleEffect", &Self::_rippleEffect).Required();
  f("rarityEffect", &Self::_rarityEffect).Required();
  f("virtualCamera", &Self::_virtualCamera).Required();
  f("cameraSway", &Self::_cameraSway);
  f("cameraShake", &Self::_cameraShake);
  f("uiAudioSource", &Self::_uiAudioSource).Required();
  f("tableSpotLight", &Self::_tableSpotLight).Required();
  f("directionalLight", &Self::_directionalLight).Required();
  f("lowIntensity", &Self::_lowIntensity);
  f("highIntensity", &Self::_highIntensity);
  f("fadeImage", &Self::_fadeImage).Required();
  f("fadeInOutTime", &Self::_fadeInOutTime);
  f("mainCamera", &Self::_mainCamera).Required();
  f("cardCamera", &Self::_cardCamera).Required();
  f("defaultMask", &Self::_defaultMask);
  f("cardMask", &Self::_cardMask);
  f.Operation("ToggleOpenningEffect", &Self::ToggleOpenningEffect);
  f.Operation("Shake", &Self::Shake);
}

void SourceTable_VFXHelper::Construct(SignalBus& bus) {
  _random = app::Host::Current().ForkRandom();
  bus.Subscribe<RewardEntryAppearAnimationFinishedSignal>(
      {this, [this](const RewardEntryAppearAnimationFinishedSignal& arrived) {
         ObjectOpeningEffect(arrived.RarityRoll, *arrived.Transform);
       }});
}

void SourceTable_VFXHelper::Awake() {
  // The alpha and the tint set in the scene are the values to return to, so they are read before
  // anything here changes them. BackgroundFadeIn below already fades to the stored alpha.
  _fadeImageAlpha = _fadeImage->Alpha();
  _tableSpotLightColor = _tableSpotLight->Tint;
  Sway();
  ColorShardContainer(Color::White);
  BackgroundFadeIn();
}

// The tint goes back to the one read in Awake, so a reset has to come before ChangeSourceColor;
// after it, the source's light would be lost. _currentOpeningEffect is kept, so
// ToggleOpenningEffect still acts on the last look chosen.
void SourceTable_VFXHelper::ResetSourceEffects() {
  for (const SourceLook& look : _sourceLooks) look.OpeningEffect->SetActive(false);
  _tableSpotLight->Tint = _tableSpotLightColor;
}

void SourceTable_VFXHelper::ChangeSourceColor(int sourceKey) {
  const SourceLook& look = Nearest(_sourceLooks, sourceKey);
  // The effect is only remembered here; ToggleOpenningEffect is what switches it on.
  _currentOpeningEffect = look.OpeningEffect;
  _tableSpotLight->Tint = look.LightColor;
  for (const auto& effect : _burstEffects) effect->ColorOverLife = look.RingGradient;
}

void SourceTable_VFXHelper::SetShardContainerColor(int maxItemRarity) {
  // With four colours, 4 is refused and 3 is the last to pass. The comparison is signed, so a
  // negative rarity passes too and takes the first colour through Nearest.
  if (maxItemRarity >= std::ssize(_itemRarityColors)) {
    return Log::Error("Source table VFX helper -> maxItemRarity = {} is greater than the itemRarityColors size = {}.",
                      maxItemRarity, _itemRarityColors.size());
  }
  ColorShardContainer(Nearest(_itemRarityColors, maxItemRarity));
}

void SourceTable_VFXHelper::ColorShardContainer(Color color) {
  _shardBuildEffectParticles->StartColor = color;
  _shardContainerRenderer->GetMaterial().Tint = color;
  // The glow follows the tint at a fixed share: white gives an emission of 0.55 in red, green and
  // blue.
  _shardContainerRenderer->GetMaterial().Emission = color * ContainerGlow;
}

void SourceTable_VFXHelper::ToggleOpenningEffect() {
  // Until ChangeSourceColor has run there is no effect to toggle, and the call does nothing.
  if (_currentOpeningEffect) _currentOpeningEffect->SetActive(!_currentOpeningEffect->ActiveInHierarchy());
}

void SourceTable_VFXHelper::BackgroundFadeIn() {
  DrawCardsInWorld(false);
  FadeLight(_lowIntensity);
  FadeBackground(_fadeImageAlpha);
}

void SourceTable_VFXHelper::BackgroundFadeOut() {
  DrawCardsInWorld(true);
  FadeLight(_highIntensity);
  FadeBackground(0);
}

// A fade started while another runs leaves it be: both write until each has ended.
void SourceTable_VFXHelper::FadeBackground(float alpha) {
  Tween::Value(this, _fadeImage->Alpha(), alpha, _fadeInOutTime, [this](float value) { _fadeImage->SetAlpha(value); });
}

// The card camera and the main camera's card mask take turns: one is in use exactly when the other
// is not. Both lines must change together, or the cards' layers are drawn by both cameras or by
// neither.
void SourceTable_VFXHelper::DrawCardsInWorld(bool inWorld) {
  _mainCamera->CullingMask = inWorld ? _cardMask : _defaultMask;
  _cardCamera->SetEnabled(!inWorld);
}

void SourceTable_VFXHelper::FadeLight(float intensity) {
  // Starts from the intensity of the moment, so turning back halfway through a fade begins without
  // a jump.
  Tween::Value(this, _directionalLight->Intensity, intensity, LightFadeSeconds,
               [this](float value) { _directionalLight->Intensity = value; });
}

void SourceTable_VFXHelper::HandleTrailEffectRarity(int itemRarity, TrailRenderer& trail) {
  trail.ColorGradient = Nearest(_shardTrailGradients, itemRarity);
  VaryPitch();
}

void SourceTable_VFXHelper::PlayTrailSound() {
  _uiAudioSource->Play();
}

// Trails and arriving rewards share one audio source, so the pitch set last is the one in force
// for both.
void SourceTable_VFXHelper::VaryPitch() {
  _uiAudioSource->SetPitch(_random.Range(LowestPitch, HighestPitch));
}

void SourceTable_VFXHelper::ObjectOpeningEffect(int itemRarity, Transform& entry) {
  // The ripple hangs under the entry's first child, so an entry must have at least one.
  Instantiate(_rippleEffect, entry.Node().Child(0));
  VaryPitch();
  Shake(itemRarity);
}

void SourceTable_VFXHelper::DropRarityEffect(int dropRarity, Transform& entry) {
  if (dropRarity < LeastGlowingRarity) return;
  const Ref<SceneObject> glow = Instantiate(_rarityEffect, entry);
  Transform& place = glow->GetTransform();
  // The rotation that the glow has relative to its parent becomes its rotation in the world, so a
  // tilted entry does not tilt the glow.
  place.SetRotation(place.LocalRotation());
  const auto systems = glow->GetComponentsInChildren<ParticleSystem>();
  // Drop rarities count from 1 and the lists from 0: rarity 2 reads index 1. Every system in the
  // glow is coloured, but only the first one found gets the emission rate.
  for (const auto& system : systems) system->StartColor = Nearest(_dropRarityColors, dropRarity - 1);
  systems.at(0)->RateOverTime = Nearest(_dropRarityEmission, dropRarity - 1);
  place.SetLocalPosition(DropGlowPosition);
  glow->SetSiblingIndex(DropGlowSiblingIndex);
}

void SourceTable_VFXHelper::Shake(int itemRarity) {
  const ItemRarityShakeSettings& settings = Nearest(_itemRarityScreenShakeSettings, itemRarity);
  _virtualCamera->Noise = {_cameraShake, settings.AmplitudeGain, settings.FrequencyGain};
  // The return to sway left by an earlier shake would cut this one short. With shakes of one
  // second started at 0 and 0.6, the camera settles at 1.6 and not at 1.
  _shake.Cancel();
  _shake = Tween::DelayedCall(this, settings.ShakeDuration, &SourceTable_VFXHelper::Sway);
}

void SourceTable_VFXHelper::Sway() {
  _virtualCamera->Noise = {_cameraSway};
}

}  // namespace corvane::economy
