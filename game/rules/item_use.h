#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "game/rules/hint_record.h"
#include "game/session.h"

namespace ashenveil {

// A near miss that deserves an answer of its own.
struct WrongUse {
  std::string place;
  std::variant<std::string, Callback> reaction;  // a remark, or anything else
  std::string zz;                                // the complex item that holds the place, if any
};

// What happens when the player drops an inventory item ("inv_carrot").
class ItemUse : public Service {
 public:
  using Service::Service;
  void Init() override;

  // Runs the pending event that the drop completes, opens the way to it, or says that it's wrong.
  void UseItem(const std::string& item);
  void UseItemWrong(const std::string& item);
  void WrongApply();  // one of the general remarks

  // The drop tests: for a place in a scene, and for one inside a complex item.
  bool ApplyCheck(const std::string& item, const std::string& place, bool in_subroom) const;
  bool ObjIntersectCheck(const std::string& item, const std::string& place) const;

  // Takes the item (with or without "inv_") out of the inventory when "use_<tail>" is its last use.
  // True when it took out one that has several uses.
  bool ProcessMultiUseAll(const std::string& item, const std::string& tail);

  std::map<std::string, std::vector<WrongUse>> use_add;  // by item; the chapter fills it
  bool UseItemLock = false;  // every drop is wrong while a note or a puzzle overlay is open

 private:
  bool TryPendingUses(const std::string& item);
  bool TryGate(const std::string& item, const HintRecord& record);
  bool TryWrongUses(const std::string& item);
  std::vector<std::string> UsesOf(const std::string& item) const;
  bool IsDroppedOn(const std::string& item, const std::string& place, const std::string& zz,
                   bool in_subroom) const;
  void Calm(const std::string& item);
};

}  // namespace ashenveil
