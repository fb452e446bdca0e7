#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/session.h"

namespace ashenveil {

// The named lock that covers the start, each change of page and the end.
inline constexpr char kFlashbackBlocker[] = "flashback";

// A numbered series of memories behind the story dialog. See docs/dialogue.md.
struct Flashback {
  std::string obj_root;    // holds the videos
  Callback func_end;       // answers Skip; it calls FlashbackHide
  std::string vid_prefix;  // step n plays the video <vid_prefix>n
  std::string str_prefix;  // and shows the text <str_prefix>n
  std::string lip_prefix;  // and the speaker <lip_prefix>(n + aud_count_dif)_voc; "" for none
  int aud_count_dif = 0;
};

// Times count from the start of the video.
struct VoiceCue {
  std::string text_id;  // "" for none
  std::string voice;    // "" for none
  double show = 0;
  std::optional<double> hide;
};

// Sequences that play over the scene: flashbacks, subtitles and typed text.
class Flashbacks : public Service {
 public:
  using Service::Service;

  void FlashbackInit(Flashback flashback);
  void FlashbackShow(int step, Callback on_continue);
  void FlashbackHide();

  void VideoSubtitleVocStart(const std::vector<VoiceCue>& cues);
  void VideoSubtitleVocStop();

  // Reveals the text letter by letter. A second typing on one object drops the first and its end.
  void PrintText(const std::string& object, const std::string& text_id, double seconds = 3,
                 Callback end = {});
  void ShowText(const std::string& object);  // finishes the typing at once

 private:
  struct Typing {
    std::string text_id;
    double time = 0;
    Callback func_end;
  };

  void PreloadStep(int step);
  void PlayStepVideo(int step, double fade);
  void PlaySpeaker(int step, double fade);
  void Drift(const Obj& video);
  Obj StepVideo(int step) const;
  Obj SpeakerVideo(int step) const;
  void Type(const std::string& object, size_t length);

  Flashback flashback_;
  std::vector<int> played_;
  bool vid_ended_ = false;
  size_t cue_count_ = 0;
  std::map<std::string, Typing> typings_;  // by text object
};

}  // namespace ashenveil
