/*
 * Rebuilds the player's upgrade list in place, one record for each kind, and pairs each record
 * with a controller. Construction picks, repairs or creates the records; afterwards lookups go
 * from kind to list position to record, and from the record's address to its controller. The
 * number getters parse the text value that the current level has put in the record. The list
 * belongs to the caller and is shared by reference, while the controllers belong to the map.
 */
#include "gameplay/economy/UpgradeInfoHelper.h"

#include <algorithm>
#include <utility>

#include "core/helpers/TextUtil.h"
#include "core/numbers/Amount.h"
#include "core/text/Format.h"
#include "gameplay/economy/CreateByName.h"
#include "gameplay/player/PlayerInfoMgr.h"

namespace Zeb {
namespace {

/// The group's saved record, of several the one that has come furthest, or else a new one. Two records of one
/// group, or none of a group in a list that has records, are what the game never saves.
std::shared_ptr<UpgradeInfo> RecordOf(int group, const UpgradeInfoHelper::List& saved, const DamageNote& damage) {
    std::shared_ptr<UpgradeInfo> record;
    int copies = 0;
    for (const auto& candidate : saved) {
        if (!candidate || candidate->Group != group) continue;
        ++copies;
        // Strictly greater, so of two records at the same level the first stays.
        if (!record || candidate->m_Level > record->m_Level) record = candidate;
    }
    if (copies > 1) damage(Format("{0} records of {1}", copies, UpgradeInfoHelper::IntConvertToEnum(group)));
    if (record) {
        // Find the rows and the kind first, since `Repair` checks the saved values against both.
        record->TypeInit();
        if (const auto problem = record->Repair()) damage(Format("{0} {1}", record->GetUpgradeType(), *problem));
    } else {
        if (!saved.empty()) damage(Format("no record of {0}", UpgradeInfoHelper::IntConvertToEnum(group)));
        record = std::make_shared<UpgradeInfo>();
        record->DataInit(group);
    }
    return record;
}

std::unique_ptr<UpgradeHandler> CreateHandler(UpgradeInfo& info) {
    const std::string className = Format("Zeb.{0}Handler", info.GetUpgradeType());
    auto handler = CreateByName<UpgradeHandler>(className, "Not Find Handler Class:");
    if (handler) handler->SetInfo(&info);
    return handler;
}

}  // namespace

UpgradeInfoHelper::UpgradeInfoHelper(List& infoList, bool init, const DamageNote& damage)
    : m_UpgradeInfoList(infoList) {
    if (init) infoList.clear();
    // The saved records move out so that the caller's list can be refilled from empty. With `init`
    // nothing is left to move, so every record comes out new and no damage is heard.
    const List saved = std::exchange(infoList, {});
    const DamageNote note = damage ? damage : [](std::string_view) {};
    for (const auto& record : saved) {
        const auto isGroup = [&](UpgradeType type) { return record && static_cast<int>(type) == record->Group; };
        if (record && std::ranges::none_of(EnumValues<UpgradeType>(), isGroup)) {
            note(Format("a record of no upgrade, group {0}", record->Group));
        }
    }
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        // `GetUpgradeInfoByType` uses the kind's number as the position, so the records go in by
        // enum order. `info` refers to the record, not to its slot in the list, and so outlasts
        // the list's growth.
        UpgradeInfo& info = *infoList.emplace_back(RecordOf(static_cast<int>(type), saved, note));
        m_UpgradeHandlerMap[&info] = CreateHandler(info);
    }
}

UpgradeType UpgradeInfoHelper::IntConvertToEnum(int value) {
    for (const UpgradeType type : EnumValues<UpgradeType>()) {
        if (static_cast<int>(type) == value) return type;
    }
    return UpgradeType::CutPrice;
}

UpgradeInfo* UpgradeInfoHelper::GetUpgradeInfoByType(UpgradeType type) const {
    // A negative kind turns into a huge position, so the one comparison below rejects it along
    // with those past the end.
    const auto place = static_cast<std::size_t>(type);
    return place < m_UpgradeInfoList.size() ? m_UpgradeInfoList[place].get() : nullptr;
}

UpgradeHandler* UpgradeInfoHelper::GetUpgradeHandlerByInfo(const UpgradeInfo* info) const {
    const auto found = m_UpgradeHandlerMap.find(info);
    return found == m_UpgradeHandlerMap.end() ? nullptr : found->second.get();
}

UpgradeHandler* UpgradeInfoHelper::GetUpgradeHandlerByType(UpgradeType type) const {
    return GetUpgradeHandlerByInfo(GetUpgradeInfoByType(type));
}

UpgradeHandler* UpgradeInfoHelper::GetUpgradeHandlerByIndex(int index) const {
    return GetUpgradeHandlerByType(IntConvertToEnum(index));
}

BigInteger UpgradeInfoHelper::GetCutPrice() {
    const PlayerInfo& player = *PlayerInfoMgr::data();
    return player.m_RebornProfitCount * player.GetUpgradeInfoHelper()->GetEachCutProfit();
}

BigInteger UpgradeInfoHelper::GetEachCutProfit() const {
    return ReadAmount(GetUpgradeInfoByType(UpgradeType::CutPrice)->GetValue());
}

template <class Number>
Number UpgradeInfoHelper::ValueOf(UpgradeType type) const {
    // Text that does not parse counts as 0.
    return TextUtil::TryParse<Number>(GetUpgradeInfoByType(type)->GetValue()).value_or(0);
}

float UpgradeInfoHelper::GetCriticalChance() const {
    return ValueOf<float>(UpgradeType::CriticalChance);
}

float UpgradeInfoHelper::GetCriticalRate() const {
    return ValueOf<float>(UpgradeType::CriticalRate);
}

int UpgradeInfoHelper::GetOfflineMaxMinute() const {
    return ValueOf<int>(UpgradeType::OfflineTime);
}

float UpgradeInfoHelper::AutoCutSpeed() const {
    return ValueOf<float>(UpgradeType::AutoCutSpeed);
}

void UpgradeInfoHelper::ResetAllInfo() {
    // Resets in place: the map is keyed by the records' addresses, and new records would have no
    // controller.
    for (const auto& info : m_UpgradeInfoList) info->Reset();
}

}  // namespace Zeb
