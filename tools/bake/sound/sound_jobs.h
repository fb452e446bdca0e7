#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/bake/job.h"
#include "tools/bake/sound/loudness.h"

namespace ashenveil::bake {

// One job for every effect, ambience and music track of the project at `root`.
// Throws a SourceError for a mistake in a sound list or a score.
std::vector<Job> SoundJobs(const std::filesystem::path& root);
// What each of those jobs' files is for, by its output.
std::map<std::string, sound::SoundKind> SoundKinds(const std::filesystem::path& root);

}  // namespace ashenveil::bake
