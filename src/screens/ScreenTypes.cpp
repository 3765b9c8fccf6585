/*
 * Passes the component types of the screens to RegisterComponents: panels, offers and decorative
 * animations, in groups that roughly follow the folders they come from. It keeps no state and
 * decides nothing; the lists are the whole content.
 */
#include "screens/ScreenTypes.h"

#include "screens/decoration/CircleRotateAnim.h"
#include "screens/decoration/CloudAnim.h"
#include "screens/decoration/StarAnim.h"
#include "screens/home/BoxOffer.h"
#include "screens/home/BuffOffer.h"
#include "screens/home/GoldAnim.h"
#include "screens/home/HomePanel.h"
#include "screens/rebirth/RebornPanel.h"
#include "screens/rewards/FlyRewardPanel.h"
#include "screens/rewards/GetRewardPanel.h"
#include "screens/rewards/LevelUpPanel.h"
#include "screens/rewards/OfflinePanel.h"
#include "screens/rewards/UpgradePromotePanel.h"
#include "screens/settings/SettingPanel.h"
#include "screens/toolkit/CasePanels.h"
#include "screens/toolkit/GiftAnim.h"
#include "screens/toolkit/NoticePanels.h"
#include "screens/toolkit/OtherPanel.h"
#include "screens/toolkit/WorldUIPanel.h"
#include "screens/wheel/RotaryPanel.h"

namespace Zeb {

// The types are template arguments, so each needs its declaration included above, and a misspelt
// name stops the build. A type left out compiles without complaint, so a new one must be added to
// a list by hand.
void RegisterScreenTypes() {
    RegisterComponents<HomePanel, GoldAnim, BuffOffer, BuffCountDown, BoxOffer, GiftAnim>();
    RegisterComponents<GetRewardPanel, LevelUpPanel, OfflinePanel, FlyRewardPanel, UpgradePromotePanel>();
    RegisterComponents<RebornPanel, RotaryPanel, SettingPanel>();
    RegisterComponents<StarAnim, CloudAnim, CircleRotateAnim>();
    RegisterComponents<OpenCasePanel, OpenCasePanelAfter, BoxPanel, UnlockPanel, StimulatePanel>();
    RegisterComponents<WorldUIPanel, OtherPanel>();
}

}  // namespace Zeb
