/*
 * Registers the component types of the tutorial, its overlays and its guide handler, through
 * RegisterComponents.
 */
#include "tutorial/TutorialTypes.h"

#include "tutorial/overlays/GuideHandPanel.h"
#include "tutorial/overlays/HighlightMaskPanel.h"
#include "tutorial/toolkit/MyGuideHandler.h"

namespace Zeb {

void RegisterTutorialTypes() {
    RegisterComponents<GuideHandPanel, HighlightMaskPanel, GuideHighlightMask>();
    RegisterComponents<MyGuideHandlerTruck>();
}

}  // namespace Zeb
