/*
 * Looks up a scene's sounds by name in the tables of the running chapter; the first matching row
 * wins, and no match gives an empty string.
 */
#include "game/interface/panelhopair/pair_sounds.h"

#include "game/shell/level.h"

namespace ashenveil {
namespace {

// Points into the chapter's own table. It is null when no row names the scene, which both callers
// test before reading.
const PairCoverSounds* CoversOf(const Session& session, const std::string& ho) {
  for (const PairCoverSounds& row : session.level.chapter().cover_sounds) {
    if (ho == row.ho) return &row;
  }
  return nullptr;
}

}  // namespace

std::string CoverOpeningSound(const Session& session, const std::string& ho) {
  const PairCoverSounds* covers = CoversOf(session, ho);
  return covers ? covers->opening : "";
}

std::string CoverClosingSound(const Session& session, const std::string& ho) {
  const PairCoverSounds* covers = CoversOf(session, ho);
  return covers ? covers->closing : "";
}

std::string PieceSound(const Session& session, const std::string& ho, const std::string& task,
                       int number) {
  for (const PairPieceSounds& pair : session.level.chapter().piece_sounds) {
    // Any number other than 1 gets the second sound.
    if (ho == pair.ho && task == pair.task) return number == 1 ? pair.first : pair.second;
  }
  return "";
}

}  // namespace ashenveil
