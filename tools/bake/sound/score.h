#pragma once

#include <string>
#include <vector>

#include "tools/bake/sound/audio.h"
#include "tools/bake/sound/loudness.h"
#include "tools/bake/source.h"

namespace ashenveil::bake::sound {

// A piece of music worked out to the last note.
struct Score {
  struct Note {
    double start, end;  // seconds
    int player;
    int key;
    int velocity;
  };
  // One instrument; the tune and the accompaniment never share a player.
  struct Player {
    int program;  // General MIDI
    int volume;   // 0 to 127
    double pan;   // -1 to 1
    bool leads;
    bool operator==(const Player&) const = default;
  };

  std::vector<std::string> names;  // the sounds that it is baked as
  double seconds = 0;
  bool loop = false;
  std::vector<Player> players;
  std::vector<Note> notes;
};

// `common` holds the instruments, the patterns and the phrases that all scores may use.
Score ReadScore(const Source& source, const Source& common);

// Stereo, exactly as long as the score says, and as loud as its kind of sound should be.
Audio Perform(const Score& score, SoundKind kind = SoundKind::kMusic);

}  // namespace ashenveil::bake::sound
