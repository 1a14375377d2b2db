#pragma once

#include <string>
#include <vector>

#include "engine/ui/selectable.h"

namespace corvane::engine {

class Label;
class ScrollView;
class Toggle;

// Shows one of several texts, and at a click a list to pick another from; the theme's <Select> has all its parts.
// The list opens below the control, or above where there is more room.
class Dropdown : public Selectable, public IClickHandler {
 public:
  static void Describe(Fields<Dropdown>& f);

  Dropdown() { _sinksWhenPressed = false; }

  const std::vector<std::string>& Options() const { return _options; }
  // The value is kept within the new options, without notice.
  void SetOptions(std::vector<std::string> options);

  // The index of the chosen option; zero when there are none.
  int Value() const { return _value; }
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  bool IsOpen() const;
  void Show();
  void Hide();

  void OnPointerClick(const PointerEvent& event) override;
  void OnSubmit() override;
  bool OnKey(const InputEvent& event) override;

  Event<int> OnValueChanged;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void FillList();
  void PlaceList();
  void Pick(int index);

  Ref<Label> _caption;
  Ref<SceneObject> _popup;
  Ref<ScrollView> _list;
  Ref<Toggle> _row;  // Inactive; the rows are copies of it.
  std::vector<Ref<Toggle>> _rows;
  std::vector<std::string> _options;
  int _value = 0;
};

}  // namespace corvane::engine
