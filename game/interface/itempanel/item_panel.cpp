#include "game/interface/itempanel/item_panel.h"

#include <algorithm>
#include <utility>

#include "game/rules/sounds.h"
#include "game/shell/messages.h"
#include "game/shell/names.h"

namespace ashenveil {
namespace {

constexpr char kKeptItems[] = "int_itempanel_items_hub";
constexpr char kParkedHolders[] = "interface_hub";
constexpr double ITEM_SCALE = 0.78;  // a silhouette all but fills its slot
constexpr double ITEM_SCALE_FOCUS = 0.86;
constexpr int kCompleteSceneKey = ' ';
constexpr double kSpentAlpha = 0.32;
constexpr double kTickTime = 0.15;      // the tick comes up on a found one
constexpr double kCloseUpDelay = 0.45;  // and a moment after, the rest close up over it
constexpr double kTickLayer = 14;       // over the silhouette's holder
constexpr char kFoundTick[] = "assets/interface/resources/found_tick";

std::string HolderOf(const std::string& ho) { return "obj_" + ho + "_items"; }
std::string TickOf(const std::string& silhouette) { return silhouette + "_tick"; }

}  // namespace

ItemPanel::ItemPanel(Session& owner)
    : Widget(owner, "itempanel"),
      slots_(owner, {.widget = "int_itempanel",
                     .item_scale = ITEM_SCALE,
                     .focus_scale = ITEM_SCALE_FOCUS,
                     .on_arrow = [this](Side side) { ArrowClick(side); }}) {}

void ItemPanel::Init() {
  slots_.Init();
  Subscribe(Event_Level_CheatKeyPressed, [this](const Value& params) {
    if (params["key"].AsInt() == kCompleteSceneKey) engine.bus.Send(Event_DialogHo_Show);
  });
}

void ItemPanel::Show(const std::string& ho, HoItemList list) {
  ReturnSilhouettes();  // the last list may still be on its way out
  ho_ = ho;
  shown_ = true;
  scene[HolderOf(ho_)].AttachTo(kParkedHolders);
  for (HoItem& item : list) {
    if (item.found) continue;
    slots_.Append(item.name);
    items_.push_back(std::move(item));
  }
  for (const HoItem& item : list) {
    if (item.found) AppendSpent(item.name);
  }
  slots_.RelayoutAtOnce();

  session.sounds.SoundSfx(kSlideOpenSound);
  skin().Animate(Channel::kPosY, {{kPanelSlideTime, Ease::kSmooth, SHOW_POS_Y}}, BeginShow());
}

void ItemPanel::Hide() {
  if (!shown_) return;
  shown_ = false;
  session.sounds.SoundSfx(kSlideCloseSound);
  skin().Animate(Channel::kPosY, {{kPanelSlideTime, Ease::kSmooth, kPanelHiddenY}},
                 BeginHide([this] { ReturnSilhouettes(); }));
}

void ItemPanel::ReturnSilhouettes() {
  for (const HoItem& item : items_) {
    slots_.Remove(item.name);
    scene[item.name].AttachTo(HolderOf(ho_));
  }
  items_.clear();
  for (const std::string& spent : spent_) {
    slots_.Remove(spent);
    scene[spent].SetAlp(1).AttachTo(HolderOf(ho_));
  }
  spent_.clear();
  for (const std::string& kept : scene[kKeptItems].children()) scene[kept].AttachTo(HolderOf(ho_));
}

void ItemPanel::ArrowClick(Side side) {
  if (slots_.Scroll(side)) slots_.Relayout();
}

void ItemPanel::ShowObject(const std::string& silhouette) {
  if (slots_.ScrollTo(silhouette)) slots_.Relayout();
}

// It greys and takes a tick in its slot at once; a moment later those still to find close up
// over it, and it waits at the end of the row, so that no slot stands empty.
void ItemPanel::MarkFound(const std::string& silhouette) {
  const std::string name = scene[silhouette].name();
  if (!slots_.Contains(name) || IsSpent(name)) return;
  std::erase_if(items_, [&](const HoItem& item) { return item.name == name; });
  if (slots_.carried() == name) {
    // Dropped where it was found: it goes to the end at once.
    slots_.Remove(name);
    AppendSpent(name);
    return slots_.Relayout();
  }
  Spend(name).Animate(
      Channel::kAlp, {{kTickTime, Ease::kSmooth, 1}, {kTickTime + kCloseUpDelay, Ease::kLinear, 1}},
      [this] { CloseUp(); });
}

void ItemPanel::CloseUp() {
  SortRow();
  slots_.Relayout();
}

// Those to find first, then the found ones in the order they were found.
void ItemPanel::SortRow() {
  slots_.SortBy([this](const std::string& silhouette) {
    return static_cast<int>(std::ranges::find(spent_, silhouette) - spent_.begin() + 1) %
           static_cast<int>(spent_.size() + 1);
  });
}

void ItemPanel::AppendSpent(const std::string& silhouette) {
  slots_.Append(silhouette);
  Spend(silhouette);
}

Obj ItemPanel::Spend(const std::string& silhouette) {
  spent_.push_back(silhouette);
  scene[silhouette].SetInput(false).SetAlp(kSpentAlpha);
  slots_.Holder(silhouette).SetScale(ITEM_SCALE);
  return scene.Create(TickOf(silhouette), Kind::kSprite, slots_.Sub(silhouette).name())
      .SetRes(kFoundTick)
      .SetZ(kTickLayer)
      .SetInput(false);
}

void ItemPanel::DeleteObject(const std::string& silhouette) {
  if (!slots_.Contains(silhouette) || IsSpent(silhouette)) return;
  const Obj object = scene[silhouette];
  std::erase_if(items_, [&](const HoItem& item) { return item.name == object.name(); });
  slots_.Remove(object.name());
  slots_.Relayout();
  if (DONT_DELETE_ITEMS) {
    object.AttachTo(kKeptItems);
  } else {
    object.Delete();
  }
}

void ItemPanel::AddObject(const std::string& key) {
  const std::string word = ho_ + "_" + key;
  const Obj silhouette = scene["itm_" + word];
  if (!shown_ || slots_.Contains(silhouette.name())) return;
  items_.push_back({.name = silhouette.name(), .hint = {{"spr_" + word}}});
  slots_.Append(silhouette.name());
  SortRow();
  silhouette.SetDrag(false).OnEnter({}).OnLeave({});
  slots_.ScrollTo(silhouette.name());
  slots_.Relayout();
}

void ItemPanel::TryCompleteHo() {
  if (items_.empty()) engine.bus.Send(Event_DialogHo_Show);
}

// Empty while the item cannot be hinted.
HintGroup ItemPanel::SceneTargets(const HoItem& item) const {
  if (const HintGroup* group = FirstAvailableGroup(scene, item.hint)) return *group;

  constexpr size_t kDeciding = 2;  // the picture, and the zone that frees it
  HintGroup targets;
  for (size_t i = 0; i < item.hint_any.size() && (i < kDeciding || !targets.empty()); ++i) {
    if (IsAvailable(scene, item.hint_any[i])) targets.push_back(item.hint_any[i]);
  }
  return targets;
}

void ItemPanel::ShowHoHint() {
  if (!shown_) return;
  HoItemList candidates = items_;
  std::erase_if(candidates, [this](const HoItem& item) { return SceneTargets(item).empty(); });
  if (candidates.empty()) return;

  const HoItem& item = engine.random.Pick(candidates);
  const std::string word = GetObjectName(item.name);
  std::vector<HoHintTarget> targets;
  if (IsAvailable(scene, "obj_" + word) || IsAvailable(scene, "spr_" + word)) {
    targets.push_back({item.name, scene[item.name].ScreenPos(), true});
  }
  for (const std::string& object : SceneTargets(item)) targets.push_back(HintAt(scene, object));
  SendHoHint(engine.bus, targets);
}

}  // namespace ashenveil
