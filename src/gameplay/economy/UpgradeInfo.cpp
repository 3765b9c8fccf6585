/*
 * Keeps an upgrade's level in step with the value and cost copied from its table row. `SetLevel`
 * clamps the level and copies both, and the setters mark the player's data dirty. The rows and the
 * kind are not among the described fields, so `TypeInit` has to find them before a loaded record
 * is repaired or changes level.
 */
#include "gameplay/economy/UpgradeInfo.h"

#include <algorithm>

#include "core/numbers/Amount.h"
#include "core/text/Format.h"
#include "gameplay/player/PlayerInfoMgr.h"

namespace Zeb {

UpgradeInfo::UpgradeInfo() {
    SetDirtyRecorder(&PlayerInfoMgr::dataDirtyRecorder);
}

void UpgradeInfo::Describe(Fields<UpgradeInfo>& fields) {
    fields.Add("Group", &UpgradeInfo::Group);
    fields.Add("m_Level", &UpgradeInfo::m_Level);
    fields.Add("m_MaxLevel", &UpgradeInfo::m_MaxLevel);
    fields.Add("m_Value", &UpgradeInfo::m_Value);
    fields.Add("m_Cost", &UpgradeInfo::m_Cost);
}

void UpgradeInfo::DataInit(int group) {
    Group = group;
    TypeInit();
    Reset();
}

void UpgradeInfo::TypeInit() {
    m_DataList = TDUpgradeItemTable::GetDataListByGroup(Group);
    m_Type = UpgradeInfoHelper::IntConvertToEnum(Group);
}

std::optional<std::string> UpgradeInfo::Repair() {
    std::optional<std::string> damage;
    if (m_Level < 1) {
        damage = Format("at level {0}", m_Level);
    } else if (!HasUsableValue() || !ParseAmount(m_Cost)) {
        damage = "with a value or a cost that is no number";
    } else if (m_MaxLevel < m_Level) {
        damage = Format("at level {0} of {1}", m_Level, m_MaxLevel);
    }
    // Level 12 of 12 in a table now of 10 rows becomes 10 of 10 here, with no message: the checks
    // above do not look at the row count.
    if (m_Level < 1 || m_Level > rowCount() || !HasUsableValue() || !ParseAmount(m_Cost)) SetLevel(m_Level);
    if (m_MaxLevel < m_Level || m_MaxLevel > rowCount()) SetMaxLevel(rowCount());
    return damage;
}

bool UpgradeInfo::HasUsableValue() const {
    return TDUpgradeItem::IsUsableValue(m_Type, m_Value);
}

void UpgradeInfo::Reset() {
    SetMaxLevel(rowCount());
    SetLevel(1);
}

void UpgradeInfo::AddLevel(int level) {
    // At level 8 of 10, adding 5 gives 8 + min(5, 2) = 10.
    SetLevel(m_Level + std::min(level, m_MaxLevel - m_Level));
}

void UpgradeInfo::FreeAddLevel(int level) {
    AddLevel(level);
    const UpgradeHandler* handler = PlayerInfoMgr::data()->GetUpgradeInfoHelper()->GetUpgradeHandlerByType(m_Type);
    if (handler) handler->FireValueUpdateEvent();
}

void UpgradeInfo::SetLevel(int level) {
    // The lower bound is applied last, so the level is at least 1; the table needs a row for it.
    m_Level = std::max(std::min(level, rowCount()), 1);
    SetValue(row().value);
    SetCost(row().cost);
}

void UpgradeInfo::SetMaxLevel(int maxLevel) {
    m_MaxLevel = maxLevel;
    SetDataDirty();
}

void UpgradeInfo::SetValue(std::string value) {
    m_Value = std::move(value);
    SetDataDirty();
}

void UpgradeInfo::SetCost(std::string cost) {
    m_Cost = std::move(cost);
    SetDataDirty();
}

}  // namespace Zeb
