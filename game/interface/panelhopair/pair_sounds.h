#pragma once

// The sounds that some paired scenes make, as the running chapter lists them. Each is "" where a
// scene has none.

#include <string>

namespace ashenveil {

class Session;

std::string CoverOpeningSound(const Session& session, const std::string& ho);
std::string CoverClosingSound(const Session& session, const std::string& ho);
std::string PieceSound(const Session& session, const std::string& ho, const std::string& task,
                       int number);

}  // namespace ashenveil
