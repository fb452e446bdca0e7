#pragma once

#include <memory>
#include <string>

#include "game/shell/dialogs.h"

namespace ashenveil {

std::unique_ptr<Dialog> MakeMessageBox(Session& session);
std::unique_ptr<Dialog> MakeConsentDialog(Session& session);
std::unique_ptr<Dialog> MakeAddProfileDialog(Session& session);
std::unique_ptr<Dialog> MakeProfileDialog(Session& session);
std::unique_ptr<Dialog> MakePlayChoiceDialog(Session& session);
std::unique_ptr<Dialog> MakeGameModeDialog(Session& session);
std::unique_ptr<Dialog> MakeCustomModeDialog(Session& session);
std::unique_ptr<Dialog> MakeOptionsDialog(Session& session);
std::unique_ptr<Dialog> MakeScreenModeNotice(Session& session);

// A press on one of the consent's buttons, in the shell's window or the phone's: either document
// opens over the question, and "accept" gives consent and lets the intro go on. Whether it was
// that.
bool AnswerConsent(Session& session, const std::string& button);

// A row that asks yes or no.
inline MessageRow Question(Callback yes) {
  return {.left = {{"yes", std::move(yes)}}, .right = {{"no", {}}}};
}

// A row with only an OK button.
inline MessageRow Notice(Callback then = {}) { return {.center = {{"ok", std::move(then)}}}; }

}  // namespace ashenveil
