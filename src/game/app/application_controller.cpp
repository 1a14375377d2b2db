/*
 * Listens to the log and to the engine's memory warnings between `Initialize` and `Dispose`. An
 * exception is handled in two steps: the log handler marks it and books a call for the next frame,
 * and that call stops the tweens and fires the notice whose callbacks restart the game. Low memory
 * is answered at once, with counts in the log and then a release of unused assets.
 */
#include "game/app/application_controller.h"

#include "core/scheduler.h"
#include "engine/animation/tween.h"
#include "engine/assets/catalogue.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/model.h"
#include "engine/render/model_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/transform.h"
#include "game/app/control.h"
#include "game/ui/popups/notice_popup_signal.h"

namespace corvane::app {

using namespace engine;

ApplicationController::ApplicationController(SignalBus& signalBus) : _signalBus(signalBus) {
  Engine::Current().GetWindow().AllowSleep(true);
}

void ApplicationController::Initialize() {
  Log::MessageReceived() += {this, &ApplicationController::OnLogMessage};
  Engine::Current().LowMemory += {this, &ApplicationController::OnLowMemory};
}

void ApplicationController::Dispose() {
  Log::MessageReceived().RemoveAll(*this);
  Engine::Current().LowMemory.RemoveAll(*this);
}

void ApplicationController::OnLogMessage(const LogMessage& message) {
  // The flag is exchanged last, so only an exception that comes outside a restart sets it; tested
  // first, an ordinary message would use up the one notice. Nothing sets it back: a second
  // exception finds it true and returns here.
  if (message.Type != LogType::Exception || Control::IsRestarting() || std::exchange(_noticeIsDue, true)) return;
  Log::Error("{}", message.Text);
  // The exception may be logged from the middle of a tween's step or of a layout pass.
  Scheduler::Current().RunNextFrame({this, &ApplicationController::ShowRestartNotice});
}

void ApplicationController::ShowRestartNotice() {
  // A restart may have begun in the time since this call was booked.
  if (Control::IsRestarting()) return;
  // Comes before the notice is fired, so that it cannot cancel a tween that the notice starts.
  Tween::CancelAll();
  auto notice = ui::NoticePopupSignal::FromError({.Code = "something-broke"}, {.OnClick = &Control::Restart},
                                                 &Control::RestartBecauseOfException);
  notice.NoDisposeButtonCenter = true;
  _signalBus.Fire(notice);
}

void ApplicationController::OnLowMemory() const {
  Log::Info("All {}", Object::AllocatedCount() + Assets().LoadedCount());
  Log::Info("Textures {}", Assets().LoadedCount<Texture>());
  Log::Info("AudioClips {}", Assets().LoadedCount<AudioClip>());
  Log::Info("Meshes {}", Assets().LoadedCount<Model>());
  // A material is no asset here: each model renderer draws with a copy of its own, so there are as many.
  Log::Info("Materials {}", Scenes().FindComponents<ModelRenderer>(Inactive::Include).size());
  Log::Info("GameObjects {}", Scenes().FindComponents<Transform>(Inactive::Include).size());
  Log::Info("Components {}", Scenes().FindComponents<Component>(Inactive::Include).size());
  // Released after the counts, so that the log shows what was loaded when memory ran low.
  Assets().ReleaseUnused();
}

}  // namespace corvane::app
