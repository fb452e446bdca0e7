/*
 * Turns pointer and key calls into handler calls on scene objects, and into edits of the focused
 * text edit. Down and Up go through Move first, so the carried object and the hover are brought to
 * the new point before the press or release acts. The hovered, dragged and focused objects are
 * held by name, and Forget takes a deleted name out of this state. Tick repeats the carrying and
 * the hover test for a pointer that stands still.
 */
#include "engine/input.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/world.h"

namespace ashenveil {
namespace {

// True for the second and later bytes of a UTF-8 character, which have the form 10xxxxxx: of the
// pair 0xc3 0xa9, only 0xa9 matches.
bool ContinuesCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xc0) == 0x80; }
// Without the cast, a signed char would make the bytes of non-ASCII characters negative, and they
// would count as control characters.
bool IsControl(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == 0x7f; }

void DropLastCharacter(std::string& text) {
  while (!text.empty() && ContinuesCharacter(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

// Cuts the text after its first `most` characters, in one pass however long it is.
void KeepFirstCharacters(std::string& text, int most) {
  int count = 0;
  for (size_t at = 0; at < text.size(); ++at) {
    if (!ContinuesCharacter(text[at]) && count++ == most) return text.resize(at);
  }
}

}  // namespace

void Input::Move(Vec point) {
  engine_.Run([&] {
    pointer_ = point;
    CarryDragged();
    UpdateHover();
  });
}

void Input::Down(Vec point) {
  engine_.Run([&] {
    Move(point);
    is_down_ = true;
    // While something is carried, a press drops it and does not reach the object below.
    if (!dragged_.empty()) return Drop();

    const Obj hit = engine_.scene[engine_.scene.PickAt(point)];
    if (hit.kind() == Kind::kTextEdit) focus_ = hit.name();
    hit.Call(Slot::kDown);
    // The handler just called may have started a drag or asked for a switch, so both are tested
    // only now.
    if (hit.props().drag && dragged_.empty() && !engine_.switch_pending()) StartDrag(hit.name());
  });
}

void Input::Up(Vec point) {
  engine_.Run([&] {
    Move(point);
    is_down_ = false;
    Scene& scene = engine_.scene;
    // Taken out before the up handler runs: an action registered during this release waits for the
    // next one.
    const std::vector<Release> releases = std::exchange(releases_, {});
    scene[scene.PickAt(point)].Call(Slot::kUp);
    if (!dragged_.empty() && scene[dragged_].props().realdrag) Drop();
    for (const Release& release : releases) {
      // An earlier action may have deleted this owner.
      if (scene.Exists(release.owner)) engine_.Run(release.action);
    }
  });
}

void Input::KeyPress(int code, bool alt) {
  engine_.Run([&] {
    if (alt && code == kKeyF1) {
      if (engine_.developer) engine_.bus.Send(Event_AltF1);
      return;
    }
    const Obj edit = engine_.scene[LiveFocus()];
    // A text edit keeps the keys that type, but not those that freeze the game for a review.
    if (!edit.Exists() || code == kKeyPause || code == kKeyF12) {
      if (engine_.developer)
        engine_.bus.Send(Event_Level_CheatKeyPressed, Value::Map({{"key", code}}));
    } else if (code == kKeyEnter) {
      edit.Call(Slot::kTextEnter);
    } else if (code == kKeyBackspace) {
      std::string text = edit.ShownText();
      DropLastCharacter(text);
      edit.SetRawText(text);
    }
  });
}

void Input::Type(const std::string& text) {
  const Obj edit = engine_.scene[LiveFocus()];
  if (!edit.Exists()) return;
  std::string typed = edit.ShownText() + text;
  std::erase_if(typed, IsControl);
  KeepFirstCharacters(typed, std::max(0, edit.props().max_length));
  edit.SetRawText(typed);
}

std::string Input::LiveFocus() const {
  const World& world = engine_.scene.world();
  const Node* edit = world.Find(focus_);
  if (!edit || !world.InLiveTree(*edit)) return "";
  // A hidden, inactive or inputless ancestor silences the edit too. focus_ is kept, so typing
  // works again once they are all back.
  for (const Node* node = edit; node; node = node->parent) {
    if (!node->props.input || !node->props.active || !node->props.visible) return "";
  }
  return focus_;
}

void Input::OnNextRelease(const std::string& owner, Callback action) {
  releases_.push_back({owner, std::move(action)});
}

void Input::StartDrag(const std::string& name) {
  const Obj object = engine_.scene[name];
  if (!object.Exists()) return;
  dragged_ = name;
  grab_ = object.ScreenPos() - pointer_;
  object.Call(Slot::kDragStart);
}

void Input::StopDrag() { dragged_.clear(); }

void Input::CarryDragged() {
  Node* node = engine_.scene.world().Find(dragged_);
  if (node && !node->props.drag_events_only && !node->IsFlying()) {
    node->SetScreenPos(pointer_ + grab_);
    engine_.scene.world().MarkChanged();
  }
}

// The name is cleared before the handler runs, so the handler finds no drag and may begin a new
// one.
void Input::Drop() { engine_.scene.world().Call(std::exchange(dragged_, ""), Slot::kDrop); }

// What is carried is under the pointer all the time, so hovering looks past it.
void Input::UpdateHover() {
  World& world = engine_.scene.world();
  engine_.Run(std::exchange(leave_of_deleted_, {}));
  const auto under_pointer = [&]() -> std::string {
    const Node* hit = world.PickAt(pointer_, world.Find(dragged_));
    return hit ? hit->name : "";
  };
  if (under_pointer() == hovered_) return;
  world.Call(std::exchange(hovered_, ""), Slot::kLeave);
  // Picked anew, as the leave handler may have moved or deleted what was there.
  hovered_ = under_pointer();
  world.Call(std::string(hovered_), Slot::kEnter);
}

void Input::Tick() {
  CarryDragged();
  engine_.scene.world().Call(std::string(dragged_), Slot::kDrag);
  UpdateHover();
}

void Input::Forget(const std::string& deleted) {
  if (deleted == hovered_) {
    // Fetched while the object can still be found; the next UpdateHover runs it.
    leave_of_deleted_ = engine_.scene[deleted].Handler(Slot::kLeave);
    hovered_.clear();
  }
  if (deleted == dragged_) dragged_.clear();
  if (deleted == focus_) focus_.clear();
  std::erase_if(releases_, [&](const Release& release) { return release.owner == deleted; });
}

void Input::Reset() {
  hovered_.clear();
  leave_of_deleted_ = {};
  dragged_.clear();
  focus_.clear();
  releases_.clear();
}

}  // namespace ashenveil
