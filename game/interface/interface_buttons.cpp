#include "game/interface/interface.h"

namespace ashenveil {

std::unique_ptr<Widget> Interface::MakeButtonWidget(WidgetId) { return nullptr; }

void Interface::AddButtonActions() {}

}  // namespace ashenveil
