/*
 * Works out the visible width, answers for a device from stored values and imitates a phone.
 * Requests to the device are noted through the virtual Record, which PhoneStandIn extends with a
 * trace line, while ShowOnItsOwn and Tell carry what the device says itself and leave no record.
 * VersionNumber stands apart and turns dotted versions into comparable numbers.
 */
#include "engine/devices.h"

#include <algorithm>
#include <charconv>
#include <ctime>

namespace ashenveil {
namespace {

constexpr char kConsentFile[] = "save/phone.json";
constexpr int kSecondsPerDay = 86400;

}  // namespace

double Display::ApplicationWidth() const {
  const Vec screen = ScreenSize();
  if (!wide_screen_ || screen.y <= 0) return kFieldWidth;
  // The field's full height is kept and its width follows the shape of the screen, within the two
  // limits. A screen without height was turned away above, since it would divide by zero.
  return std::clamp(std::round(kFieldHeight * screen.x / screen.y), kFieldWidth, kWideWidth);
}

bool Platform::OnWiFi() const {
  Record("OnWiFi", {});
  return answers.wifi;
}

std::string Platform::Version(const std::string& component) const {
  Record("Version", component);
  const auto found = answers.versions.find(component);
  // An unknown component gives an empty text, which VersionNumber below turns into 0.
  return found == answers.versions.end() ? "" : found->second;
}

int Platform::LocalSecondsOfDay() const {
  Record("LocalSecondsOfDay", {});
  // A set answer is forced into one day: 90000 becomes 86399 and -5 becomes 0.
  if (answers.seconds_of_day) return std::clamp(*answers.seconds_of_day, 0, kSecondsPerDay - 1);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

void Platform::DeletePersonalData() {
  Record("DeletePersonalData", {});
  answers.personal_data.clear();
}

void Platform::Analytics(int event, const std::string& text, int value) {
  Record("Analytics", Value::List({event, text, value}));
}

std::optional<std::string> Platform::TermsPolicy(const std::string& language,
                                                 const std::string& field) {
  Record("TermsPolicy", Value::List({language, field}));
  return std::nullopt;
}

Value Platform::Request(const std::string& name, const Value& params) {
  Record(name, params);
  return {};
}

void Platform::OpenPage(const std::string& address) { Record("OpenPage", address); }

void Platform::Port(const std::string& kind, const std::string& action, const std::string& arg) {
  Record("Port", Value::List({kind, action, arg}));
  if (port_handler_) port_handler_({kind, action, arg});
}

void Platform::ShowOnItsOwn(const std::string& dialog) {
  // Goes straight to the handler and not through Port, so that calls_ does not show it as a
  // request of the game.
  if (port_handler_) port_handler_({"dialog", "show", dialog});
}

void Platform::Tell(const std::string& message, const Value& params) {
  // Before Connect there is no bus, and the message is dropped.
  if (bus_) bus_->Send(message, params);
}

int Platform::CallCount(const std::string& name) const {
  return static_cast<int>(std::ranges::count(calls_, name, &PlatformCall::name));
}

// The pointer leads into calls_, so the next recorded call may invalidate it; use it at once or
// copy what it shows.
const PlatformCall* Platform::LastCall(const std::string& name) const {
  const auto found = std::ranges::find(calls_.rbegin(), calls_.rend(), name, &PlatformCall::name);
  return found == calls_.rend() ? nullptr : &*found;
}

// Const, with calls_ mutable, because mere questions such as OnWiFi are recorded too.
void Platform::Record(const std::string& name, const Value& params) const {
  calls_.push_back({name, params});
}

PhoneStandIn::PhoneStandIn(std::string name, Files& files, Trace& trace, bool consent)
    : name_(std::move(name)), files_(files), trace_(trace), consent_(consent) {
  // The stored consent wins over the argument, but only if the file parses and holds a boolean
  // there; otherwise the argument stands.
  const auto stored = Value::Parse(files_.Read(kConsentFile).value_or(""));
  if (stored && (*stored)["consent"].IsBool()) consent_ = (*stored)["consent"].AsBool();
  answers.device_model = name_ == "ios" ? "iPhone 12" : "Pixel 7";
  answers.os_version = name_ == "ios" ? "iOS 16.2" : "Android 13";
  answers.market = name_ == "android" ? "google" : "";
  answers.store = name_ == "ios" ? "apple" : "google";
  answers.user_id = "stand-in-0001";
  answers.versions = {{"game", "1.0.0"}, {"server", "0.0.0"}, {"content", "1.0.0"}};
  answers.personal_data =
      "This device keeps one thing for Ashenveil: whether you have agreed to its terms.\n"
      "It has no name, no address and no account of yours, and it sends nothing anywhere.";
}

void PhoneStandIn::SetConsent(bool given) {
  Platform::SetConsent(given);
  // Set before the write, so the answer holds for this run even when the file cannot be written;
  // that failure is only traced.
  consent_ = given;
  if (!files_.Write(kConsentFile, Value::Map({{"consent", given}}).Dump())) {
    trace_.Warning("the phone could not keep its consent");
  }
}

void PhoneStandIn::Connect(Bus& bus) {
  // The base class stores the bus that Tell needs in both handlers below.
  Platform::Connect(bus);
  // A phone runs its start checks and then lets the game go on.
  start_check_ = bus.Subscribe(Event_Menu_LoadingComplete,
                               [this](const Value&) { Tell(Event_Application_LoadingComplete); });
  reconnect_ = bus.Subscribe(Command_Application_InternetReconnect, [this](const Value&) {
    // Read when the command arrives, so a test can still change it after connecting.
    if (answers.reconnects) Tell(Event_Application_InternetConnectionRestored);
  });
}

void PhoneStandIn::Record(const std::string& name, const Value& params) const {
  Platform::Record(name, params);
  trace_.Info("phone " + name + " " + params.Dump());
}

// For "1.2.3" the result grows from 1 to 10002 to 100020003. Parts must stay below 10000 for the
// order to hold: 1.10000.0 would equal 2.0.0.
long long VersionNumber(std::string_view version, int places) {
  std::vector<long long> numbers;
  while (!version.empty()) {
    const size_t dot = version.find('.');
    const std::string_view part = version.substr(0, dot);
    long long number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // The whole part must be a number, so "3b" is passed over and not read as 3, as is one too
    // large for the type. Later parts then move up: "1.x.3" counts as 1.3.0.
    if (!part.empty() && error == std::errc() && end == part.data() + part.size()) {
      numbers.push_back(number);
    }
    version = dot == version.npos ? "" : version.substr(dot + 1);
  }
  long long result = 0;
  for (int place = 0; place < places; ++place) {
    result = result * 10000 + (place < static_cast<int>(numbers.size()) ? numbers[place] : 0);
  }
  return result;
}

}  // namespace ashenveil
