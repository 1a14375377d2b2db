/*
 * Drives a slider as a lock display, with its value, fill colour and lock icon set together by
 * Show.
 */
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_codecs.h"

namespace corvane::ui {

using namespace engine;

namespace {

/// Fills its bar and shows the part "lockedIcon" while it is locked.
class IsClipLocked final : public Component {
 public:
  using Requires = Components<Slider>;
  static void Describe(Fields<IsClipLocked>& f) {
    f("isLocked", &IsClipLocked::_isLocked);
    f("lockedIcon", &IsClipLocked::_lockedIcon).Required();
    f("lockedColor", &IsClipLocked::_lockedColor);
    f("normalColor", &IsClipLocked::_normalColor);
    f.Operation("Lock", [](IsClipLocked& self) { self.Show(true, {1, 0, 0, 1}); });
    f.Operation("Unlock", [](IsClipLocked& self) { self.Show(false, self._normalColor); });
  }

 private:
  void Start() override {
    // An unlocked start touches nothing: icon, value and colour stay as the template made them
    // until an operation runs.
    if (_isLocked) Show(true, _lockedColor);
  }

  void Show(bool locked, Color fill) {
    const Ref<Slider> bar = GetComponent<Slider>();
    _lockedIcon->SetActive(locked);
    // Replaces whatever the bar showed; unlocking empties it and does not bring back the earlier
    // value.
    bar->SetValue(locked ? 1 : 0);
    // The tint goes to the fill alone, so the template's bar needs a fill rectangle with an Image
    // on it.
    bar->FillRect()->GetComponent<Image>()->SetColor(fill);
  }

  Ref<SceneObject> _lockedIcon;
  Color _lockedColor = Color::White;
  Color _normalColor = Color::White;
  bool _isLocked = false;
};

}  // namespace

CORVANE_COMPONENT(IsClipLocked);

}  // namespace corvane::ui
