#pragma once

#include <array>
#include <vector>

#include "core/singleton/TSingleton.h"

namespace Zeb {

/// The keys of the pacing model.
namespace AdsAnalysisDefine {
// Preferences.
inline constexpr auto PLAY_MINTIME = "Play_MinTime";
inline constexpr auto REWARD_SHOW_COUNT = "Reward_Show_Count";
inline constexpr auto INTER_SHOW_COUNT = "Inter_Show_Count";
inline constexpr auto GAME_PROCESS = "Game_Process";
inline constexpr auto INTER_INTERVAL = "Inter_Interval";
inline constexpr auto USER_GRADE = "User_Grade";
inline constexpr auto LAST_VIDEO_SHOW_TIME = "video_showtime";
// Rows of the remote-configuration table.
inline constexpr auto TIME_WEIGHT = "playtime_weight";
inline constexpr auto REWARD_WEIGHT = "reward_weight";
inline constexpr auto INTER_WEIGHT = "inter_weight";
inline constexpr auto PROCESS_WEIGHT = "gameprocess_weight";
inline constexpr auto SHOW_INTER_TIME = "show_inter_time";
inline constexpr auto SEC_INTER_TIME = "secinter_time";
}  // namespace AdsAnalysisDefine

/// Paces interstitials: the more a player has played and watched, the shorter the interval between two.
///
/// The game does not call ParseWeightData, so the interval keeps its stored value and the gate opens after a second.
class AdsAnalysisMgr final : public TSingleton<AdsAnalysisMgr> {
public:
    static constexpr int defaultInterVal = -1;
    static constexpr int userGradeCount = 10;

    /// The gate: whether the interval has passed since the last interstitial.
    bool IsInterAvailable() const { return m_InterIsReady; }
    /// Whether a second interstitial may follow the first. It is a draw, at odds that rise with the player's grade.
    bool IsSecInterAvaliable() const;

    void AddRewardShowCount();
    void AddInterShowCount();
    void SetGameProcess();
    /// Takes the formula's numbers from the remote-configuration table.
    void ParseWeightData();

    /// In play minutes.
    int lastVideoShowTime() const { return m_LastShowVideoTime; }
    void setLastVideoShowTime(int minute);
    int lastShowVideoPassTime() const { return m_PlayMinTime - m_LastShowVideoTime; }

private:
    void OnSingletonInit() override;

    /// Adds one to a stored count, on which the interval depends.
    void Count(int& count, const char* key);
    void CalInterval();
    void InitUserGrade();
    void SetUserGrade();
    void StartPassTimeCount();
    int StartIntervalTimer();
    void StartIntervalCheck(int seconds);

    int m_PlayMinTime = 0;
    int m_RewardShowCount = 0;
    int m_InterShowCount = 0;
    int m_GameProcess = 0;
    int m_LastShowVideoTime = 0;

    float m_TimeWeight = 0;
    float m_RewardWeight = 0;
    float m_InterWeight = 0;
    float m_ProcessWeight = 0;
    /// The longest interval, then the step by which it shrinks.
    std::vector<int> m_ShowInterTime;
    int m_SecInterTime = 0;

    int m_ShowInter_Interval = defaultInterVal;
    bool m_InterIsReady = false;
    int m_IntTimerCheck = -1;
    std::array<int, userGradeCount> m_UserGradeValue{};
    int m_UserGradeIndex = 0;
};

}  // namespace Zeb
