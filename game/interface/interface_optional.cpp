// The widgets that a chapter may do without: see docs/optional-widgets.md.

#include "game/interface/button_providence/button_providence.h"
#include "game/interface/cube/cube.h"
#include "game/interface/deploy_inv/deploy_inv.h"
#include "game/interface/interface.h"
#include "game/interface/panelhopair/pair_panel.h"
#include "game/interface/simon/simon.h"

namespace ashenveil {
namespace {

using Args = const Value&;

// The action does nothing in a level without the widget.
template <class WidgetClass, class Operation>
void AddWithArgs(Session& session, const std::string& name, Operation operation) {
  // The widget is looked up at each call and not captured, so actions can be registered before the
  // widget is added, and one that is added later is still found. The session is held by reference
  // and has to outlive the action.
  session.engine.actions.Add(name, [&session, operation](Args args) {
    if (auto* widget = session.interface.Find<WidgetClass>()) operation(*widget, args);
  });
}

// WidgetClass is deduced from the method pointer, so callers need not name it. For an inherited
// method the pointer's class is the base, and the lookup would then be for that base.
template <class WidgetClass>
void AddPlain(Session& session, const std::string& name, void (WidgetClass::*operation)()) {
  AddWithArgs<WidgetClass>(session, name,
                           [=](WidgetClass& widget, Args) { (widget.*operation)(); });
}

template <class WidgetClass>
void AddNamed(Session& session, const std::string& name,
              void (WidgetClass::*operation)(const std::string&)) {
  // Only the first argument is read, as a string; further ones are ignored.
  AddWithArgs<WidgetClass>(session, name, [=](WidgetClass& widget, Args args) {
    (widget.*operation)(args.At(0).AsString());
  });
}

void AddSimonActions(Session& session) {
  AddPlain(session, "interface.SimonGet", &Simon::SimonGet);
  AddPlain(session, "interface.SimonFirstVid", &Simon::SimonFirstVid);
  AddNamed(session, "interface.SimonEnterZone", &Simon::SimonEnterZone);
  AddPlain(session, "interface.SimonLeaveZone", &Simon::SimonLeaveZone);
  AddPlain(session, "interface.SimonWrongApply", &Simon::SimonWrongApply);
  AddPlain(session, "interface.SimonReturn", &Simon::SimonReturn);
  AddPlain(session, "interface.SimonVidStart", &Simon::SimonVidStart);
  AddPlain(session, "interface.SimonVidEnd", &Simon::SimonVidEnd);
  AddNamed(session, "int_simon.LoadAnotherPrg", &Simon::LoadAnotherPrg);
  AddWithArgs<Simon>(session, "interface.SimonJump", [](Simon& simon, Args) { simon.SimonJump(); });
  // AddPlain and AddNamed fit only void methods with no parameter or one string, so a bool has to
  // be unpacked in a lambda.
  AddWithArgs<Simon>(session, "interface.SimonSetVisible",
                     [](Simon& simon, Args args) { simon.SimonSetVisible(args.At(0).AsBool()); });
}

void AddPairActions(Session& session) {
  // The methods belong to the panel's `pairs` member and not to the widget itself, so a pointer to
  // a PairPanel method could not reach them.
  AddWithArgs<PairPanel>(session, "interface.ItemHoPairOpen", [](PairPanel& panel, Args args) {
    panel.pairs.ItemHoPairOpen(args.At(0).AsString(),
                               args.At(1).AsBool() ? PairMode::kAssociation : PairMode::kAlike);
  });
  AddWithArgs<PairPanel>(session, "interface.PanelHoPairHintShow",
                         [](PairPanel& panel, Args) { panel.pairs.PanelHoPairHintShow(); });
  AddWithArgs<PairPanel>(
      session, "interface.PanelHoPairEffect_ResetState",
      [](PairPanel& panel, Args) { panel.pairs.PanelHoPairEffect_ResetState(); });
}

}  // namespace

// The caller owns the new widget, and gets null for an id that has no case here. A new optional
// widget needs a case here as well as its "Add" action below.
std::unique_ptr<Widget> Interface::MakeOptionalWidget(WidgetId id) {
  switch (id) {
    case InterfaceWidget_PanelHoPair: return std::make_unique<PairPanel>(session);
    case InterfaceWidget_Cube: return std::make_unique<Cube>(session);
    case InterfaceWidget_Deploy_Inv: return std::make_unique<DeployInv>(session);
    case InterfaceWidget_Btn_Providence: return std::make_unique<ButtonProvidence>(session);
    case InterfaceWidget_Simon: return std::make_unique<Simon>(session);
    default: return nullptr;
  }
}

void Interface::AddOptionalActions() {
  const auto adds = [this](const std::string& name, WidgetId id) {
    // The lambda outlives this call, so it keeps its own copy of `id`. "CubeAdd" is registered as
    // "interface.CubeAdd", and its first argument goes to WidgetAdd as a number.
    engine.actions.Add("interface." + name,
                       [this, id](Args args) { WidgetAdd(id, args.At(0).AsNumber()); });
  };
  adds("PanelhopairAdd", InterfaceWidget_PanelHoPair);
  adds("CubeAdd", InterfaceWidget_Cube);
  adds("DeployInvAdd", InterfaceWidget_Deploy_Inv);
  adds("BtnProvideAdd", InterfaceWidget_Btn_Providence);
  adds("SimonAdd", InterfaceWidget_Simon);

  AddNamed(session, "interface.DeployInvShow", &DeployInv::DeployInvShow);
  AddPlain(session, "interface.DeployInvHide", &DeployInv::DeployInvHide);
  AddPlain(session, "interface.BtnProvideShow", &ButtonProvidence::Show);
  AddPlain(session, "interface.BtnProvideHide", &ButtonProvidence::Hide);
  // These two go by another prefix but act on the same ButtonProvidence as Show and Hide above.
  AddPlain(session, "common_impl.StartProvidence", &ButtonProvidence::StartProvidence);
  AddPlain(session, "common_impl.StopProvidence", &ButtonProvidence::StopProvidence);
  AddSimonActions(session);
  AddPairActions(session);
}

}  // namespace ashenveil
