/*
 * Answers the device's port requests with an overlay above the game: system messages, dialogs and
 * a loading screen. The service installs its handler and sends "init", which loads the scene and
 * builds the three parts; later "dialog" and "loading" requests are passed to them, and ignored if
 * they come before that. The layout part is built first because the others keep a reference to it
 * for their sizes. It also makes the list of reminders whenever the device asks for it.
 */
#include "game/levels/common/port/port_layer.h"

#include <algorithm>
#include <numbers>

#include "game/levels/common/port/port_parts.h"
#include "game/shell/frame_grid.h"

namespace ashenveil {
namespace {

constexpr char kScene[] = "assets/levels/common/port";
constexpr double kLayerZ = 9980;
constexpr double kLoadingZ = 99;
constexpr double ANIM_TIME = 0.3;
constexpr double kTurnTime = 2.0;
constexpr double kBackPiece = 32;  // a back is 64 units across, so this scales it to a side

constexpr int kTargetTime = 19 * 3600;  // reminders come at seven in the evening
constexpr int kDay = 86400;
constexpr int kAbsenceDays[] = {3, 6, 9, 30, 60, 90};

constexpr double kButtonLeast = 240;
constexpr double kButtonCorner = 40;
constexpr double kButtonHitMargin = 70;  // the hit area is that much narrower than the frame
constexpr double kWhiteButtonLeast = 100;
constexpr double kWhiteButtonCorner = 24;
constexpr double kButtonHeight = 60;
constexpr double kHitHeight = 70;
constexpr double kLabelPadding = 10;
constexpr double kFramePadding = 60;

struct SkinLook {
  const char* res;
  Color outline;
};

// Blue leaves the switch for the last return, so a value outside the enum would get the blue look
// too.
SkinLook LookOf(Skin skin) {
  switch (skin) {
    case Skin::kRed:
      return {"assets/levels/common/port/common/grd_button_red", {0.6, 0.05882, 0.05882}};
    case Skin::kGreen:
      return {"assets/levels/common/port/common/grd_button_green", {0.0706, 0.4039, 0.0392}};
    case Skin::kGray:
      return {"assets/levels/common/port/common/grd_button_gray", {0.2392, 0.25098, 0.5492}};
    case Skin::kBlue: break;
  }
  return {"assets/levels/common/port/common/grd_button_blue", {0.047, 0.25882, 0.45882}};
}

// The device's side of the layer: it answers the port requests and lives as long as the level.
class PortLayer : public Service {
 public:
  using Service::Service;
  // The handler captures this object, so it must be taken off before the object goes.
  ~PortLayer() override { engine.platform.SetPortHandler({}); }

  void Init() override {
    // Set before "init" is sent below, since that request is answered by this same handler.
    engine.platform.SetPortHandler(
        [this](const Platform::PortRequest& request) { Answer(request); });
    if (engine.developer && engine.platform.IsPhone()) AddDeviceActions();
    engine.platform.Port("init");
  }

 private:
  void Answer(const Platform::PortRequest& request) {
    if (request.kind == "init") return Build();
    // Build makes loading_ straight after dialogs_, so this one test covers both pointers used
    // below.
    if (!dialogs_) return;
    if (request.kind == "dialog" && request.action == "show") dialogs_->Show(request.arg);
    if (request.kind == "loading" && request.action == "show") loading_->Show();
    if (request.kind == "loading" && request.action == "hide") loading_->Hide();
  }

  // The dialogs' tables live in the level's dialogs, so the layer is built once a level.
  void Build() {
    if (dialogs_) return engine.trace.Warning("the port layer is built already");
    scene.Load(kScene);
    common_ = std::make_unique<PortCommon>(session);
    dialogs_ = std::make_unique<PortDialogs>(session, *common_);
    loading_ = std::make_unique<PortLoading>(session, *common_);
    common_->Init();
    dialogs_->Init();
    loading_->Init();
  }

  // What a test makes the phone do, as a phone would by itself.
  void AddDeviceActions() {
    Platform& phone = engine.platform;
    engine.actions.Add("phone.ShowOnItsOwn",
                       [&phone](const Value& args) { phone.ShowOnItsOwn(args.At(0).AsString()); });
    engine.actions.Add("phone.SignInAnswer", [&phone](const Value& args) {
      phone.Tell(Event_Sign_CallBackInfo, Value::Map({{"result", args.At(0).AsString()}}));
    });
    engine.actions.Add("phone.Reconnects", [&phone](const Value& args) {
      phone.answers.reconnects = args.At(0).AsBool();
    });
    engine.actions.Add("phone.ConnectionRestored", [&phone](const Value&) {
      phone.Tell(Event_Application_InternetConnectionRestored);
    });
    engine.actions.Add("phone.AskForNotifications",
                       [&phone](const Value&) { phone.Tell(Event_LocalNotifications_GetInfo); });
  }

  // Members are destroyed in reverse order, so the dialogs and the loading overlay go before the
  // layout that they refer to; keep common_ first.
  std::unique_ptr<PortCommon> common_;
  std::unique_ptr<PortDialogs> dialogs_;
  std::unique_ptr<PortLoading> loading_;
};

}  // namespace

std::unique_ptr<Service> MakePortLayer(Session& session) {
  return std::make_unique<PortLayer>(session);
}

// The delay runs to the next 19:00, and the days are added to it. At 18:00 (64800) it is 3600 s,
// so the first reminder is due in 3 * 86400 + 3600 = 262800 s. At 20:00 (72000) today's hour has
// passed: the delay is 82800 s and the first comes in 342000 s. At 19:00 sharp it is 0.
std::vector<LocalNotification> AbsenceReminders(int seconds_of_day) {
  const int delay = seconds_of_day <= kTargetTime ? kTargetTime - seconds_of_day
                                                  : kTargetTime + kDay - seconds_of_day;
  std::vector<LocalNotification> list;
  for (const int days : kAbsenceDays) {
    list.push_back({"absence_game_" + std::to_string(days), days * kDay + delay});
  }
  return list;
}

void PortCommon::Init() {
  if (!scene_.Exists(kx_interface_internal)) {
    session_.engine.trace.Info("port_common Init not obj kx_interface_internal");
  }
  scene_[kPortCommon].AttachTo(kx_interface_internal).SetZ(kLayerZ);
  // Keeps a second Init from listing each reminder twice.
  builders_.clear();
  // The clock is read when the list is built, not here, so the delays count from the moment the
  // device asks.
  builders_.push_back([this](std::vector<LocalNotification>& list) {
    std::ranges::move(AbsenceReminders(session_.engine.platform.LocalSecondsOfDay()),
                      std::back_inserter(list));
  });
  // Held by the layer, so a level switch ends it: one list for each time the device asks.
  notifications_asked_ = session_.engine.bus.Subscribe(
      Event_LocalNotifications_GetInfo, [this](const Value&) { SendNotifications(); });
}

std::vector<LocalNotification> PortCommon::Notifications() const {
  std::vector<LocalNotification> list;
  for (const auto& builder : builders_) builder(list);
  return list;
}

// The device takes each reminder with its texts.
void PortCommon::SendNotifications() {
  std::vector<Value> events;
  // The type also picks the texts: "absence_game_3" takes its title from
  // str_local_notification_header_absence_game_3 and its body from
  // str_local_notification_absence_game_3.
  for (const LocalNotification& entry : Notifications()) {
    events.push_back(Value::Map(
        {{"type", entry.type},
         {"time", entry.time},
         {"title", session_.engine.strings.Get("str_local_notification_header_" + entry.type)},
         {"body", session_.engine.strings.Get("str_local_notification_" + entry.type)}}));
  }
  session_.engine.platform.UpdateNotifications(Value::Map({{"events", Value::List(events)}}));
}

// The width is 60 plus, for each child, its scaled width and 10, and not less than `least`. A
// single label 200 wide gives 270, and with a margin of 70 the hit area is 200 wide, from -100 to
// 100; a label of 150 gives 220, which a least of 240 raises to 240. Texts must be set before the
// call, or the old ones are measured.
double PortCommon::FitButton(const std::string& button, double least, double corner,
                             double hit_margin) {
  const Obj frame = scene_["grd_" + button];
  double width = kFramePadding;
  for (const std::string& child : frame.children()) {
    const Obj part = scene_[child];
    width += part.draw_width() * part.scale().x + kLabelPadding;
  }
  width = std::max(width, least);
  FrameGridSet(scene_, button,
               {.size = {width, kButtonHeight}, .corner = {corner, kButtonHeight / 2}});
  frame.SetInputRect(std::nullopt);
  const double hit = width - hit_margin;
  scene_.Maybe("but_" + button).SetInputRect(Rect{-hit / 2, -kHitHeight / 2, hit, kHitHeight});
  return width;
}

double PortCommon::SetButtonWidth(const std::string& button, std::optional<double> least) {
  // `least` can only raise the minimum: 300 gives at least 300, while 100 still gives 240.
  return FitButton(button, std::max(kButtonLeast, least.value_or(0)), kButtonCorner,
                   kButtonHitMargin);
}

double PortCommon::SetButtonWhiteWidth(const std::string& button, std::optional<double> least) {
  return FitButton(button, std::max(kWhiteButtonLeast, least.value_or(0)), kWhiteButtonCorner, 0);
}

void PortCommon::SetButtonColor(const std::string& button, Skin skin) {
  const SkinLook look = LookOf(skin);
  scene_["grd_" + button].SetRes(look.res);
  const Obj label = scene_["txt_" + button];
  // Starts from the label's present style, so whatever isn't changed here is kept.
  TextStyle style = label.props().style;
  style.shadow = true;
  style.outline = 2;
  style.outline_color = look.outline;
  label.SetTextStyle(style);
}

// Lays the objects out from left to right, starting half the total width left of zero. Widths of
// 100 and 50 with a gap of 15 make 165: the row starts at -82.5, the middles come to -32.5 and
// 57.5, and the end is at 82.5.
void PortCommon::SetObjectsCentered(const std::vector<std::string>& objects, double gap) {
  double total = 0;
  for (const std::string& name : objects) {
    total += scene_[name].draw_width() * scene_[name].scale().x;
  }
  // The count is unsigned, so an empty list is taken as one; 0 - 1 would wrap to a huge number.
  total += gap * static_cast<double>(std::max<size_t>(objects.size(), 1) - 1);
  double edge = -total / 2;
  for (const std::string& name : objects) {
    const Obj object = scene_[name];
    const double width = object.draw_width() * object.scale().x;
    // A text may be aligned to its left end, or to its right one; its middle is where it goes.
    const Rect bounds = object.DrawBounds();
    // How far the drawn middle lies from the object's own origin: 50 for a left-aligned text 100
    // wide at scale 1, and 0 for a centred one.
    const double middle = (bounds.x + bounds.w / 2) * object.scale().x;
    object.SetX(edge + width / 2 - middle);
    edge += width + gap;
  }
}

void PortCommon::SetDialogBackSize(const std::string& dialog, double width, double height) {
  FrameGridSet(scene_, dialog,
               {.size = {std::max(500.0, width), std::max(300.0, height)},
                .corner = scene_["grd_" + dialog].props().grid_corner,
                .mid = {2, 2}});
}

Vec PortCommon::GetObjectDrawSize(const std::string& object) {
  const Rect bounds = scene_[object].DrawBounds();
  return {bounds.w, bounds.h};
}

Vec PortCommon::GetAppSize() const {
  const Vec size{session_.engine.display.ApplicationWidth(), kFieldHeight};
  return {std::max(size.x, size.y), std::min(size.x, size.y)};
}

// For a longer side of 1280 the scale is 40, which makes a back of 64 units 2560 across. Using the
// longer side covers the shorter one as well.
double PortCommon::BackScale() const { return GetAppSize().x / kBackPiece; }

void PortLoading::Init() {
  Scene& scene = session_.scene;
  if (!scene.Exists(kPortCommon))
    session_.engine.trace.Info("port_loading Init not obj port_common");
  scene[kPortLoading].AttachTo(kPortCommon).SetZ(kLoadingZ);
  scene["spr_port_loading_back"].SetScale(common_.BackScale());
}

void PortLoading::Show() {
  Scene& scene = session_.scene;
  scene[kPortLoading].Enable().SetAlp(0).FadeTo(1, ANIM_TIME, Ease::kDecelerate);
  const Obj icon = scene["spr_port_loading"];
  icon.SetAng(0);
  // The turn starts itself again at the end of each round. It holds only a weak pointer to itself,
  // as a shared one would make a cycle that is never freed.
  const auto turn = std::make_shared<std::function<void()>>();
  *turn = [icon, weak = std::weak_ptr(turn)] {
    icon.Animate(Channel::kAng,
                 {{0, Ease::kLinear, 0}, {kTurnTime, Ease::kLinear, -2 * std::numbers::pi}},
                 [weak] {
                   if (const auto again = weak.lock()) (*again)();
                 });
  };
  (*turn)();
  // From here on this is the only owner. A second Show replaces it, so the earlier turn finds
  // nothing to lock at its end and stops; the same happens when the overlay is destroyed.
  spin_ = turn;
}

void PortLoading::Hide() {
  // Input goes first, so the fading overlay no longer takes taps.
  session_.scene[kPortLoading].SetInput(false).FadeTo(0, ANIM_TIME, Ease::kDecelerate);
}

void RequestPromotion(Session& session, const std::string& linktype) {
  // The link must be set before the request, because the banner reads it when it opens and when
  // its button is pressed. If the dialog isn't registered yet, the cast gives null and just the
  // request is sent.
  if (auto* promotion = dynamic_cast<PortDialog*>(session.dialogs.Find("promovyn"))) {
    promotion->owner().promo_linktype = linktype;
  }
  session.engine.platform.Port("dialog", "show", "promovyn");
}

}  // namespace ashenveil
