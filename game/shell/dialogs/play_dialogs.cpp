// Choosing a chapter and a game mode.

#include <algorithm>
#include <cmath>

#include "game/shell/dialogs/slider.h"
#include "game/shell/dialogs/standard_dialogs.h"
#include "game/shell/game.h"
#include "game/shell/shell_events.h"

namespace ashenveil {
namespace {

// Offers two chapters as cards and sets the game mode, down to the switches and recharge times of
// the custom one. Playing an unfinished card starts it straight away; resetting, or playing a
// finished one, goes through the "reset" question, whose yes clears the progress and opens the
// mode choice for a new game. The mode chosen there is held in the dialog until it is confirmed,
// while the custom window writes into the saved state directly.
class PlayChoiceDialog : public Dialog {
 public:
  explicit PlayChoiceDialog(Session& owner) : Dialog(owner, "playchoice") {}

  void Init() override {
    BindButtons({"center"});
    for (const ProgressType type : kCards) {
      // The chapter's name travels with the press and is parsed back in ButtonMouseDown. The
      // center button brings no such name, which is how it comes to close the dialog.
      BindRouted(CardPart(type, "_button_play"), "play", ToString(type));
      BindRouted(CardPart(type, "_button_reset"), "reset", ToString(type));
    }
    session.dialogs.message_rows["reset"] = Question([this] { Reset(); });
  }

  void Open(const std::string&) override {
    // The second card needs both a win in the first chapter and a second chapter that can be
    // played. Alone, the first card stands in the middle at 0; together they stand at -210 and
    // 210.
    const bool with_bonus = session.kx_global.Of(ProgressType::kStd).common.gamewin &&
                            session.game.catalog().Playable(ChapterOf(ProgressType::kExt));
    SetFrameSize(with_bonus ? kTwoCardFrame : kOneCardFrame);
    scene["spr_dialog_playchoice_std"].SetX(with_bonus ? -kCardOffset : 0);
    scene["spr_dialog_playchoice_ext"].SetX(kCardOffset).SetEnabled(with_bonus);
    for (const ProgressType type : kCards) ShowCard(type);
  }

  void ButtonMouseDown(const std::string& button, const std::string& param) override {
    const auto type = ParseProgressType(param);
    if (!type) return Close();
    const ProgressCommon& common = session.kx_global.Of(*type).common;
    // A win alone is not enough: with gamestart set as well, a new run is under way and play
    // continues it.
    const bool finished = common.gamewin && !common.gamestart;
    if (button == "play" && !finished) return Play(*type);
    // The question's callback takes no argument, so the card it concerns is kept here for Reset.
    resetprogress_ = *type;
    session.dialogs.ShowMessage("reset");
  }

 private:
  static constexpr std::array kCards{ProgressType::kStd, ProgressType::kExt};
  static constexpr double kCardOffset = 210;
  static constexpr Vec kOneCardFrame{480, 560};
  static constexpr Vec kTwoCardFrame{900, 560};
  static constexpr Vec kMiniatureSize{320, 210};
  static constexpr Color kGreyed{0.4, 0.4, 0.4};
  static constexpr int kPlayEvent = 6;

  std::string CardPart(ProgressType type, const char* part) const {
    return Part(ToString(type) + part);
  }

  void ShowCard(ProgressType type) {
    const bool started = session.kx_global.Of(type).common.gamestart;
    scene["txt_" + CardPart(type, "_button_play")].SetText(
        started ? "str_dialog_playchoice_continue" : "str_dialog_playchoice_play");
    // With nothing started there is nothing to reset, so the button is greyed and takes no input.
    scene[CardPart(type, "_button_reset")].SetInput(started).SetColor(started ? Color{} : kGreyed);

    const Obj miniature = scene["spr_" + CardPart(type, "_miniback")].SetRes(MiniatureOf(type));
    if (const Rect picture = miniature.DrawBounds(); !picture.Empty()) {
      // The larger ratio makes the picture cover the whole frame. For one of 640 by 300 the ratios
      // are 0.5 and 0.7, and 0.7 gives 448 by 210, wider than the frame but without a gap. An
      // empty picture is left out, as it would divide by zero.
      miniature.SetScale(std::max(kMiniatureSize.x / picture.w, kMiniatureSize.y / picture.h));
    }
  }

  // Scenes and mini-games have no miniature: their location's stands in.
  std::string MiniatureOf(ProgressType type) const {
    const ProgressCommon& common = session.kx_global.Of(type).common;
    for (const std::string& room : {common.currentroom, common.currentmaproom}) {
      const auto path = "assets/levels/" + ToString(ChapterOf(type)) + "/" + room + "/miniback";
      // For a chapter not yet started both rooms are passed over, and the common picture below is
      // used.
      if (common.gamestart && engine.assets.FindPicture(path)) return path;
    }
    return "assets/levels/common/playchoice/playchoice_" + ToString(type) + "_miniback";
  }

  void Play(ProgressType type) {
    Close();
    if (engine.platform.IsPhone()) engine.platform.Analytics(kPlayEvent, "");
    session.game.Play(type);
  }

  void Reset() {
    // The mode dialog knows no chapter of its own: its center button plays currentprogress, so
    // this must be set before it opens.
    session.kx_global.currentprogress = resetprogress_;
    session.kx_global.ProgressReset(resetprogress_);
    session.game.SaveProfiles();
    // Draws the cards again, now without the progress just cleared, before the mode choice comes
    // up.
    Open("");
    session.dialogs.DialogWindowShow("gamemode", "newgame");
  }

  ProgressType resetprogress_ = ProgressType::kStd;
};

class GameModeDialog : public Dialog {
 public:
  explicit GameModeDialog(Session& owner) : Dialog(owner, "gamemode") {}

  void Init() override {
    BindButtons({"left", "center", "right"});
    for (const char* mode : gamemode_types) BindCheck(mode);
  }

  // Opened for a "newgame", or from the "options".
  void Open(const std::string& opener) override {
    // From the options, left applies the choice and right drops it. For a new game the center
    // button applies it and starts playing.
    ButtonsSet(opener == "options" ? Buttons::kLeftAndRight : Buttons::kCenter);
    Choose(session.kx_global.gamemode);
  }

  void ButtonMouseDown(const std::string& button, const std::string& param) override {
    // Only the checks carry a mode's name; the other buttons fall through and close the dialog.
    if (const auto mode = ParseGameMode(param)) return CheckDown(*mode);
    Close();
    if (button == "right") return;
    // Comes before Play, so that the new game starts in the mode just chosen.
    Apply();
    if (button == "center") session.game.Play(session.kx_global.currentprogress);
  }

 private:
  static constexpr int kModeChosenEvent = 7;

  void Choose(GameMode mode) {
    chosen_ = mode;
    // Going through all the modes puts out the old light as well, so one at most is lit.
    for (const char* name : gamemode_types) SetCheckLight(name, name == ToString(mode));
  }

  void CheckDown(GameMode mode) {
    Choose(mode);
    // This dialog stays open beneath, and the choice of the custom mode itself still waits for
    // Apply.
    if (mode == GameMode::kCustom) session.dialogs.DialogWindowShow("gamemode_custom");
  }

  void Apply() {
    session.kx_global.gamemode = chosen_;
    session.shell_events.UpdateGameMode();
    if (engine.platform.IsPhone()) engine.platform.Analytics(kModeChosenEvent, ToString(chosen_));
  }

  GameMode chosen_ = GameMode::kCasual;
};

// Writes every change into the saved state at once.
class CustomModeDialog : public Dialog {
 public:
  explicit CustomModeDialog(Session& owner) : Dialog(owner, "gamemode_custom") {}

  void Init() override {
    BindButtons({"center"});
    for (const CustomSwitch& option : kCustomSwitches) BindCheck(option.name);
    for (const Recharge& recharge : kRecharges) SliderOf(recharge).Bind(session);
  }

  void Open(const std::string&) override { Refresh(); }

  void ButtonMouseDown(const std::string& button, const std::string& param) override {
    if (button != "check") return Close();
    for (const auto& [name, member] : kCustomSwitches) {
      // The table pairs a name with a member of CustomMode, so a new switch needs an entry there
      // and no branch here. A name not in the table changes nothing.
      if (name == param) mode().*member = !(mode().*member);
    }
    Refresh();
  }

  void Close() override {
    Dialog::Close();
    // The changes are already in the saved state, but UpdateGameMode is called once for all of
    // them, at the end.
    session.shell_events.UpdateGameMode();
  }

 private:
  struct Recharge {
    const char* name;
    double CustomMode::*seconds;
  };
  static constexpr std::array<Recharge, 2> kRecharges{
      {{"hint", &CustomMode::hint_value}, {"skip", &CustomMode::skip_value}}};
  static constexpr double kSliderWidth = 178;
  static constexpr double kShortest = CustomMode::kShortestRecharge;
  static constexpr double kRange = CustomMode::kLongestRecharge - kShortest;

  CustomMode& mode() const { return session.kx_global.gamemode_custom; }

  Slider SliderOf(Recharge recharge) {
    return {Part(recharge.name), kSliderWidth, [this, recharge](double part) {
              // With limits of 10 and 60, for example, a handle at 0.5 of its travel would give 10
              // + 0.5 * 50 = 35 seconds.
              mode().*recharge.seconds = kShortest + part * kRange;
              Refresh();
            }};
  }

  // A dragged slider calls this from its on_set. That does not go round in circles, because Place
  // moves the handle without calling on_set.
  void Refresh() {
    for (const auto& [name, member] : kCustomSwitches) SetCheckLight(name, mode().*member);
    for (const Recharge& recharge : kRecharges) {
      const double seconds = mode().*recharge.seconds;
      // The reverse of the sum in SliderOf: between 10 and 60, 35 seconds would put the handle at
      // 0.5.
      SliderOf(recharge).Place(scene, (seconds - kShortest) / kRange);
      // Only the shown number is rounded; 34.6 reads as 35 and stays 34.6 in the saved state.
      scene["txt_" + Part(recharge.name) + "_value"].SetTextParam(
          0, std::to_string(std::lround(seconds)));
    }
  }
};

}  // namespace

std::unique_ptr<Dialog> MakePlayChoiceDialog(Session& session) {
  return std::make_unique<PlayChoiceDialog>(session);
}

std::unique_ptr<Dialog> MakeGameModeDialog(Session& session) {
  return std::make_unique<GameModeDialog>(session);
}

std::unique_ptr<Dialog> MakeCustomModeDialog(Session& session) {
  return std::make_unique<CustomModeDialog>(session);
}

}  // namespace ashenveil
