#include "engine/engine.h"
#include "game/developer/bot/bot.h"
#include "game/rules/hidden_objects.h"
#include "game/rules/progress.h"
#include "game/session.h"

// What this game needs beyond the bot's own rules: a code lock and a chest whose answers it
// cannot find by clicking, a scene whose last finds it does not look for, and a figure whose
// drop it does not make. Each handler says so in the trace, plays the event as the game's own
// code does, and asks the bot to wait.

namespace ashenveil {
namespace {

// Plays the event by its own function, as its drop or click would.
bool RunEvent(Session& session, const std::string& event) {
  if (const HintRecord* hint = session.progress.FindHint(event); hint && hint->run) hint->run();
  return true;
}

}  // namespace

void BotControllerInit(Bot& bot, Session& session) {
  for (const char* event : {"win_code", "win_chest", "use_figure"}) {
    if (!session.progress.FindHint(event)) continue;
    bot.AddActionHandler(event, [&session, name = std::string(event)] {
      session.engine.trace.Info("AddActionHandler " + name + "!");
      return RunEvent(session, name);
    });
  }
  if (session.progress.FindHint("win_fireplaceho")) {
    bot.AddActionHandler("win_fireplaceho", [&session] {
      session.engine.trace.Info("AddActionHandler win_fireplaceho!");
      session.hidden_objects.DialogHo_Show();
      return true;
    });
  }
}

}  // namespace ashenveil
