/*
 * Turns lines of text into player input and game ticks, and each outcome into an answer. Run cuts
 * off the comment, looks up the first word in a table of commands, checks the number of words and
 * calls the handler. Handlers for pointer and keyboard let the game tick after each input, so its
 * effect has had at least one tick before the answer goes out. They report failure by throwing,
 * which Run turns into an error answer. Where to point is worked out by CentreOf and PressPoint.
 */
#include "app/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/aim.h"
#include "app/reports.h"
#include "app/words.h"
#include "game/frames/replays.h"
#include "game/interface/interface.h"
#include "game/rules/locks.h"
#include "game/rules/replay_names.h"
#include "game/shell/level.h"
#include "game/shell/names.h"
#include "game/state/saved_state.h"

namespace ashenveil {
namespace {

using Failure = std::runtime_error;

constexpr int kDragTicks = 12;
// Ticks in a row without activity before the game counts as settled.
constexpr int kSettledTicks = 42;
constexpr int kLongestSettle = 120;  // seconds
constexpr int kLongestWait = 36000;  // seconds
constexpr int kLastKeyCode = 255;
constexpr size_t kAnyNumber = SIZE_MAX;

// A '#' between double quotes belongs to the text.
std::string_view WithoutComment(std::string_view line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '#' && !quoted) return line.substr(0, i);
    if (line[i] == '"') quoted = !quoted;
    // Skips the escaped character, so that \" does not end the text. For example, in say("#1") #
    // note the first # is kept and the second starts the comment.
    if (line[i] == '\\' && quoted) ++i;
  }
  return line;
}

std::string TakeWord(std::string_view& text) {
  // Expects text without leading blanks, or the word would be empty. Without a blank the search
  // gives npos, and substr then takes all that is left.
  const std::string_view word = text.substr(0, text.find_first_of(kBlanks));
  text = Trimmed(text.substr(word.size()));
  return std::string(word);
}

}  // namespace

// Text keeps the spacing that the words lose: for "type a  b" it is "a  b" with both blanks, while
// words holds "a" and "b".
struct Driver::Request {
  std::string text;  // all that follows the command's name
  std::vector<std::string> words;
  Value answer;
};

struct Driver::Command {
  std::string_view name;
  std::string_view usage;
  // Bounds on the words after the command's name, both inclusive.
  size_t least_words;
  size_t most_words;
  void (Driver::*run)(Request&);
};

const Driver::Command& Driver::CommandNamed(std::string_view name) {
  static constexpr Command kCommands[] = {
      {"move", " TARGET", 1, 1, &Driver::Move},
      {"down", " TARGET", 1, 1, &Driver::Down},
      {"up", " [TARGET]", 0, 1, &Driver::Up},
      {"click", " TARGET", 1, 1, &Driver::Click},
      {"drag", " TARGET TARGET", 2, 2, &Driver::Drag},
      {"key", " [alt+]CODE", 1, 1, &Driver::Key},
      {"type", " TEXT", 1, kAnyNumber, &Driver::Type},
      {"wait", " SECONDS", 1, 1, &Driver::Wait},
      {"settle", "", 0, 0, &Driver::Settle},
      {"get", " NAME", 1, 1, &Driver::Get},
      {"state", "", 0, 0, &Driver::State},
      {"events", "", 0, 0, &Driver::Events},
      {"call", " ACTION", 1, kAnyNumber, &Driver::Call},
      {"jump", " LEVEL EVENT", 2, 2, &Driver::Jump},
      {"resume", " LEVEL", 1, 1, &Driver::Resume},
      {"shot", " FILE", 1, kAnyNumber, &Driver::Shot},
      {"quit", "", 0, 0, &Driver::Quit},
  };
  // The table is static, so the reference returned stays valid after the call.
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) throw Failure(fmt::format("unknown command {}", name));
  return *command;
}

bool Driver::ReadLine(std::istream& input, std::string& line) {
  line.clear();
  // The second argument keeps the sentry from skipping leading blanks, among them the line ends of
  // empty lines.
  std::istream::sentry ready(input, true);
  if (!ready) return false;
  std::streambuf& bytes = *input.rdbuf();
  for (int byte = bytes.sbumpc(); byte != '\n'; byte = bytes.sbumpc()) {
    if (byte == std::char_traits<char>::eof()) {
      input.setstate(std::ios::eofbit);
      // A last line without a line end still counts. The end-of-file bit then makes the next call
      // return false.
      return !line.empty();
    }
    // Stores up to one byte more than the limit, 1048577 in all, which is how Run can tell. The
    // rest is read and dropped, so the next call starts on a fresh line.
    if (line.size() <= kLongestLine) line += static_cast<char>(byte);
  }
  return true;
}

Value Driver::Run(std::string_view line) {
  if (line.size() > kLongestLine) {
    return Value::Map(
        {{"ok", false}, {"error", fmt::format("a line may hold at most {} bytes", kLongestLine)}});
  }
  std::string_view rest = Trimmed(WithoutComment(line));
  if (rest.empty()) return {};
  try {
    // Must come before the request is built: TakeWord moves rest past the name, and what remains
    // becomes the request's text.
    const Command& command = CommandNamed(TakeWord(rest));
    Request request{std::string(rest)};
    while (!rest.empty()) request.words.push_back(TakeWord(rest));
    if (request.words.size() < command.least_words || request.words.size() > command.most_words) {
      throw Failure(fmt::format("usage: {}{}", command.name, command.usage));
    }
    if (engine_.closing()) throw Failure("the game has closed");
    (this->*command.run)(request);
    // Set after the handler has run, because some handlers replace the whole answer.
    request.answer.Set("ok", true);
    return request.answer;
  } catch (const std::exception& failure) {
    return Value::Map({{"ok", false}, {"error", failure.what()}});
  }
}

std::string Driver::AnswerLine(Value answer) {
  const bool ok = answer["ok"].AsBool();
  answer.Erase("ok");
  // Drops the opening brace of the dump, so {"x":1} becomes ,"x":1} and can follow the "ok"
  // written below.
  const std::string rest = answer.entries().empty() ? "}" : "," + answer.Dump().substr(1);
  return fmt::format("{{\"ok\":{}{}", ok, rest);
}

void Driver::Tick() { app_.Tick(); }

Session& Driver::session() const {
  // Settle and the reports rely on this throw when no level is running.
  if (!app_.game().has_session()) throw Failure("no level is running");
  return app_.game().session();
}

void Driver::Move(Request& request) {
  // Moving needs no free spot: the pointer goes to the centre even if something covers it.
  engine_.input.Move(CentreOf(engine_, request.words[0]));
  Tick();
}

void Driver::Down(Request& request) {
  engine_.input.Down(PressPoint(engine_, request.words[0]));
  Tick();
}

void Driver::Up(Request& request) {
  Release(request.words.empty() ? engine_.input.pointer() : CentreOf(engine_, request.words[0]));
}

void Driver::Release(Vec point) {
  engine_.input.Up(point);
  Tick();
}

void Driver::MoveAndPress(const std::string& target) {
  Input& input = engine_.input;
  // Aims before any input is sent, so a target that cannot be pressed fails without touching the
  // game.
  Vec point = PressPoint(engine_, target);
  input.Move(point);
  Tick();
  // The pointer's coming may have moved the target, or covered it. What is carried always does.
  if (input.dragged().empty()) point = PressPoint(engine_, target, point);
  input.Down(point);
  Tick();
}

void Driver::Click(Request& request) {
  MoveAndPress(request.words[0]);
  // Releases where the press was made, even if the press has moved the target.
  Release(engine_.input.pointer());
}

void Driver::Drag(Request& request) {
  const std::string& goal = request.words[1];
  // Also checks the goal: an unknown name throws before anything is picked up.
  Vec to = CentreOf(engine_, goal);
  MoveAndPress(request.words[0]);
  const Vec from = engine_.input.pointer();
  for (int tick = 1; tick <= kDragTicks; ++tick) {
    // Follows a goal that moves. For plain coordinates, or an object that has gone, the last known
    // point stays.
    if (engine_.scene.Exists(goal)) to = engine_.scene[goal].ScreenCentre();
    // Tick 3 of 12 puts the pointer a quarter of the way along, and tick 12 exactly on the goal.
    engine_.input.Move(Lerp(from, to, static_cast<double>(tick) / kDragTicks));
    Tick();
  }
  Release(to);
}

void Driver::Key(Request& request) {
  std::string word = request.words[0];
  const bool alt = word.starts_with("alt+");
  if (alt) word.erase(0, 4);
  // Text that is no number becomes 0, which is out of range and gets the same error. "alt+65"
  // gives code 65 with alt held.
  const int code = ParseNumber<int>(word).value_or(0);
  if (code < 1 || code > kLastKeyCode) {
    throw Failure(fmt::format("a key code is a number from 1 to {}", kLastKeyCode));
  }
  engine_.input.KeyPress(code, alt);
  Tick();
}

void Driver::Type(Request& request) {
  engine_.input.Type(request.text);
  Tick();
}

void Driver::Wait(Request& request) {
  const double seconds = ParseNumber<double>(request.words[0]).value_or(-1);
  // Written as a negation so that NaN, for which both comparisons are false, is refused too.
  if (!(seconds >= 0 && seconds <= kLongestWait)) {
    throw Failure(fmt::format("a wait is a number of seconds from 0 to {}", kLongestWait));
  }
  // Rounds to whole ticks; a wait of less than half a tick does nothing.
  for (long ticks = std::lround(seconds * kTicksPerSecond); ticks > 0; --ticks) Tick();
}

void Driver::Settle(Request&) {
  int quiet_ticks = 0;
  for (int tick = 0; tick < kLongestSettle * kTicksPerSecond; ++tick) {
    Tick();
    // A waiting dialog ends the settling at once, without the quiet ticks. Closing is asked first,
    // because session() throws when no level is left.
    if (engine_.closing() || session().interface.DialogWaitsForPlayer()) return;
    const bool busy =
        session().locks.IsBusy() || session().interface.DialogIsBusy() || engine_.scene.AnyFlight();
    // The quiet ticks must be consecutive: one busy tick starts the count again.
    quiet_ticks = busy ? 0 : quiet_ticks + 1;
    // A game at rest has also saved, however slow the disk; waiting for it takes no game time.
    if (quiet_ticks >= kSettledTicks) return app_.game().profiles.AwaitWriting();
  }
  throw Failure(fmt::format("still busy after {} s; at the centre of the screen lies \"{}\"",
                            kLongestSettle, engine_.scene.PickAt(kFieldCentre)));
}

void Driver::Get(Request& request) {
  request.answer = ObjectReport(engine_.scene, request.words[0]);
}

void Driver::State(Request& request) { request.answer = StateReport(session()); }

void Driver::Events(Request& request) { request.answer.Set("events", EventsReport(session())); }

void Driver::Call(Request& request) {
  const auto call = ParseAction(request.text);
  if (!call) throw Failure("an action is written module.Operation(literal, ...)");
  if (!engine_.actions.Has(call->name)) throw Failure("there is no action " + call->name);
  bool returned = false;
  // The whole text is run; the parsed call serves for the checks above and for messages.
  engine_.Run([&] { returned = engine_.actions.Run(request.text); });
  if (!returned) throw Failure(call->name + " failed; see the trace");
}

LevelId Driver::LevelNamed(const std::string& name) const {
  const auto level = ParseLevelId(name);
  // The name must be a known level and also one that this game's catalogue holds.
  if (!level || !app_.game().catalog().modules.contains(*level)) {
    throw Failure("there is no level " + name);
  }
  return *level;
}

void Driver::Jump(Request& request) {
  const LevelId level = LevelNamed(request.words[0]);
  const std::string& event = request.words[1];
  // The replays are started with a room, and named by their wins.
  const std::string target = level == LevelId::kLevelScr ? ReplayWonBy(event) : event;
  bool started = false;
  engine_.Run([&] {
    started = app_.game().JumpTo(level, target);
    if (started && level == LevelId::kLevelScr) ShowInTheExtras(target);
  });
  if (!started) throw Failure("cannot jump into " + request.words[0]);
  // Asked of the level just entered, so when this fails the jump has already taken place.
  if (!session().level.HasEvent(event)) throw Failure(request.words[0] + " has no event " + event);
  Settle(request);
}

std::string Driver::ReplayWonBy(const std::string& event) const {
  for (const char* kind : {"mg_", "ho_"}) {
    for (const Replayed& replay : ReplaysOf(app_.game().catalog(), kind)) {
      // The event is matched against "win_" plus the object name of each replay's room, among
      // places that can be made.
      const std::string room = ReplayNameOf(replay.place->name);
      if (replay.place->make && "win_" + GetObjectName(room) == event) return room;
    }
  }
  return event;  // a test's level may play a chapter by the replay's rules
}

// The extras' carousel stands on the replay, as if it had been chosen there.
void Driver::ShowInTheExtras(const std::string& room) {
  SavedState& saved = app_.game().kx_global;
  for (const auto& [kind, position] :
       {std::pair("mg_", &SavedState::extra_mg_current), {"ho_", &SavedState::extra_ho_current}}) {
    const std::vector<Replayed> replays = ReplaysOf(app_.game().catalog(), kind);
    for (size_t i = 0; i < replays.size(); ++i) {
      // Positions count from 1. Both kinds are searched, and a kind without the room keeps its
      // position.
      if (ReplayNameOf(replays[i].place->name) == room) saved.*position = static_cast<int>(i) + 1;
    }
  }
}

void Driver::Resume(Request& request) {
  const LevelId level = LevelNamed(request.words[0]);
  bool started = false;
  engine_.Run([&] { started = app_.game().Resume(level); });
  if (!started) throw Failure("there is no saved game to resume");
  Settle(request);
  // Compared after settling, since a successful start does not yet prove that this level is the
  // one running.
  if (app_.game().level() != level)
    throw Failure("there is nothing to resume in " + request.words[0]);
}

void Driver::Shot(Request& request) {
  // Takes the whole text, so a file name may contain blanks.
  if (!app_.SaveScreenshot(request.text)) throw Failure("cannot write " + request.text);
}

// The answer to quit itself is still ok; Run refuses later commands.
void Driver::Quit(Request&) { engine_.Quit(); }

}  // namespace ashenveil
