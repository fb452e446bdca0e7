#pragma once

#include <functional>
#include <memory>
#include <string>

#include "game/shell/developer_panel.h"

namespace ashenveil {

class Cheater;
class CheaterIos;
class Engine;
class Game;

// What a developer build's tools are launched with.
struct DeveloperSetup {
  bool in_editor = false;  // runs as the level designer's copy: the panel may take full rights
};

// The play-through bot hangs on the panel: the panel makes it anew with every load of its own and
// hands it the bot key. Whoever builds the bot sets `DeveloperTools::bot_maker`.
class PanelBot {
 public:
  virtual ~PanelBot() = default;
  // The bot key: stops a running bot, starts an idle one, restarts one that broke off.
  virtual void Toggle() = 0;
};
using PanelBotMaker = std::function<std::unique_ptr<PanelBot>(Cheater& panel)>;

// The developer tools of a developer build: the panel `cheater` over the game, made anew at every
// level load, and on a phone the touch panel `cheater_ios`. The game asks them its questions and
// tells them the level's news through the two interfaces.
class DeveloperTools : public DeveloperQuestions, public DeveloperWatch {
 public:
  DeveloperTools(Engine& engine, Game& game, DeveloperSetup setup);
  ~DeveloperTools() override;

  // DeveloperQuestions.
  bool IsLdCheater() const override;
  bool is_progress_executing_now() const override;
  bool InsertFastExecuter() const override;
  void InsertFastExecuterFunc(const std::string& event) override;

  // DeveloperWatch.
  void CheaterLeave() override;
  void CheaterReset() override;
  void CheaterUpdateRoom(const std::string& room) override;
  void CheaterUpdateSubroom(const std::string& subroom) override;
  void CheaterUpdateLocks(bool lock, bool room_lock) override;
  void AddInGameDoneOrder(const std::string& event) override;

  Cheater* panel() { return cheater_.get(); }  // null before the first level has loaded
  CheaterIos* phone_panel() { return cheater_ios_.get(); }  // null but on a phone

  PanelBotMaker bot_maker;

 private:
  Engine& engine_;
  Game& game_;
  DeveloperSetup setup_;
  std::unique_ptr<Cheater> cheater_;
  std::unique_ptr<CheaterIos> cheater_ios_;
};

}  // namespace ashenveil
