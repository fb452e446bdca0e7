/*
 * Turns remark names into text keys and puts the lines up in the black bar. The plain, in-turn,
 * random and naming forms first ask whether the game mode shows remarks, while a line with a
 * speaker skips that question. Each line ends in one method that counts it and hands its key to
 * the text display. On the way, the name may be reported to the developer tool or published as a
 * hint at an event.
 */
#include "game/rules/remarks.h"

#include <utility>

#include "game/rules/maths.h"
#include "game/shell/game.h"
#include "game/shell/hud_displays.h"
#include "game/shell/names.h"
#include "game/shell/news.h"

namespace ashenveil {
namespace {

constexpr char kBarText[] = "txt_int_blackbartext";

std::string KeyOf(const std::string& name) { return "bbt_" + name; }

std::string VariantKey(const std::string& name, int variant) {
  return KeyOf(name) + "_" + std::to_string(variant);
}

// The saved position among a remark's variants, counted from 1.
int& PositionOf(SavedState& state, const std::string& name, int variants) {
  int& position = state.bbt[KeyOf(name)];
  // A new entry starts at 0 and becomes 1. A saved position beyond the present number of variants,
  // such as 5 of 3, also goes back to 1.
  if (position < 1 || position > variants) position = 1;
  return position;
}

}  // namespace

void Remarks::Init() {
  engine.actions.Add("common_impl.ShowBbt", [this](const Value& args) {
    const std::string name = args.At(0).AsString();
    // The second argument decides the form: a string is the speaker's portrait, followed by the
    // voice; a number is the count of variants, and a true third argument then picks at random.
    if (args.At(1).IsString()) {
      ShowBbt(name, {args.At(1).AsString(), args.At(2).AsString()});
    } else if (args.At(2).AsBool()) {
      ShowBbtAtRandom(name, args.At(1).AsInt(1));
    } else {
      ShowBbtInTurn(name, args.At(1).AsInt(1));
    }
  });
}

void Remarks::ShowBbt(const std::string& name) {
  if (Accept(name)) Put(KeyOf(name));
}

void Remarks::ShowBbt(const std::string& name, Speaker who) {
  TellDeveloper(name);
  session.text_display.HideLipSink();
  // Set before Put, because the black bar reads and clears the speaker when it shows a line.
  speaker = std::move(who);
  Put(KeyOf(name));
}

void Remarks::ShowBbtInTurn(const std::string& name, int variants) {
  if (variants <= 1) return ShowBbt(name);
  // Asked before the position is touched, so a hidden remark does not use up a variant.
  if (!Accept(name)) return;
  int& next = PositionOf(session.kx_global, name, variants);
  // Shows the stored variant and saves the one after it. With 3 variants, position 2 shows 2 and
  // saves 3; position 3 shows 3 and saves 1.
  Put(VariantKey(name, std::exchange(next, next % variants + 1)));
}

void Remarks::ShowBbtAtRandom(const std::string& name, int variants) {
  if (variants <= 1) return ShowBbt(name);
  if (!Accept(name)) return;
  // Here the saved number is the variant shown last, not the next one as in ShowBbtInTurn, though
  // both share the same entry.
  int& last = PositionOf(session.kx_global, name, variants);
  last = DrawAnother(engine.random, variants, last);
  Put(VariantKey(name, last));
}

void Remarks::ShowBbtNaming(const std::string& name, const std::string& thing) {
  if (!Accept(name)) return;
  scene[kBarText].SetTextParam(0, thing);
  Put(KeyOf(name));
}

void Remarks::Put(const std::string& key) {
  ++shown_;
  session.text_display.BBTShow(key);
}

bool Remarks::ShowBbtOpn(const std::string& location) {
  const std::string subject = NamePiece(location, 1);
  const std::string name = "opn_" + (subject.empty() ? location : subject);
  // The result tells whether the text exists. It is true even when the game mode then hides the
  // remark.
  if (!engine.strings.Has(KeyOf(name))) return false;
  ShowBbt(name);
  return true;
}

bool Remarks::Accept(const std::string& name) {
  if (session.kx_global.SwitchedOff(&CustomMode::text)) return false;
  TellDeveloper(name);
  return true;
}

// The remark "need_key" stands for the event "use_key".
void Remarks::TellDeveloper(const std::string& name) {
  DeveloperQuestions* developer = session.game.developer_questions;
  const bool collecting = developer && developer->InsertFastExecuter();
  // Outside collecting, only "need_" remarks matter, and they are published only if the current
  // state knows the matching event. While collecting, names of any kind go to the developer tool
  // instead.
  if (!collecting && !name.starts_with("need_")) return;
  const std::string event = ReplacePrefix(name, "need_", "use_");
  if (collecting) {
    engine.trace.Info("cheater.InsertFastExecuterFunc; " + event);
    developer->InsertFastExecuterFunc(event);
  } else if (event != name && session.kx_global.Current().FindEvent(event)) {
    session.news.remark_shown.Publish(event);
  }
}

}  // namespace ashenveil
