/*
 * Keeps one shared entry per user, in a lookup map and in a list by arrival. The ranked list is
 * rebuilt from the latter. Callers change scores through the returned pointers, so order and ranks
 * hold only after another sort.
 */
#include "services/social/facebook/FacebookUserInfo.h"

#include <algorithm>
#include <ranges>

namespace Zeb {

FacebookUserInfo* FacebookUserInfoMgr::GetUserBase(const std::string& userID) const {
    const auto entry = m_UserInfoDic.find(userID);
    return entry == m_UserInfoDic.end() ? nullptr : entry->second.get();
}

FacebookUserInfo* FacebookUserInfoMgr::GetUserBase(const std::string& userID, bool create) {
    FacebookUserInfo* user = GetUserBase(userID);
    if (user || !create) return user;
    auto made = std::make_shared<FacebookUserInfo>();
    made->userID = userID;
    m_AllUserInfoList.push_back(made);
    return m_UserInfoDic.emplace(userID, std::move(made)).first->second.get();
}

// Needs the sorted list. With 90, 70 and 50 listed, 60 gives 70, and 70 gives 90.
FacebookUserInfo* FacebookUserInfoMgr::GetNextUserInfoBeyondScore(int score) const {
    for (const User& user : m_GamerUserInfoList | std::views::reverse) {
        if (user->gameSocre > score) return user.get();
    }
    return nullptr;
}

void FacebookUserInfoMgr::RebuildGamerList() {
    m_GamerUserInfoList.clear();
    for (const User& user : m_AllUserInfoList | std::views::reverse) {
        if (user->gameSocre >= 0) m_GamerUserInfoList.push_back(user);
    }
    SortGamerList();
}

void FacebookUserInfoMgr::SortGamerList() {
    // Stable, so ties keep their order yet get ranks of their own: 90, 70, 70 become 1, 2, 3.
    std::ranges::stable_sort(m_GamerUserInfoList, std::greater{}, &FacebookUserInfo::gameSocre);
    for (int index = 0; index < std::ssize(m_GamerUserInfoList); ++index) m_GamerUserInfoList[index]->rank = index + 1;
}

void FacebookUserInfoMgr::ClearAllData() {
    m_UserInfoDic.clear();
    m_AllUserInfoList.clear();
}

}  // namespace Zeb
