#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/job.h"

namespace ashenveil::bake {

// One job for every effect, ambience and music track of the project at `root`.
// Throws a SourceError for a mistake in a sound list or a score.
std::vector<Job> SoundJobs(const std::filesystem::path& root);

}  // namespace ashenveil::bake
