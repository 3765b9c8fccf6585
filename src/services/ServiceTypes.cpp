/*
 * Registers the service layer's settings assets, analytics adapters and UI components in a single
 * call, which has to come before anything looks them up.
 */
#include "services/ServiceTypes.h"

#include "engine/system/Factory.h"
#include "services/analytics/adapters/AppsflyerDataAdapter.h"
#include "services/analytics/adapters/FacebookDataAdapter.h"
#include "services/analytics/adapters/FirebaseDataAdapter.h"
#include "services/analytics/adapters/UmengAdapter.h"
#include "services/config/SDKConfig.h"
#include "services/mail/MailConfig.h"
#include "services/rating/RatePanel.h"
#include "services/social/facebook/FBPhotoRes.h"
#include "services/social/facebook/FBRankPanel.h"
#include "services/social/facebook/FacebookPanels.h"
#include "services/toolkit/CaptureHelper.h"
#include "services/toolkit/CrossExtension.h"

namespace Zeb {

void RegisterServiceTypes() {
    SettingsAsset::Register<SDKConfig, MailConfig>();
    // DataAnalysisMgr asks this factory for its adapters by class name, so registration must
    // precede its Init. An enabled adapter that is left out here is logged as unsupported and gets
    // no events.
    Factory<ISDKAdapter>::Register<AppsflyerDataAdapter, UmengAdapter, FacebookDataAdapter, FirebaseDataAdapter>();
    RegisterComponents<RatePanel>();
    RegisterComponents<FBPhotoView, FBLoginPanel, FBLogoutPanel, FBPlayerInfoPanel, FBRankPanel, FBRankCell,
                       FBTestPanel>();
    RegisterComponents<CrossExtensionView, CrossExtensionPanel, CaptureHelperTester>();
}

}  // namespace Zeb
