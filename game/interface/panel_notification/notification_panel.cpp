/*
 * Announces achievements and collectibles on a sliding panel, one at a time. Show puts each
 * notification in a queue; ShowNext takes the front one when the way is clear, fills the plaque
 * and slides it in. A timer or a press then calls Hide, and the end of that slide fetches the
 * next. The state moves from hidden, by way of waiting if need be, through showing, shown and
 * hiding back to hidden, and the methods rely on it to keep two slides from running at once.
 */
#include "game/interface/panel_notification/notification_panel.h"

#include "game/interface/dialog_task/dialog_task.h"
#include "game/interface/dialog_widget.h"
#include "game/rules/hud_handlers.h"
#include "game/shell/button.h"
#include "game/shell/level.h"
#include "game/shell/messages.h"
#include "game/shell/names.h"
#include "game/shell/navigation.h"
#include "game/shell/room_switcher.h"

namespace ashenveil {
namespace {

constexpr double DELAY_TIME = 2.5;
constexpr double kSlideTime = 0.6;
// The slider ends at 219 when the panel is in and at -219 when it is away.
constexpr double kSlideX = 219;
constexpr Vec kIconBox{54, 54};
constexpr double kFontSize = 19;
constexpr double kMaxTextHeight = 58;
// How often a waiting notification looks whether its way is clear.
constexpr double kWaitCheck = 0.25;

constexpr char kSlider[] = "int_panel_notification_impl_root";
constexpr const char* kKinds[] = {"achievement", "coin"};
constexpr char kIconFolder[] = "assets/interface/int_achievements/img_achiev/std/";

// How a notification is presented.
struct Card {
  std::string key;
  std::string icon;
  std::string topic;  // which tutorial step it may bring up: game/state/chapter_record.h
  int set_size = 0;   // of a collection
  std::string leads_to = "achievement";
  bool has_button = true;
};

// Three collectibles have cards of their own; other texts are treated as achievements, with key
// and icon derived from the text.
Card CardFor(const Notification& data) {
  if (data.text == "str_achievement_morphing") {
    return {.key = data.text,
            .icon = "mouse_" + std::to_string(data.num.value_or(1)),
            .topic = "morphing",
            .set_size = 12,
            .leads_to = "morphing"};
  }
  if (data.text == "str_achievement_morphtrash") {
    return {.key = data.text,
            .icon = "simple",
            .topic = "morphtrash",
            .set_size = 28,
            .has_button = false};
  }
  if (data.text == "str_achievement_puzzle") {
    return {.key = data.text, .icon = "puzzle", .topic = "puzzle"};
  }
  // The text "str_achievement_scenes" with a count of 3 gives the key "str_achievement_scenes_3"
  // and the icon "scenes_3"; without a count nothing is appended.
  const std::string key = data.text + (data.count ? "_" + std::to_string(*data.count) : "");
  return {.key = key, .icon = ReplacePrefix(key, "str_achievement_", ""), .topic = "achievement"};
}

}  // namespace

void NotificationPanel::Init() {
  scene[kWaitTimer].AttachTo(int_top);  // it counts while the panel is put away
  for (const std::string kind : kKinds) {
    BindButton(session, {.name = Part("btn", kind + "_goto").name(),
                         .on_press = [this] { MouseDown(); },
                         .label = Part("txt", kind + "_goto").name()});
  }
  Subscribe(Event_Level_Pause, [this](const Value& message) {
    // The end of a pause must not wake a hidden panel, so the state is checked along with the
    // message.
    root().SetActive(state_ != State::kHidden && !message["pause"].AsBool());
  });
}

Obj NotificationPanel::Part(const std::string& prefix, const std::string& role) const {
  return scene[prefix + "_int_panel_notification_" + role];
}

void NotificationPanel::Show(const Notification& data, const std::string& kind) {
  queue_.push_back({kind, data});
  // In the other states nothing needs starting: the wait timer or the end of Hide will come to the
  // queue.
  if (state_ == State::kHidden) ShowNext();
}

// While the player searches a scene, plays a mini-game or looks into a close-up (where the puzzles
// of a location are), or a dialog, a tip or the map is up, a notification would lie over what they
// read. The note of a task that is in sight has its turn first: both come in along the top.
bool NotificationPanel::InTheWay() const {
  const std::string& room = session.room.GetCurrent();
  if (room.starts_with("ho_") || room.starts_with("mg_")) return true;
  // The task widget may be absent, and an empty box means that its note is not in sight.
  if (const auto* task = session.interface.Find<DialogTask>(); task && !task->Box().Empty()) {
    return true;
  }
  return session.navigation.IsInSubRoom() || session.interface.AnyDialogUp() ||
         session.interface.is_in_map();
}

// The queue must hold an entry here. Show has just added one, Hide checks before calling, and the
// wait timer is started only while the entry is still queued.
void NotificationPanel::ShowNext() {
  if (InTheWay()) {
    state_ = State::kWaiting;
    // The entry stays at the front of the queue, and the timer calls this method again until the
    // way is clear.
    scene[kWaitTimer].StartTimer(kWaitCheck, [this] { ShowNext(); });
    return;
  }
  state_ = State::kShowing;
  const Entry entry = std::move(queue_.front());
  queue_.pop_front();
  Fill(entry);

  const Callback arrived = BeginShow([this] {
    state_ = State::kShown;
    // The display time runs from the moment of arrival, so the slide does not shorten it.
    scene[kDisplayTimer].StartTimer(DELAY_TIME, [this] { Hide(); });
  });
  scene[kSlider].Animate(Channel::kPosX, {{kSlideTime, Ease::kDecelerate, kSlideX}}, arrived);
}

void NotificationPanel::Fill(const Entry& entry) {
  const auto& [kind, data] = entry;
  for (const char* plaque : kKinds) Part("obj", plaque).SetEnabled(plaque == kind);
  const Card card = CardFor(data);
  // Kept for MouseDown, since the card itself is gone by the time of a press.
  type_nfction_ = card.leads_to;
  Part("btn", kind + "_goto").SetEnabled(card.has_button);
  FitPicture(Part("spr", kind + "_icon").SetRes(kIconFolder + card.icon), kIconBox);

  const Obj text = Part("txt", kind).SetText(card.key);
  // The parameter begins with a line break, and a notification without a count passes 0.
  text.SetTextParam(0, "\n" + std::to_string(data.count.value_or(0)));
  text.SetTextParam(1, std::to_string(card.set_size));
  // Fitted last, when the key and both parameters are set and the text has its full length.
  FitText(text, kFontSize, kMaxTextHeight);

  TutorialSteps* steps = session.hud_handlers.tutorial;
  for (const NotificationTip& tip : session.level.chapter().notification_tips) {
    // There may be no tutorial, and more than one tip may match the same topic.
    if (steps && card.topic == tip.notification) steps->first(tip.step);
  }
}

void NotificationPanel::Hide() {
  // A press during either slide, or a second call, ends here and starts no second slide.
  if (state_ != State::kShown) return;
  state_ = State::kHiding;
  // A press can come before the time is up, so the timer must not run on.
  scene[kDisplayTimer].StopTimer();
  const Callback gone = BeginHide([this] {
    state_ = State::kHidden;
    // The state is already hidden, and ShowNext looks again whether the way is clear for the next
    // entry.
    if (!queue_.empty()) ShowNext();
  });
  scene[kSlider].Animate(Channel::kPosX, {{kSlideTime, Ease::kAccelerate, -kSlideX}}, gone);
}

void NotificationPanel::MouseDown() {
  // Hide does nothing unless the panel is fully shown, but the message goes out for each press.
  Hide();
  engine.bus.Send(Event_PanelNotification_Click,
                  Value::Map({{"notification_type", type_nfction_}}));
}

}  // namespace ashenveil
