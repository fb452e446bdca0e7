// Every conversation of both chapters names its speaker on the dialogue's plate, at every line.

#include <map>
#include <set>

#include "tests/playthrough/walkthrough.h"

namespace ashenveil {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// One row of the test: a chapter and the talks it is expected to hold. Adding a talk to a chapter
// means adding it here too, since the test compares the counts.
struct Conversations {
  LevelId chapter;
  std::map<std::string, std::string> speakers;  // by the event of the talk
};

const Conversations kChapters[] = {{LevelId::kLevel,
                                    {{"dlg_mansion_robert1", "Robert"},
                                     {"dlg_mansion_robert2", "Robert"},
                                     {"dlg_henriettahouse_henrietta1", "Henrietta"},
                                     {"dlg_henriettahouse_henrietta2", "Henrietta"},
                                     {"dlg_inmill_tristan1", "Tristan"},
                                     {"dlg_inmill_tristan2", "Tristan"},
                                     {"dlg_inmill_olivia1", "Olivia"},
                                     {"dlg_inmill_oliviastatue", "Olivia"},
                                     {"dlg_grandhall_oliviastatue2", "Olivia"},
                                     {"dlg_smallhall_tristan3", "Tristan"},
                                     {"dlg_statuepark_maya1", "Maya"},
                                     {"dlg_statuepark_maya2", "Maya"},
                                     {"dlg_tradingroom_oliviastatue3", "Olivia"},
                                     {"dlg_tradingroom_oliviastatue4", "Olivia"},
                                     {"dlg_breakage_eric1", "Eric"},
                                     {"dlg_breakage_gordon", "Gordon"}}},
                                   {LevelId::kLevelExt,
                                    {{"dlg_entrypointext_ericext2", "Eric"},
                                     {"dlg_workshopext_tristanext4", "Tristan"},
                                     {"dlg_workshopext_tristanext5", "Tristan"},
                                     {"dlg_witchhouseext_witchext1", "Mother Sedge"},
                                     {"dlg_witchhouseext_witchext2", "Mother Sedge"}}}};

class Speakers : public testing::TestWithParam<Conversations> {};

// Plays the talks while a hook notes which names were seen with which line, and judges afterwards
// by matching the lines' text keys to the talks' events.
TEST_P(Speakers, AreNamedOnThePlateAtEveryLine) {
  TestGame game;
  Walkthrough walk(game, {.level = GetParam().chapter, .skips_videos = true, .wants_tips = false});
  walk.NewGame();

  // What the plate said under each line that stood fully on screen, by its text key.
  std::map<std::string, std::set<std::string>> named;
  // This runs after each tick, so one line is noted many times over. The set folds the repeats
  // together, and a second name in it means that the plate changed while the line was up.
  game.app().after_tick = [&] {
    Scene& scene = game.scene();
    if (scene.Maybe("int_dialog_character").alp() < 1) return;
    const std::string line = scene.Maybe("txt_int_dialog_character").props().text;
    if (line.empty()) return;
    const Obj plate = scene.Maybe("obj_int_dialog_character_name");
    // A hidden plate is noted as an empty name, so a line without a speaker fails the comparison
    // below instead of going unnoticed.
    named[line].insert(plate.visible() ? scene.Maybe("txt_int_dialog_character_name").ShownText()
                                       : "");
  };
  EventList talks;
  for (const std::string& event : walk.Stretch()) {
    if (event.starts_with("dlg_")) talks.push_back(event);
  }
  // This compares numbers alone. A listed talk that shows no lines is caught by the unheard list
  // at the end.
  EXPECT_EQ(talks.size(), GetParam().speakers.size());
  walk.PlayWithJumps(talks);
  // The hook writes to a local map that is destroyed before the game is, so it has to go once the
  // talks are over.
  game.app().after_tick = {};

  std::vector<std::string> unheard;
  for (const auto& [event, speaker] : GetParam().speakers) {
    // "dlg_mansion_robert1" speaks "str_mansion_robert1_1" and on; Gordon's talk is "gordon1".
    std::string prefix = "str_" + event.substr(4);
    if (event == "dlg_breakage_gordon") prefix += "1";
    int lines = 0;
    for (const auto& [line, names] : named) {
      // The underscore ends the talk's number: "str_mansion_robert1_" takes
      // "str_mansion_robert1_2" but would not take a line of a "robert10".
      if (!line.starts_with(prefix + "_")) continue;
      ++lines;
      EXPECT_THAT(names, ElementsAre(speaker)) << line;
    }
    // With no lines the loop above checks nothing and would pass, so a silent talk is gathered
    // here. One failure then names all of them.
    if (lines == 0) unheard.push_back(event);
  }
  EXPECT_THAT(unheard, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Chapters, Speakers, testing::ValuesIn(kChapters),
                         [](const auto& row) { return ToString(row.param.chapter); });

}  // namespace
}  // namespace ashenveil
