#include "game/interface/interface.h"

namespace ashenveil {

std::unique_ptr<Widget> Interface::MakeDialogWidget(WidgetId) { return nullptr; }

void Interface::AddDialogActions() {}

}  // namespace ashenveil
