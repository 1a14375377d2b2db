#pragma once

#include <vector>

#include "core/core_fwd.h"
#include "core/random.h"
#include "engine/animation/gradient.h"
#include "engine/animation/tween.h"
#include "engine/animation/virtual_camera.h"
#include "engine/engine_fwd.h"
#include "engine/render/layer_mask.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/economy/rewards/reward_entry_signals.h"

namespace corvane::economy {

/// The looks of the source table: its light, the colours of an opening, and the flourishes of the rewards. Keys and
/// rarities come from the backend, so one beyond a list takes the nearest entry. It lives with the scene.
class SourceTable_VFXHelper final : public engine::Component, public IDropRarityEffects {
 public:
  /// The opening of one visual effect id: common, unusual, rare.
  struct SourceLook {
    static void Describe(Fields<SourceLook>& f);
    Ref<engine::SceneObject> OpeningEffect;
    engine::Color LightColor;
    engine::Gradient RingGradient;
  };

  struct ItemRarityShakeSettings {
    static void Describe(Fields<ItemRarityShakeSettings>& f);
    float AmplitudeGain = 0;
    float FrequencyGain = 1;
    float ShakeDuration = 0;
  };

  static void Describe(Fields<SourceTable_VFXHelper>& f);
  void Construct(SignalBus& bus);

  /// Switches every opening effect off.
  void ResetSourceEffects();
  void ChangeSourceColor(int sourceKey);
  /// A rarity without a colour is logged as an error, and changes nothing.
  void SetShardContainerColor(int maxItemRarity);
  void ToggleOpenningEffect();

  /// Dims the table, and lifts the cards over the interface.
  void BackgroundFadeIn();
  /// Lights the table, and puts the cards into its world.
  void BackgroundFadeOut();

  /// The trail's colours, and a new pitch for the next sound.
  void HandleTrailEffectRarity(int itemRarity, engine::TrailRenderer& trail);
  void PlayTrailSound();
  /// A ripple behind a reward's entry, a new pitch, and a shake.
  void ObjectOpeningEffect(int itemRarity, engine::Transform& entry);
  void DropRarityEffect(int dropRarity, engine::Transform& entry) override;
  void Shake(int itemRarity);

 private:
  void Awake() override;
  void ColorShardContainer(engine::Color color);
  void FadeLight(float intensity);
  void FadeBackground(float alpha);
  void VaryPitch();
  void DrawCardsInWorld(bool inWorld);
  void Sway();

  std::vector<SourceLook> _sourceLooks;
  std::vector<Ref<engine::ParticleSystem>> _burstEffects;
  Ref<engine::ParticleSystem> _shardBuildEffectParticles;
  Ref<engine::ModelRenderer> _shardContainerRenderer;
  // By item rarity.
  std::vector<engine::Color> _itemRarityColors;
  /// The colours of a reward's trail, by its rarity.
  std::vector<engine::Gradient> _shardTrailGradients;
  std::vector<ItemRarityShakeSettings> _itemRarityScreenShakeSettings;
  // By drop rarity, from 1.
  std::vector<engine::Color> _dropRarityColors;
  std::vector<float> _dropRarityEmission;
  engine::Template _rippleEffect;
  engine::Template _rarityEffect;

  Ref<engine::VirtualCamera> _virtualCamera;
  engine::NoiseProfile _cameraSway;
  engine::NoiseProfile _cameraShake;
  Ref<engine::AudioSource> _uiAudioSource;
  Ref<engine::Light> _tableSpotLight;
  Ref<engine::Light> _directionalLight;
  float _lowIntensity = 0;
  float _highIntensity = 1;
  Ref<engine::Image> _fadeImage;
  float _fadeInOutTime = 0.5f;
  Ref<engine::Camera> _mainCamera;
  Ref<engine::Camera> _cardCamera;
  engine::LayerMask _defaultMask;
  engine::LayerMask _cardMask;

  Ref<engine::SceneObject> _currentOpeningEffect;
  engine::Color _tableSpotLightColor;
  float _fadeImageAlpha = 0;
  engine::Tween _shake;
  Random _random;
};

}  // namespace corvane::economy
