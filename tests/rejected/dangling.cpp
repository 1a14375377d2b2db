// Ways to dangle that must not compile. Each test turns one of them on and looks for the compiler's reason.

#include <string>
#include <string_view>

#include "core/async.h"
#include "core/callback.h"

namespace corvane {

class Panel : public Object {
 public:
#if defined(REFERENCE_PARAMETER)
  Async<> Show(const std::string& text) { co_return static_cast<void>(text); }
#elif defined(VIEW_PARAMETER)
  Async<> Show(std::string_view text) { co_return static_cast<void>(text); }
#elif defined(CAPTURING_LAMBDA)
  void Show() {
    [this]() -> Async<> { co_return Close(); }().Forget();
  }
#elif defined(BARE_THIS)
  void Show() {
    _onClose = [this] { Close(); };
  }
#endif
  void Close() { _onClose(); }

 private:
  Callback<void()> _onClose;
};

}  // namespace corvane
