/*
 * Plays the companion through scripted commands and checks its clip, cursor, arrow, sounds and
 * progress. An added room registers two jobs as hints, and their blocks tell the companion when
 * the pointer enters and leaves them. A drop on a job's block runs the hint's callback, which
 * starts the jump, marks the event done and sends the companion home. The names of the room and
 * the events go into the level while the game is being built, before the jump command opens it.
 */
#include "game/interface/simon/simon.h"

#include "game/interface/interface.h"
#include "game/rules/smart_hints.h"
#include "tests/game/interface/bare_room.h"

namespace ashenveil {
namespace {

using testing::StartsWith;

// Two jobs for the companion: a nest in the yard, and then a latch in the yard's chest.
class Jobs : public BareRoom {
 public:
  using BareRoom::BareRoom;

  void Init() override {
    BareRoom::Init();
    AddJob("nest", {600, 200}, {});
    // The block lies in the close-up and the gate in the yard, so from the yard the companion has
    // to be led to the gate first.
    AddJob("latch", {-100, 0}, {.zz = "zz_chest", .zz_gate = "gzz_yard_chest"});
  }

 private:
  Simon& simon() { return *session.interface.Find<Simon>(); }

  void AddJob(const std::string& job, Vec at, HintRecord hint) {
    hint.type = HintType::kUse;
    hint.room = "rm_yard";
    hint.use_place = "gfx_" + job;
    hint.inv_obj = obj_simon_cursor_drag;
    // The callback runs after this method has returned, so it holds its own copy of the job name.
    // The event is set inside the jump's callback, which is why the tests wait after a drop before
    // they look for it.
    hint.run = [this, job] {
      simon().SimonJump([this, job] {
        session.progress.SetEventDone("use_elf_" + job);
        simon().SimonReturn();
      });
    };
    AddBlock(session, hint.use_place, hint.zz.empty() ? hint.room : hint.zz, {-30, -30, 60, 60})
        .SetPos(at)
        .OnEnter([this] { simon().SimonEnterZone(); })
        .OnLeave([this] { simon().SimonLeaveZone(); });
    session.progress.AddHint("use_elf_" + job, hint);
  }
};

class Companion : public testing::Test {
 protected:
  void SetUp() override { game.Run("jump level get_coin\n call interface.SimonAdd(14)"); }

  Simon& simon() { return *game.session().interface.Find<Simon>(); }
  Obj At(const std::string& name) { return game.scene()[name]; }
  std::string Clip() { return At("anm_simon_elf").clip(); }
  int ShownCursor() { return game.engine().display.cursor(); }
  void DropOn(const std::string& place) { game.Run("drag obj_simon_cursor_drag " + place); }

  TestGame game{TestLevels([](Session& session) {
    session.level.room_names.push_back(RoomOf<Jobs>("rm_jobs"));
    for (const char* event : {"use_elf_nest", "use_elf_latch", "get_mouse"}) {
      session.level.progress_names.push_back(event);
    }
  })};
};

TEST_F(Companion, TheArrowLeadsToAJobAndADropDoesIt) {
  const Obj arrow = At("spr_simon_arrow");
  game.Run("down obj_simon_cursor_drag\n move 800,200");
  EXPECT_EQ(ShownCursor(), CURSOR_SIMON_DRAG);
  EXPECT_EQ(arrow.alp(), 1);
  // The nest is at x 600 and the pointer at 800, so the unturned arrow faces left. From 400 the
  // nest is on the other side, which takes half a turn.
  EXPECT_NEAR(arrow.ang(), 0, 0.01);
  game.Run("move 400,200\n call interface.SimonVidStart()");
  EXPECT_NEAR(arrow.ang(), kPi, 0.01);
  EXPECT_EQ(Clip(), "vid_simon_vid_doready");

  game.Run("move gfx_nest");
  EXPECT_EQ(ShownCursor(), CURSOR_SIMON_HOWER);
  EXPECT_FALSE(arrow.visible());
  game.Run("up");
  EXPECT_EQ(Clip(), "vid_simon_vid_dojump");
  game.Run("wait 2");
  EXPECT_TRUE(game.session().progress.IsEventDone("use_elf_nest"));
  EXPECT_EQ(Clip(), "vid_simon_vid_static_1");

  // With the nest done the latch is next, and the arrow aims at its gate, since the latch's own
  // block is in the close-up.
  game.Run("down obj_simon_cursor_drag\n move 300,100");
  EXPECT_NEAR(arrow.ang(), kPi / 2, 0.01) << "down to the chest";
}

TEST_F(Companion, ComesHomeFromAWrongDropAndFromOpeningACloseUp) {
  DropOn("900,500");
  EXPECT_EQ(game.sounds().TimesPlayed("aud_wrong_apply"), 1);
  EXPECT_EQ(Clip(), "vid_simon_vid_dobackready");
  EXPECT_EQ(ShownCursor(), CURSOR_DEFAULT);

  DropOn("gzz_yard_chest");
  game.Run("settle");
  DropOn("gfx_latch");
  game.Run("wait 1");
  EXPECT_TRUE(game.session().progress.IsEventDone("use_elf_latch"));
}

TEST_F(Companion, FidgetsBetweenBreathsAndWavesUntilToldToStop) {
  game.Run("wait 3");
  EXPECT_THAT(Clip(), testing::MatchesRegex("vid_simon_vid_static_[345]"));
  game.Run("call interface.SimonVidStart()\n wait 9");
  EXPECT_EQ(Clip(), "vid_simon_static");
  game.Run("call interface.SimonVidEnd()\n wait 1\n call interface.SimonVidEnd()");
  EXPECT_EQ(Clip(), "vid_simon_vid_static_1");
}

TEST_F(Companion, TheMouseHasItsOwnFigureSoundsCursorAndNote) {
  // Without an argument the call picks the figure by progress, so the event has to be set first.
  // Naming one, as at the end of the test, brings the elf back although the event stays done.
  game.Run("call common_impl.SetEventDone(\"get_mouse\")\n call int_simon.LoadAnotherPrg()");
  EXPECT_TRUE(At("anm_simon_mouse").IsPlaying());
  EXPECT_FALSE(At("anm_simon_elf").visible());
  game.Run("down obj_simon_cursor_drag\n move 900,500");
  EXPECT_EQ(ShownCursor(), CURSOR_HELPER2_DRAG);
  EXPECT_EQ(game.sounds().TimesPlayed("aud_doready2"), 1);

  const SmartHints& hints = game.session().smart_hints;
  EXPECT_TRUE(hints.SmartHint_IsInvItemUsable(obj_simon_cursor_drag));
  game.Run("up\n call interface.SimonSetVisible(0)\n wait 9\n click obj_simon_no_simon\n wait 1");
  EXPECT_FALSE(hints.SmartHint_IsInvItemUsable(obj_simon_cursor_drag));
  EXPECT_FALSE(At("anm_simon_mouse").visible());
  EXPECT_THAT(At("txt_int_blackbartext").ShownText(), StartsWith("The mouse"));

  game.Run("call interface.SimonSetVisible(1)\n call int_simon.LoadAnotherPrg(\"simon\")");
  EXPECT_TRUE(At("anm_simon_elf").IsPlaying());
}

TEST_F(Companion, ASecondLineReplacesTheFirstAndInputReturnsAfterIt) {
  SceneData lines;
  // The clip has as many frames as a second does, and both lines share it, so each lasts one
  // second.
  lines.rigs.push_back({.clips = {{"line", kFramesPerSecond}}});
  for (const char* name : {"vid_hello", "vid_goodbye"}) {
    lines.objects.push_back({.name = name, .kind = Kind::kVideo, .rig = 0, .clip = "line"});
  }
  game.scene().Add(std::move(lines));

  simon().SimonVoc("vid_hello");
  // The second line starts at 0.6 s and ends at 1.6. At 1.2 the first would have run out by
  // itself, so input still being off shows that its end no longer counts. At 1.8 the second is
  // over too.
  game.Run("wait 0.6");
  simon().SimonVoc("vid_goodbye");
  game.Run("wait 0.6");
  EXPECT_EQ(At("vid_hello").parent(), "");
  EXPECT_FALSE(simon().root().input());
  game.Run("wait 0.6");
  EXPECT_TRUE(simon().root().input());
  EXPECT_TRUE(At("anm_simon_elf").IsPlaying());
}

}  // namespace
}  // namespace ashenveil
