#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "app/app.h"

namespace ashenveil {

// Plays the game by commands, through the same input as a player's: see docs/driver.md.
class Driver {
 public:
  // A longer line is refused, so that a script gone wrong cannot fill the memory.
  static constexpr size_t kLongestLine = size_t{1} << 20;

  explicit Driver(App& app) : app_(app), engine_(app.engine()) {}

  // The next line, without its end; false at the end of the input. Of a line that is too long it
  // keeps only enough for Run to refuse it.
  static bool ReadLine(std::istream& input, std::string& line);

  // {"ok": true, ...} or {"ok": false, "error": "..."}; null for a line without a command.
  Value Run(std::string_view line);
  // As JSON, with "ok" in front.
  static std::string AnswerLine(Value answer);

 private:
  struct Request;
  struct Command;
  static const Command& CommandNamed(std::string_view name);

  // These throw std::runtime_error when they cannot do as they are asked.
  void Move(Request& request);
  void Down(Request& request);
  void Up(Request& request);
  void Click(Request& request);
  void Drag(Request& request);
  void Key(Request& request);
  void Type(Request& request);
  void Wait(Request& request);
  void Settle(Request& request);
  void Get(Request& request);
  void State(Request& request);
  void Events(Request& request);
  void Call(Request& request);
  void Jump(Request& request);
  void Resume(Request& request);
  std::string ReplayWonBy(const std::string& event) const;  // its room
  void ShowInTheExtras(const std::string& room);
  void Shot(Request& request);
  void Quit(Request& request);

  void Tick();
  void MoveAndPress(const std::string& target);
  void Release(Vec point);
  LevelId LevelNamed(const std::string& name) const;
  Session& session() const;

  App& app_;
  Engine& engine_;
};

}  // namespace ashenveil
