#pragma once

// The sounds that some paired scenes make. Each is "" where a scene has none.

#include <string>

namespace ashenveil {

std::string CoverOpeningSound(const std::string& ho);
std::string CoverClosingSound(const std::string& ho);
std::string PieceSound(const std::string& ho, const std::string& task, int number);

}  // namespace ashenveil
