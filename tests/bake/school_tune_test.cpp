// Ada's piano is played from two drawings: the sheet of music gives the notes of her tune and the
// chalk lesson on the school's blackboard tells which lamp sings each note. Whoever redraws either
// must keep them telling the order the piano takes, lamp 1 first and lamp 6 last.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ashenveil::bake {
namespace {

struct Stave {
  double top = 0;
  double step = 0;  // between two lines; a note sits on a line or in a space
  std::vector<std::pair<double, double>> heads;       // x, y
  std::vector<std::pair<double, std::string>> signs;  // x, icon

  int Place(double y) const { return static_cast<int>(std::lround(2 * (y - top) / step)); }
};

// Collects the stave lines, the note heads and the icons drawn under them, also inside groups.
void Read(const YAML::Node& art, Stave& stave) {
  for (const YAML::Node& brush : art) {
    if (const YAML::Node repeat = brush["repeat"]; repeat && repeat["count"].as<int>() == 5) {
      stave.top = repeat["art"][0]["line"]["points"][1].as<double>();
      stave.step = repeat["step"][1].as<double>();
    } else if (const YAML::Node shape = brush["shape"]; shape && shape["ellipse"]) {
      stave.heads.emplace_back(shape["ellipse"][0].as<double>(), shape["ellipse"][1].as<double>());
    } else if (const YAML::Node prop = brush["prop"];
               prop && prop["icon"].as<std::string>() != "g-clef") {
      stave.signs.emplace_back(prop["at"][0].as<double>(), prop["icon"].as<std::string>());
    } else if (const YAML::Node group = brush["group"]) {
      Read(group["art"], stave);
    }
  }
  std::ranges::sort(stave.heads);
}

TEST(SchoolTune, TheSheetAndTheBlackboardSpellTheLampsInTheirOrder) {
  const YAML::Node drawings =
      YAML::LoadFile("game/levels/level/rm_ruins/drawings.yaml")["drawings"];
  std::map<std::string, int> lamp_of_icon;
  for (int lamp = 1; lamp <= 6; ++lamp) {
    // A lamp's sign is the drawing inlaid in its glass.
    lamp_of_icon[drawings["ruins_sign_" + std::to_string(lamp)][0]["prop"]["icon"]
                     .as<std::string>()] = lamp;
  }
  Stave sheet, lesson;
  Read(drawings["ruins_tune"], sheet);
  Read(drawings["ruins_lesson"], lesson);
  ASSERT_EQ(sheet.heads.size(), 6u);
  ASSERT_EQ(lesson.heads.size(), 6u);
  ASSERT_EQ(lesson.signs.size(), 6u);

  std::vector<int> played;
  for (const auto& [x, y] : sheet.heads) {
    const auto taught = std::ranges::find_if(lesson.heads, [&](const auto& head) {
      return lesson.Place(head.second) == sheet.Place(y);
    });
    ASSERT_NE(taught, lesson.heads.end()) << "no lesson for the note at x " << x;
    const auto sign = std::ranges::min_element(
        lesson.signs, {}, [&](const auto& under) { return std::abs(under.first - taught->first); });
    played.push_back(lamp_of_icon.contains(sign->second) ? lamp_of_icon[sign->second] : 0);
  }
  EXPECT_EQ(played, (std::vector{1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace ashenveil::bake
