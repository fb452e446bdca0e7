/*
 * Two tabs take turns in front: a click goes through MouseDown to BringToFront, which trades
 * layers over the bus and moves the glow. Show and Hide both reset the front to the task panel,
 * which cuts the bar's input; Hide gives it back when its slide ends.
 */
#include "game/interface/taskheader/task_header.h"

#include "game/interface/interface.h"
#include "game/interface/taskheader/shelf.h"
#include "game/shell/button.h"
#include "game/shell/messages.h"

namespace ashenveil {
namespace {

using Tab = TaskHeader::Tab;

std::string ButtonOf(Tab tab) {
  return tab == Tab::kInventory ? "obj_int_taskheader_inventory" : "obj_int_taskheader_taskpanel";
}

}  // namespace

void TaskHeader::Init() {
  BindTab(Tab::kInventory);
  BindTab(Tab::kTaskPanel);
}

void TaskHeader::BindTab(Tab tab) {
  const std::string glow = GlowOf(ButtonOf(tab));
  scene[ButtonOf(tab)]
      .OnDown([this, tab] { MouseDown(tab); })
      .OnEnter([this, tab, glow] {
        if (tab != front_) ButtonMouseEnterAnim(session, glow);
      })
      .OnLeave([this, tab, glow] {
        if (tab != front_) ButtonMouseLeaveAnim(session, glow);
      });
}

void TaskHeader::Show() {
  if (state_ == State::kShow) return;
  state_ = State::kShow;
  BringToFront(Tab::kTaskPanel);
  skin().Animate(Channel::kPosY, DipAndRiseTo(MOVE_ANIM_POS_Y_TOP), BeginShow());
}

void TaskHeader::Hide() {
  if (state_ != State::kShow) return;
  state_ = State::kHiding;
  BringToFront(Tab::kTaskPanel);
  skin().Animate(Channel::kPosY, DipAndRiseTo(MOVE_ANIM_POS_Y_BOT), BeginHide([this] {
                   state_ = State::kHide;
                   session.interface.WidgetSetInput(InterfaceWidget_Inventory, true);
                 }));
}

void TaskHeader::MouseDown(Tab tab) {
  if (state_ == State::kShow) BringToFront(tab);
}

void TaskHeader::BringToFront(Tab tab) {
  const bool bar = tab == Tab::kInventory;
  // Comes before the early return: front_ starts as the task panel, so a first Show changes no
  // layers but must still cut the bar's input.
  session.interface.WidgetSetInput(InterfaceWidget_Inventory, bar);
  if (tab == front_) return;
  engine.bus.Send(bar ? Command_TaskPanel_DecreaseZ : Command_TaskPanel_IncreaseZ);
  engine.bus.Send(bar ? Command_Inventory_IncreaseZ : Command_Inventory_DecreaseZ);
  ButtonMouseLeaveAnim(session, GlowOf(ButtonOf(front_)));
  // A hover fade may still be running on this glow and would overwrite the alpha.
  scene[GlowOf(ButtonOf(tab))].StopAnimations().SetAlp(1);
  front_ = tab;
}

}  // namespace ashenveil
