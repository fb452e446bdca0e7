#pragma once

#include <set>
#include <string>

#include "game/session.h"

namespace ashenveil {

// Records the finds of a hidden-object scene and runs its end. A scene is named without "ho_".
class HiddenObjects : public Service {
 public:
  using Service::Service;
  void Init() override;

  void InitHo(const std::string& name);          // on the first entry
  void ProcessHoStart(const std::string& name);  // on a later one: deletes what was found

  // A marked task needs an extra action before its object can be found.
  void SetMarkedTask(const std::string& name, const std::string& task);
  void UnmarkTask(const std::string& name, const std::string& task);
  bool IsUnmarkedTask(const std::string& name, const std::string& task) const;

  // Finds in the scene on screen. Both tell the scene through Place::ItemFound.
  void HoTaskFind(const std::string& object, const std::string& task);  // `object` may be ""
  void HoItemFind(const std::string& sprite, const std::string& silhouette);

  // The scene is won: its record and the room to come back to are written here and nowhere else,
  // at the last find, so that quitting before the dialog is closed loses nothing. Then it is news,
  // and the scene hears of it through Place::HoComplete. Once only: a later call does nothing.
  void WinScene(const std::string& name);

  void DialogHo_Show();
  void DialogHo_Hide();

  Callback go_back;  // set by the replay chapter: ends a finished replay

 private:
  std::string ShownScene() const;
  void TellScene(const std::string& found);

  std::set<std::string> dialog_shown_;  // once in a level's run
};

}  // namespace ashenveil
