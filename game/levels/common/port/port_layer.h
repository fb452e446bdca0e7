#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/session.h"

namespace ashenveil {

// The device's own layer above the HUD: its loading overlay, its dialogs and its queue of system
// messages. Every level asks the device for it, on every platform; the device builds it and opens
// its dialogs by name.
std::unique_ptr<Service> MakePortLayer(Session& session);

// The promotion banner, as the crossbow asks for it: the link that its button opens, then the
// request to the device.
void RequestPromotion(Session& session, const std::string& linktype);

// A reminder that the device is to show later, `time` seconds from now.
struct LocalNotification {
  std::string type;
  int time = 0;
};
// The reminders for a player who stays away: 3, 6, 9, 30, 60 and 90 days on, at 19:00.
std::vector<LocalNotification> AbsenceReminders(int seconds_of_day);

}  // namespace ashenveil
