#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Zeb {

/// A person the game knows of on a social network.
struct UserInfoBase {
    /// -1 while no score is known.
    int gameSocre = -1;
    /// The place in the players list, from 1; 0 until ranked.
    int rank = 0;
    std::string userID;
    std::string userName;
};

struct FacebookUserInfo final : UserInfoBase {};

/// Everyone the Facebook layer has heard of, and those of them who have a score, best first.
///
/// Entries are shared: whoever keeps one from a list (a leaderboard's rows) keeps it alive, however the lists change.
class FacebookUserInfoMgr {
public:
    using User = std::shared_ptr<FacebookUserInfo>;

    FacebookUserInfo* GetUserBase(const std::string& userID) const;
    /// With `create`, an unknown id gets a new entry.
    FacebookUserInfo* GetUserBase(const std::string& userID, bool create);
    FacebookUserInfo* GetSelfUserBase(const std::string& selfUserID) const { return GetUserBase(selfUserID); }
    /// The player just ahead of that score: the lowest score above it, or none.
    FacebookUserInfo* GetNextUserInfoBeyondScore(int score) const;

    const std::vector<User>& allUserInfoList() const { return m_AllUserInfoList; }
    const std::vector<User>& gamerUserInfoList() const { return m_GamerUserInfoList; }

    /// Lists everyone with a score, best first, and numbers their ranks.
    void RebuildGamerList();
    void SortGamerList();
    /// Forgets everyone; the players list keeps its entries until it is next rebuilt.
    void ClearAllData();

private:
    std::unordered_map<std::string, User> m_UserInfoDic;
    std::vector<User> m_AllUserInfoList;
    std::vector<User> m_GamerUserInfoList;
};

}  // namespace Zeb
