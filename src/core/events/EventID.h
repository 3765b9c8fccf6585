#pragma once

#include "core/Prelude.h"
#include "engine/system/Names.h"

// The keys of the global bus. Each enumeration has a range of its own, so that they never collide. Tables refer to
// events by number: add new ones at the end. A remark lists the event's arguments; the others have none.

namespace Zeb {

// clang-format off
ZEB_ENUM(EventID,
    OnLanguageTableSwitchFinish,
    PasueGame,
    ResumeGame,
    ShowBonus,
    CutDown,
    UseWeapon,
    UnLockNewFruit,
    Reborn,
    RefreshCutCount,
    GetCutCountReward,
    ChangeDao,                      // int weapon id
    Critical,
    GoldFly,                        // BigInteger amount
    Test,
    DiamondFly,
    RefreshTurnCount,
    RestartFlyRewardCutCount,
    ShowFloatAddGold,               // string money text, bool normal (not critical)
    RecordBuffTime,
    BuffCountDown,
    AutoSpeedBuff,                  // bool started
    RoadFastMode,                   // bool started
    CriticalState,                  // bool started
    RecordBoxesInfo,
    BoxesOpen,                      // PropType, then BigInteger gold or the int index of a fruit or weapon
    OnFirstStart,
    OnHideHomePaneADUI,             // bool hide
    OnHideHomePanelSliderUI,        // bool hide
    OnGuideTapToCut,
    RoadFruitStop,                  // bool stop
    FirstGuideFruitReach,
    OnGoldCountUpdate,
    OnChooseUpgradeButton);

ZEB_ENUM(EngineEventID,
    EngineEventIDMin = 1000000,
    OnPanelUpdate,
    OnApplicationFocusChange,       // bool focused
    OnApplicationPauseChange,       // bool paused
    OnAfterApplicationPauseChange,  // bool paused
    OnAfterApplicationFocusChange,  // bool focused
    OnApplicationQuit,
    BackKeyDown,                    // KeyCodeEventInfo*
    OnShare2Social,
    OnAchievementComplate,
    OnAchievementFinish,
    OnDateUpdate,
    OnSignStateChange,
    OnShareCaptureBegin,
    OnShareCaptureEnd,
    OnLanguageChange,
    OnLanguageTableSwitchFinish,
    OnNeedShowBanner,
    OnNeedHideBanner);

ZEB_ENUM(SDKEventID,
    SDKEventIDMin = 2000000,
    OnFBRefreshPlayerInfoEvent = 2000002,  // string user id, bool success
    OnFBLoginEvent,                 // bool success
    OnFBLogoutEvent,
    OnFBRefreshSelfScoreEvent,      // bool success
    OnFBRefreshRankScoreEvent,      // bool success
    OnFBRefreshFriendEvent,         // bool success
    OnFBPostScoreEvent,             // bool success
    OnFBRetrievePhoto,              // bool success, then on success the texture
    OnShareImageFinish,
    OnFBRequestFinsh = 2000015,
    OnAppWallClosed,
    OnInstanceIDGet,                // string token
    OnCountryCodeGet);
// clang-format on

}  // namespace Zeb
