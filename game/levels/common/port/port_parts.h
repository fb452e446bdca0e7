#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/levels/common/port/port_layer.h"
#include "game/shell/dialogs.h"

namespace ashenveil {

inline constexpr char kPortCommon[] = "port_common";
inline constexpr char kPortDialog[] = "port_dialog";
inline constexpr char kPortLoading[] = "port_loading";
inline constexpr char kPolicyFile[] = "assets/levels/common/port/policy.json";

// The skins of a port button's frame.
enum class Skin { kRed, kGreen, kGray, kBlue };

// The layer's root, the reminders it schedules, and the layout that every port window uses.
class PortCommon {
 public:
  explicit PortCommon(Session& session) : session_(session), scene_(session.scene) {}
  void Init();

  // Fits the frame of button B ("grd_B") round its children, at least 240 (or `least`) wide, and
  // gives its hit object ("but_B") the frame less a margin. Gives the width.
  double SetButtonWidth(const std::string& button, std::optional<double> least = {});
  // The same for a light button: at least 100 wide, hit over the whole frame.
  double SetButtonWhiteWidth(const std::string& button, std::optional<double> least = {});
  void SetButtonColor(const std::string& button, Skin skin);
  // One row, centred on x = 0 of the parent, in the order given.
  void SetObjectsCentered(const std::vector<std::string>& objects, double gap = 15);
  // Frames a dialog "grd_<dialog>", at least 500 by 300.
  void SetDialogBackSize(const std::string& dialog, double width, double height);
  Vec GetObjectDrawSize(const std::string& object);
  // In field units, the longer side first.
  Vec GetAppSize() const;
  // The scale at which a back, 64 units across, reaches both edges of the screen.
  double BackScale() const;

  std::vector<LocalNotification> Notifications() const;

 private:
  double FitButton(const std::string& button, double least, double corner, double hit_margin);
  void SendNotifications();

  Session& session_;
  Scene& scene_;
  // Each takes the list and adds its own; in the order of registration.
  std::vector<std::function<void(std::vector<LocalNotification>&)>> builders_;
  Subscription notifications_asked_;
};

class PortLoading {
 public:
  PortLoading(Session& session, PortCommon& common) : session_(session), common_(common) {}
  void Init();
  void Show();
  void Hide();

 private:
  Session& session_;
  PortCommon& common_;
  std::shared_ptr<std::function<void()>> spin_;  // the icon's turn, again at each end
};

// A button of a system message: its label's last part, and what it does.
struct SystemButton {
  std::string text;
  Callback func;
};
struct SystemRow {
  std::optional<SystemButton> left;
  std::optional<SystemButton> center;
  std::optional<SystemButton> right;
};

class PortDialogs;

// What the device's dialogs share: the layer's layout, and the way back to the queue.
class PortDialog : public Dialog {
 public:
  PortDialog(Session& owner, std::string name, PortDialogs& port);
  PortDialogs& owner() const { return port; }

 protected:
  // Binds the hit object "but_<button>" to this dialog's router with `key`.
  void BindKey(const std::string& button, const std::string& key);
  PortCommon& common() const;
  PortDialogs& port;
};

// The port dialogs, and the queue that shows one system message at a time.
class PortDialogs {
 public:
  PortDialogs(Session& session, PortCommon& common);
  ~PortDialogs();
  void Init();

  // A system message or a port dialog, by name; any other name is passed over.
  void Show(const std::string& name);
  void Hide();  // fades the layer out

  // Closes the system message and shows the next one that waits.
  void CloseSystem();
  void ReConnect();
  // Personal data deleted: nobody waits for the message any more.
  void ForgetSystemShown() { system_is_show_ = false; }

  const std::map<std::string, SystemRow>& rows() const { return rows_; }
  std::map<std::string, SystemRow>& rows() { return rows_; }
  bool system_is_show() const { return system_is_show_; }
  const std::deque<std::string>& queue() const { return queue_; }
  bool initialized() const { return initialized_; }

  std::string promo_linktype = "empty";  // the banner's page, set before it is asked for
  std::string reader_type = "policy";    // "terms" or "policy": what the reader shows next

  Session& session;
  PortCommon& common;

 private:
  void JustInit();
  void InitDialogs();
  void AddRows();
  void EndReconnect(const std::string& row);

  Scene& scene_;
  bool initialized_ = false;
  bool system_is_show_ = false;
  std::deque<std::string> queue_;
  std::map<std::string, SystemRow> rows_;
  Subscription sign_in_answer_;
  Subscription reconnected_;
};

// The dialogs, each made with the layer's parts.
std::unique_ptr<Dialog> MakeSystemDialog(PortDialogs& port);
std::unique_ptr<Dialog> MakePortConsent(PortDialogs& port);
std::unique_ptr<Dialog> MakeReader(PortDialogs& port);
std::unique_ptr<Dialog> MakePromotion(PortDialogs& port);
void AddAccountDialogs(PortDialogs& port);
// What the sign-in's outcome leads to: "complete", "error", "canceled" or "unknown".
void SignInAnswered(PortDialogs& port, const std::string& result);
// The personal-data rows and the options' legal and support entries.
void OverrideOptions(PortDialogs& port);

// The device's text of a document, else the game's own file; "" when neither has it.
std::string TermsPolicy(Engine& engine, const std::string& language, const std::string& field);
// The text that a text object is to show: the first key when there is a text under it, else the
// fallback.
std::string StringCheck(Engine& engine, const std::string& key, const std::string& fallback = "");

}  // namespace ashenveil
