#include "game/interface/panelhopair/pair_sounds.h"

namespace ashenveil {
namespace {

struct CachePair {
  const char* task;
  const char* first;
  const char* second;
};

constexpr CachePair kCacheSounds[] = {
    {"aaa", "aud_click_cachehoext_vase", "aud_click_cachehoext_teddybear"},
    {"bbb", "aud_click_cachehoext_sun", "aud_click_cachehoext_book"},
    {"ccc", "aud_click_cachehoext_christmasbook", "aud_click_cachehoext_plate"},
    {"ddd", "aud_click_cachehoext_curtain", "aud_click_cachehoext_statuette"},
    {"eee", "aud_click_cachehoext_box", "aud_click_cachehoext_shield"},
    {"fff", "aud_click_cachehoext_wreath", "aud_click_cachehoext_binoculars"},
};

}  // namespace

std::string CoverOpeningSound(const std::string& ho) {
  return ho == "tree" ? "aud_click_ho_tree_things" : "";
}

std::string CoverClosingSound(const std::string& ho) {
  return ho == "tree" ? "aud_ho_tree_things_back" : "";
}

std::string PieceSound(const std::string& ho, const std::string& task, int number) {
  if (ho != "cachehoext") return "";
  for (const CachePair& pair : kCacheSounds) {
    if (task == pair.task) return number == 1 ? pair.first : pair.second;
  }
  return "";
}

}  // namespace ashenveil
