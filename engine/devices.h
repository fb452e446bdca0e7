#pragma once

// What the engine asks of the machine it runs on. engine/sdl has the real ones; the base classes
// are what a run without a window or a sound device uses.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/bus.h"
#include "engine/files.h"
#include "engine/geometry.h"
#include "engine/trace.h"
#include "engine/value.h"

namespace ashenveil {

enum class SoundChannel { kSfx, kEnv, kSoundtrack, kVoice };

// Sounds are named by resource path, without ".ogg". A missing file is not an error here.
class Audio {
 public:
  struct Options {
    bool loop = false;
    double fade_in = 0;
    double pitch = 1;   // a factor of the speed, and so of the pitch
    double volume = 1;  // under the channel's
  };

  virtual ~Audio() = default;
  virtual bool HasDevice() const { return true; }
  // One path may play several times at once; a stop takes only the plays that exist then.
  virtual void Play(const std::string& /*path*/, SoundChannel, Options) {}
  virtual void Stop(const std::string& /*path*/, double /*fade_out*/) {}
  virtual void Pause(const std::string& /*path*/, bool /*paused*/) {}
  virtual void PauseAll(bool /*paused*/) {}
  // Every play fades out over that time; the next level's sounds may start meanwhile.
  virtual void StopAll(double /*fade_out*/) {}
  virtual void SetVolume(SoundChannel channel, double volume) {
    volumes_[static_cast<size_t>(channel)] = volume;
  }
  double Volume(SoundChannel channel) const { return volumes_[static_cast<size_t>(channel)]; }

 private:
  std::array<double, 4> volumes_{0.8, 0.6, 0.5, 0.8};
};

class Display {
 public:
  virtual ~Display() = default;

  // In pixels.
  virtual Vec ScreenSize() const { return {kFieldWidth, kFieldHeight}; }
  // How many field units are seen across: 1024, or with wide screen on up to 1366.
  double ApplicationWidth() const;
  // How far the seen field reaches beyond x = 0 and x = 1024.
  double SideMargin() const { return (ApplicationWidth() - kFieldWidth) / 2; }

  // False when the screen refused. The game asks through the Engine, which tells the bus.
  virtual bool SetFullScreen(bool on) {
    full_screen_ = on;
    return true;
  }
  void SetWideScreen(bool on) { wide_screen_ = on; }
  void SetGamma(double gamma) { gamma_ = gamma; }  // from 0 to 1; 0.5 leaves pictures as they are
  void SetPerformanceMode(bool on) { performance_mode_ = on; }  // draws every other frame
  bool performance_mode() const { return performance_mode_; }
  virtual bool ForcedFullScreen() const { return false; }
  bool full_screen() const { return full_screen_; }
  bool wide_screen() const { return wide_screen_; }
  double gamma() const { return gamma_; }

  // A cursor is a picture whose origin is the hot spot; an empty path hides the pointer.
  virtual void LoadCursor(int /*id*/, const std::string& /*picture*/, int /*system_cursor*/) {}
  virtual void SetCursor(int id) { cursor_ = id; }
  virtual void SetSystemCursors(bool on) { system_cursors_ = on; }
  int cursor() const { return cursor_; }
  bool system_cursors() const { return system_cursors_; }

  // How fast the screen is drawn, for the developer's readout: frames a second over the last
  // second, and the pictures and texts of the last frame. Both 0 where nothing is drawn.
  void ReportFrames(double per_second, int draws) {
    frames_per_second_ = per_second;
    draw_calls_ = draws;
  }
  double frames_per_second() const { return frames_per_second_; }
  int draw_calls() const { return draw_calls_; }

  // Pictures load when first drawn. These let a room switch decode ahead and free behind.
  virtual void Preload(const std::vector<std::string>& /*files*/) {}
  virtual void Unload(const std::vector<std::string>& /*files*/) {}
  // Pictures that the screen shows again and again, such as the HUD's panels: once decoded, they
  // stay, so that a panel coming back never waits for one.
  virtual void Hold(const std::vector<std::string>& /*files*/) {}

 private:
  bool full_screen_ = false;
  bool wide_screen_ = true;
  double gamma_ = 0.5;
  bool performance_mode_ = false;
  int cursor_ = 0;
  bool system_cursors_ = false;
  double frames_per_second_ = 0;
  int draw_calls_ = 0;
};

// What a phone and the game tell each other.
inline constexpr char Event_Menu_LoadingComplete[] = "Event_Menu_LoadingComplete";
inline constexpr char Event_Application_LoadingComplete[] = "Event_Application_LoadingComplete";
inline constexpr char Command_Application_InternetReconnect[] =
    "Command_Application_InternetReconnect";
inline constexpr char Event_Application_InternetConnectionRestored[] =
    "Event_Application_InternetConnectionRestored";
inline constexpr char Event_Application_AnotherUser_Retry[] = "Event_Application_AnotherUser_Retry";
inline constexpr char Event_Sign_CallBackInfo[] = "Event_Sign_CallBackInfo";
inline constexpr char Event_LocalNotifications_GetInfo[] = "Event_LocalNotifications_GetInfo";

// One thing that the game asked of the device, or told it.
struct PlatformCall {
  std::string name;
  Value params;
};

// Device services: one interface on every machine, chosen at run time. The base class answers as a
// desktop does and records every call; what a desktop cannot do is recorded and does nothing else.
// The phone stand-in answers as a phone would, and a test can change its answers or make it speak.
class Platform {
 public:
  // What the device answers when asked.
  struct Answers {
    std::string market;        // on Android: "google", "amazon", ...
    std::string store;         // whose pages the store links lead to
    std::string device_model;  // "Pixel 7", "iPhone 12"
    std::string os_version;    // "iOS 16.2", "Android 13"
    std::string language = "en";
    bool wifi = true;
    std::string user_id;
    std::map<std::string, std::string> versions;  // of "game", "server" and "content"
    std::string personal_data;                    // what the device keeps about the player
    std::optional<int> seconds_of_day;            // the local clock; the machine's when empty
    // Whether a reconnect is answered at once; otherwise only when a test says so.
    bool reconnects = true;
  };

  // The port interface: the device builds the game's port layer and opens its dialogs by name.
  // ("init"), ("dialog", "show", name), ("loading", "show"), ("loading", "hide").
  struct PortRequest {
    std::string kind;
    std::string action;
    std::string arg;
  };
  using PortHandler = std::function<void(const PortRequest&)>;

  virtual ~Platform() = default;

  virtual std::string Name() const { return "linux"; }  // or "ios", "android"
  bool IsPhone() const { return Name() == "ios" || Name() == "android"; }
  virtual bool IsTablet() const { return false; }
  std::string Language() const { return answers.language; }
  virtual std::string ExpansionState() const { return "ready"; }  // or "download", "error"

  std::string Market() const { return Asked("Market", answers.market); }
  std::string Store() const { return Asked("Store", answers.store); }
  std::string DeviceModel() const { return Asked("DeviceModel", answers.device_model); }
  std::string OsVersion() const { return Asked("OsVersion", answers.os_version); }
  bool OnWiFi() const;
  std::string UserId() const { return Asked("UserId", answers.user_id); }
  std::string Version(const std::string& component) const;
  int LocalSecondsOfDay() const;  // from 0 to 86399

  virtual bool HasConsent() const { return true; }
  virtual void SetConsent(bool given) { Record("SetConsent", given); }
  std::string PersonalData() const { return Asked("PersonalData", answers.personal_data); }
  void DeletePersonalData();
  // Off while the game takes strokes for its own, so that the device does not scroll or zoom.
  void SetDragMode(bool on) { Record("SetDragMode", on); }
  // An empty source signs in by name and password.
  void SignIn(const std::string& source) { Record("SignIn", source); }
  // {events: [{type, time, title, body}]}, the delays in seconds.
  void UpdateNotifications(const Value& list) { Record("UpdateNotifications", list); }
  void Analytics(int event, const std::string& text, int value = 0);
  void ShowReviewPrompt() { Record("ShowReviewPrompt", {}); }
  // The device's own text of the terms ("terms") or the privacy policy ("policy"); none when it
  // has none, and the game then reads its own.
  std::optional<std::string> TermsPolicy(const std::string& language, const std::string& field);
  // Any other request to the phone's side of the game, with its answer.
  virtual Value Request(const std::string& name, const Value& params = {});

  virtual void OpenPage(const std::string& address);  // an empty address opens nothing
  // Writes a new file below the user's documents folder, never over an existing one; gives its
  // path.
  virtual std::optional<std::string> ExportDocument(const std::string& /*relative_path*/,
                                                    std::string_view /*bytes*/) {
    return std::nullopt;
  }

  // The game's port layer listens while it lives; the request is recorded either way.
  void SetPortHandler(PortHandler handler) { port_handler_ = std::move(handler); }
  void Port(const std::string& kind, const std::string& action = "", const std::string& arg = "");

  // The messages that the device sends the game go over this bus.
  virtual void Connect(Bus& bus) { bus_ = &bus; }

  // What a device does by itself, and so what a test makes the stand-in do: it opens a port dialog
  // or system message, or sends a message (a sign-in's outcome, a restored connection).
  void ShowOnItsOwn(const std::string& dialog);
  void Tell(const std::string& message, const Value& params = {});

  const std::vector<PlatformCall>& calls() const { return calls_; }
  int CallCount(const std::string& name) const;
  const PlatformCall* LastCall(const std::string& name) const;

  Answers answers;

 protected:
  virtual void Record(const std::string& name, const Value& params) const;
  std::string Asked(const std::string& name, const std::string& answer) const {
    Record(name, {});
    return answer;
  }
  Bus* bus() const { return bus_; }

 private:
  mutable std::vector<PlatformCall> calls_;
  PortHandler port_handler_;
  Bus* bus_ = nullptr;
};

// Stands in for a phone on the desktop: it keeps the consent in the save folder, traces what is
// asked of it, and answers the start check and the reconnect as a phone would.
class PhoneStandIn : public Platform {
 public:
  // Without a stored answer, the consent is `consent`.
  PhoneStandIn(std::string name, Files& files, Trace& trace, bool consent);

  std::string Name() const override { return name_; }
  bool HasConsent() const override { return consent_; }
  void SetConsent(bool given) override;
  void Connect(Bus& bus) override;

 protected:
  void Record(const std::string& name, const Value& params) const override;

 private:
  std::string name_;
  Files& files_;
  Trace& trace_;
  bool consent_;
  Subscription start_check_;
  Subscription reconnect_;
};

// A dotted version a.b.c as one number, (a * 10000 + b) * 10000 + c, so that numbers order as
// versions do. A part that is not a number is passed over; missing places count 0.
long long VersionNumber(std::string_view version, int places = 3);

}  // namespace ashenveil
