// The settings that all profiles share: volumes, screen modes, gamma and the cursor choice.

#include <algorithm>

#include "engine/engine.h"

namespace ashenveil {
namespace {

// Relative to whatever place Files resolves paths against. LoadSettings and SaveSettings share
// this name, so both handle the same file.
constexpr char kSettingsFile[] = "save/settings.json";

struct VolumeSetting {
  const char* key;
  SoundChannel channel;
};
// Saving and loading both walk this table, so a channel added here is written and read back with
// no other change.
constexpr VolumeSetting kVolumes[] = {{"volume_sfx", SoundChannel::kSfx},
                                      {"volume_env", SoundChannel::kEnv},
                                      {"volume_soundtrack", SoundChannel::kSoundtrack},
                                      {"volume_voice", SoundChannel::kVoice}};

// The live values serve three ends: they are what gets saved, the defaults for what the file
// lacks, and the pattern of keys and types that TakeOver accepts.
Value CurrentSettings(const Audio& audio, const Display& display) {
  Value settings = Value::Map({{"full_screen", display.full_screen()},
                               {"wide_screen", display.wide_screen()},
                               {"gamma", display.gamma()},
                               {"system_cursors", display.system_cursors()},
                               {"performance_mode", display.performance_mode()}});
  for (const auto& [key, channel] : kVolumes) settings.Set(key, audio.Volume(channel));
  return settings;
}

// They take a few hundred bytes; a file far larger is damaged, and not even read.
constexpr uintmax_t kLargestFile = 64 << 10;

Value StoredSettings(const Files& files) {
  const auto bytes = files.ReadAtMost(kSettingsFile, kLargestFile);
  return Value::Parse(bytes.value_or("")).value_or(Value());
}

// Copies those of the entries that `settings` has too, with the same type. False when that leaves
// one behind.
bool TakeOver(const Value& stored, Value& settings) {
  // Something other than a map has no entries to reject below, so it has to count as damaged here.
  bool all = stored.IsMap();
  for (const auto& [key, value] : stored.entries()) {
    // If gamma is stored as a text, the number in `settings` stays and the result is false, but
    // the other entries are still taken.
    if (settings[key].type() == value.type()) {
      settings.Set(key, value);
    } else {
      all = false;
    }
  }
  return all;
}

// A stored 1.7 becomes 1 and -0.2 becomes 0, so an edited file cannot push a volume or the gamma
// out of range.
double Share(const Value& number) { return std::clamp(number.AsNumber(), 0.0, 1.0); }

}  // namespace

void Engine::LoadSettings() {
  if (!files.Exists(kSettingsFile)) return;
  // An entry that the file lacks is thus set to the value it already has. That gives no warning,
  // since TakeOver looks only at what is stored.
  Value settings = CurrentSettings(audio, display);
  if (!TakeOver(StoredSettings(files), settings)) {
    trace.Warning("the settings are damaged; what could not be read keeps its default");
  }
  for (const auto& [key, channel] : kVolumes) audio.SetVolume(channel, Share(settings[key]));
  display.SetGamma(Share(settings["gamma"]));
  display.SetWideScreen(settings["wide_screen"].AsBool());
  display.SetSystemCursors(settings["system_cursors"].AsBool());
  display.SetPerformanceMode(settings["performance_mode"].AsBool());
  display.SetFullScreen(settings["full_screen"].AsBool());
}

bool Engine::SaveSettings() {
  const Value settings = CurrentSettings(audio, display);
  // Only a scratch copy for TakeOver to fill; what is written is `settings`, untouched by the old
  // file.
  Value readable = settings;
  // A file with anything unreadable in it is moved aside first and not overwritten. If that move
  // fails, nothing is written.
  const bool may_write =
      TakeOver(StoredSettings(files), readable) || files.MoveAside(kSettingsFile);
  if (may_write && files.Write(kSettingsFile, settings.Dump() + "\n")) return true;
  trace.Warning("the settings could not be saved");
  return false;
}

}  // namespace ashenveil
