#include "core/fields.h"
#include "core/waits.h"
#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/scrollbar.h"

namespace corvane::ui {
namespace {

using namespace engine;

/// Keeps a scrollbar's handle at its smallest, however much its view holds: `<ScrollTrack with="ScrollbarMeta"
/// scrollRect="list" handleImage="handle"/>`. The handle hides for the two frames in which it settles.
class ScrollbarMeta final : public Component {
  using Self = ScrollbarMeta;

 public:
  static void Describe(Fields<Self>& f) {
    f("scrollRect", &Self::_scrollRect);
    f("scrollbar", &Self::_scrollbar);
    f("handleImage", &Self::_handleImage);
    f.Operation("UpdateScrollbarSize", [](Self& self, float value) { self.UpdateScrollbarSize(value); });
  }

  void UpdateScrollbarSize(float) {
    if (_scrollbar) _scrollbar->SetSize(0);
  }

 private:
  void OnEnable() override {
    if (!_scrollbar) _scrollbar = GetComponent<Scrollbar>();
    if (_scrollRect) _scrollRect->OnValueChanged += {this, [this](glm::vec2) { UpdateScrollbarSize(0); }};
    StartRoutine(Reset());
  }

  void OnDisable() override {
    if (_scrollRect) _scrollRect->OnValueChanged.RemoveAll(*this);
  }

  Routine Reset() {
    if (_handleImage) _handleImage->SetEnabled(false);
    co_await NextFrame();
    UpdateScrollbarSize(0);
    co_await NextFrame();
    if (_handleImage) _handleImage->SetEnabled(true);
  }

  Ref<ScrollView> _scrollRect;
  Ref<Scrollbar> _scrollbar;
  Ref<Graphic> _handleImage;
};

}  // namespace

CORVANE_COMPONENT(ScrollbarMeta);

}  // namespace corvane::ui
