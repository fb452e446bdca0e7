#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/rules/progress.h"
#include "game/session.h"
#include "game/shell/rule_services.h"

namespace ashenveil {

// Effects, ambience and voices. All decisions rest on what was started here, not on what is heard.
class Sounds : public Service, public SoundDesk {
 public:
  using Service::Service;
  ~Sounds() override { VolumeFadingOff(); }  // the volumes outlast the level
  void Init() override;

  // Plays over a running sound of that name. A name ending in "_mus" plays as a theme.
  void SoundSfx(const std::string& name) override;
  // Cuts a running sound of that name first.
  void SoundSfx(const std::string& name, double fade_in);
  void SoundSfxStop(const std::string& name, double fade_out = 0.25);
  void SoundSfxStopAll(double fade_out = 0.5);
  // True when the name may sound now; then false until the period is over.
  bool SoundSfxTick(const std::string& name, double period = 0);

  // A video's sound track, by its own name or the video's, in place of the music; and its end.
  void SoundVid(const std::string& name);
  void SoundVidStop();

  // An ambience is a loop and, now and then over it, events at random gaps, pitches and volumes
  // (the bake's table beside the loop lists them). The events stop with the loop.
  void SoundEnv(const std::string& name);  // the place's ambience: replaces all others
  void SoundEnvAdd(const std::string& name, const StorySpan& span = {});  // beside the others
  void SoundEnvRemove(const std::string& name);
  void SoundEnvStopAll();

  void SoundVoice(const std::string& name, double fade_in = 0);  // stops the line before
  void SoundVoiceStop(double fade_out = 0.5);

  // Lowers music and ambience under a speaking character, and brings the volumes back.
  void VolumeFadingOn();
  void VolumeFadingOff() override;

  // By a path below "assets/levels/", and apart from all the above. Music replaces music.
  void PlayAudio(SoundChannel channel, const std::string& path, Audio::Options options = {});
  void StopAllEnv(const std::string& keep = "") { StopPaths(SoundChannel::kEnv, keep); }
  void StopAllMus(const std::string& keep = "") { StopPaths(SoundChannel::kSoundtrack, keep); }
  void StopAllVoc(const std::string& keep = "") { StopPaths(SoundChannel::kVoice, keep); }

  // Starts a sound without recording it, so that no "stop all" takes it.
  void Start(const std::string& name, SoundChannel channel, Audio::Options options = {});
  // In test mode a missing sound is an error.
  void SoundFileCheck(const std::string& name) const;

 private:
  using Names = std::set<std::string>;
  struct Span {
    double low = 0;
    double high = 0;
  };
  struct AmbienceEvent {
    std::string sound;
    Span every;  // seconds from one to the next
    Span pitch;
    Span volume;
  };
  struct Ambience {
    bool bed = true;
    std::vector<AmbienceEvent> events;
  };
  struct Volumes {
    double voice = 0;
    double soundtrack = 0;
    double env = 0;
  };

  void StartEffect(const std::string& name, double fade_in);
  const Ambience& AmbienceOf(const std::string& name);
  void StartAmbience(const std::string& name);
  void StopAmbience(const std::string& name, double fade_out);
  void PlayEventLater(const std::string& name, size_t index, double seconds);
  void Stop(Names& names, const std::string& name, double fade_out);
  void StopAll(Names& names, double fade_out);
  void StopPaths(SoundChannel channel, const std::string& keep);
  void SetVolumes(Volumes volumes);

  Names sfx_;
  Names env_;
  Names voice_;
  std::map<SoundChannel, Names> paths_;
  std::map<std::string, Ambience> ambiences_;  // as read
  std::optional<Volumes> before_dialogue_;
};

}  // namespace ashenveil
