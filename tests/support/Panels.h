#pragma once

#include "support/Testing.h"
#include "ui/panels/AbstractPanel.h"
#include "ui/panels/UIMgr.h"

namespace Zeb::Testing {

/// Brings up what the shipped panels need, without the game: resources, the start-up tables and the panel registry.
void StartPanels();

/// Opens a panel and plays until its way in is over. Throws unless the panel is then open.
AbstractPanel& OpenAndSettle(UIKey uiID, EventArgs args = {});

/// The object that a handle field of the component leads to, such as a panel's "m_CloseButton". Throws without one.
SceneObject& FieldObject(const Component& holder, std::string_view field, std::size_t index = 0);

}  // namespace Zeb::Testing
