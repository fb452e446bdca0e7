#pragma once

#include <memory>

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

// A row that asks yes or no.
inline MessageRow Question(Callback yes) {
  return {.left = {{"yes", std::move(yes)}}, .right = {{"no", {}}}};
}

// A row with only an OK button.
inline MessageRow Notice(Callback then = {}) { return {.center = {{"ok", std::move(then)}}}; }

}  // namespace ashenveil
