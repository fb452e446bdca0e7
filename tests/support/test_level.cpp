/*
 * Builds a tiny menu and chapter from coloured blocks, wired to the game's gates, hints, event
 * queue and inventory. TestLevels hands out the level modules; a module's Start adds the widgets,
 * fills in the level's lists and then loads. The rooms set up their objects, hints and subscribers
 * in Init, on top of TestRoom's holder and backdrop.
 */
#include "tests/support/test_level.h"

#include "game/interface/interface.h"
#include "game/levels/level/main_chapter.h"
#include "game/levels/levelscr/replay_level.h"
#include "game/rules/complex_items.h"
#include "game/rules/gates.h"
#include "game/rules/item_use.h"
#include "game/rules/progress.h"
#include "game/shell/event_queue.h"
#include "game/shell/level.h"
#include "game/shell/menu_actions.h"
#include "game/shell/navigation.h"

namespace ashenveil {
namespace {

constexpr char kItemHub[] = "level_inv_hub";
constexpr Rect kBackdrop{-171, 0, kWideWidth, kFieldHeight};
constexpr Color kGateColor{0.3, 0.2, 0.1};
constexpr Color kGold{1, 0.8, 0.2};
constexpr Color kSilver{0.8, 0.8, 0.9};

Rect Square(double side) { return Rect::Around({}, {side, side}); }

// Init makes a holder under the room's own name, which the room's blocks name as their parent, so
// a derived room calls this Init before it adds anything.
class TestRoom : public Place {
 public:
  using Place::Place;

  void Init() override {
    scene.Create(name(), Kind::kHolder);
    AddBlock(session, "spr_" + name() + "_back", name(), kBackdrop, {0.2, 0.28, 0.34});
  }

 protected:
  // Without a press handler the spot can still serve as a target, as gfx_shed_key_zone does for
  // the key.
  Obj AddSpot(const std::string& spot, Vec at, Callback press = {}) {
    return AddBlock(session, spot, name(), Square(120), kGateColor).SetPos(at).OnDown(press);
  }

  void AddGate(const std::string& gate, Vec at) {
    // The handlers outlive this call, so they keep the gate's name by copy.
    AddSpot(gate, at, [this, gate] {
      session.gates.Gate_MDown(gate);
    }).OnEnter([this, gate] {
        session.gates.Gate_MEnter(gate);
      }).OnLeave([this, gate] { session.gates.Gate_MLeave(gate); });
  }

  // The event is marked done before its handlers are called, so they already find it so.
  void Happen(const std::string& event) {
    session.progress.SetEventDone(event);
    session.queue.CallEventHandler(event);
  }
};

class Yard : public TestRoom {
 public:
  using TestRoom::TestRoom;

  void Init() override {
    TestRoom::Init();
    AddGate("gzz_yard_chest", {300, 400});
    AddGate("grm_yard_shed", {760, 300});
    // Has to come before the key, which names zz_chest as its parent. The block itself is given no
    // parent, so it stands apart from the room's holder.
    AddBlock(session, chest_.name(), "", Rect::Around({}, {660, 460}), {0.8, 0.7, 0.6});
    session.level.Register(chest_);
    AddPickUp("coin", {520, 520}, kGold, {.get_obj = "spr_yard_coin"});
    AddPickUp("key", {60, 40}, kSilver,
              {.zz = "zz_chest", .zz_gate = "gzz_yard_chest", .get_obj = "spr_chest_key"});
  }

 private:
  // From "coin" come the event get_coin and the item inv_coin; the sprite's name is the hint's
  // get_obj. A hint with a zz puts the sprite there, as with the key in zz_chest; without one it
  // goes into the room, as the coin does.
  void AddPickUp(const std::string& thing, Vec at, Color color, HintRecord hint) {
    const std::string event = "get_" + thing;
    const std::string item = "inv_" + thing;
    const std::string sprite = hint.get_obj;
    hint.type = HintType::kGet;
    hint.room = name();
    // One function serves both the press and the hint, so it is set before AddHint is given the
    // record. Unlike Happen, it does not call the event's handlers itself.
    hint.run = [this, event, item, sprite] {
      session.interface.InventoryItemAdd(item, sprite);
      session.progress.SetEventDone(event);
    };
    AddBlock(session, sprite, hint.zz.empty() ? name() : hint.zz, Square(50), color)
        .SetPos(at)
        .OnDown(hint.run);
    AddBlock(session, item, kItemHub, Square(60), color).SetDrag(true).OnDrop([this, item] {
      session.item_use.UseItem(item);
    });
    session.progress.AddHint(event, hint);
    session.queue.AddSubscriber(event, [this, item, sprite] {
      scene[sprite].Delete();
      session.interface.InventoryItemAdd(item);
    });
  }

  Place chest_{session, "zz_chest"};
};

class Shed : public TestRoom {
 public:
  using TestRoom::TestRoom;

  void Init() override {
    TestRoom::Init();
    AddGate("grm_shed_yard", {260, 540});
    AddSpot("gfx_shed_key_zone", {600, 340});
    AddBlock(session, "spr_shed_open", name(), Square(80), kGold).SetPos({600, 340}).Disable();
    // The hint runs Happen, which marks use_key done and calls its handlers, rather than removing
    // the key or showing the sprite directly.
    session.progress.AddHint("use_key", {.type = HintType::kUse,
                                         .room = name(),
                                         .use_place = "gfx_shed_key_zone",
                                         .inv_obj = "inv_key",
                                         .run = [this] { Happen("use_key"); }});
    session.queue.AddSubscriber("use_key",
                                [this] { session.interface.InventoryItemRemove("inv_key"); });
    session.queue.AddSubscriber(
        "use_key", [this] { scene["spr_shed_open"].Show(); }, name());
  }
};

class Intro : public TestRoom {
 public:
  using TestRoom::TestRoom;
  void Open() override { session.navigation.GotoRoom("rm_menu"); }
};

class MainMenu : public TestRoom {
 public:
  using TestRoom::TestRoom;

  void Init() override {
    TestRoom::Init();
    AddSpot("menu_but_play", {210, 600}, [this] { session.menu.MenuPlay(); });
    AddSpot("menu_but_options", {410, 600}, [this] { session.menu.MenuOptions(); });
    AddSpot("menu_but_profile", {610, 600}, [this] { session.menu.MenuProfile(); });
    AddSpot("menu_but_quit", {810, 600}, [this] { session.menu.MenuQuit(); });
  }
};

class TestMenu : public LevelModule {
 public:
  using LevelModule::LevelModule;

  void Start(const StartParam& param) override {
    session.interface.AddMenuWidgets();
    session.level.room_names = {RoomOf<Intro>("rm_intro"), RoomOf<MainMenu>("rm_menu"),
                                RoomOf<TestRoom>("rm_credits"), RoomOf<TestRoom>("rm_extra")};
    session.level.MenuLoad(param.from_game);
  }
};

class TestChapter : public LevelModule {
 public:
  TestChapter(Session& owner, std::function<void(Session&)> extend)
      : LevelModule(owner), extend_(std::move(extend)) {}

  void Start(const StartParam& param) override {
    session.interface.AddChapterWidgets();
    // The yard's inventory blocks name this holder as their parent, so it is made before
    // LevelLoad.
    scene.Create(kItemHub, Kind::kHolder);
    for (const char* place : {"yard", "shed", "chest"}) {
      engine.strings.Set(std::string("pop_") + place, place);
    }
    session.level.room_names = {RoomOf<Yard>("rm_yard"), RoomOf<Shed>("rm_shed")};
    session.level.progress_names = {"get_coin", "get_key", "use_key"};
    // Runs when the lists are filled but not yet loaded, so it can still add to them. The default
    // is empty, and calling an empty std::function would throw.
    if (extend_) extend_(session);
    session.level.LevelLoad("rm_yard", param.jump);
    session.complex_items.ArrInvPlus();
  }

 private:
  std::function<void(Session&)> extend_;
};

}  // namespace

// Gives the block an asset at a path made from its name, with the file of spr_common_ghomask's
// picture but its own bounds; the colour is set on the sprite. If that picture isn't found, the
// file name is empty. The asset is added before SetRes refers to it.
Obj AddBlock(Session& session, const std::string& name, const std::string& parent, Rect bounds,
             Color color) {
  Assets& assets = session.engine.assets;
  const std::string path = "assets/test/" + name;
  const Picture* white = assets.FindPicture(session.scene["spr_common_ghomask"].props().res);
  assets.Add({.pictures = {{path, white ? white->file : "", bounds}}});
  return session.scene.Create(name, Kind::kSprite, parent).SetRes(path).SetColor(color);
}

LevelCatalog TestLevels(std::function<void(Session&)> extend) {
  LevelCatalog catalog;
  catalog.Add<TestMenu>(LevelId::kMenu);
  // The same chapter plays as a replay too, where a test asks for that level.
  for (const LevelId level : {LevelId::kLevel, LevelId::kLevelScr}) {
    // Each call makes a new chapter, so `extend` is held by copy and handed on again.
    catalog.modules[level] = [extend](Session& session) {
      return std::make_unique<TestChapter>(session, extend);
    };
  }
  // Its own places, with the main chapter's lists (its exits, map, companion and the rest), or
  // with the replay's.
  catalog.chapters = {{LevelId::kLevel, MainChapter::Table().record, {}},
                      {LevelId::kLevelScr, ReplayLevel::Table().record, {}}};
  // The chapter's own room_names lack rm_credits, so it is listed here.
  catalog.guest_rooms = {RoomOf<TestRoom>("rm_credits")};
  return catalog;
}

}  // namespace ashenveil
