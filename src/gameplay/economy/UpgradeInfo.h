#pragma once

#include <optional>
#include <string>

#include "engine/scene/Fields.h"
#include "save/IDataClass.h"
#include "tables/game/TDUpgradeItemTable.h"

namespace Zeb {

/// The saved level of one upgrade. Its value and cost stay as saved until the level changes, whatever the table says.
class UpgradeInfo final : public IDataClass {
public:
    UpgradeInfo();
    static void Describe(Fields<UpgradeInfo>& fields);

    /// Makes it the first level of that group.
    void DataInit(int group);
    /// Finds the rows and the kind of `Group`.
    void TypeInit();
    /// Replaces saved values that could not be played with. A level that the table no longer has is matched to it; of
    /// a value that the game never saves, says what was wrong.
    std::optional<std::string> Repair();
    /// Back to the first level.
    void Reset();

    UpgradeType GetUpgradeType() const { return m_Type; }
    int GetLevel() const { return m_Level; }
    int GetMaxLevel() const { return m_MaxLevel; }
    bool IsMaxLevel() const { return m_Level >= m_MaxLevel; }
    const std::string& GetValue() const { return m_Value; }
    /// The gold price of the next level.
    const std::string& GetCost() const { return m_Cost; }
    /// The further levels offered for a video on buying this one.
    int GetContinueLevelUpCount() const { return row().continuousUpgrading; }

    /// Stops at the top level.
    void AddLevel(int level);
    /// The same, and tells the upgrade's controller.
    void FreeAddLevel(int level);
    void SetLevel(int level);
    void SetMaxLevel(int maxLevel);
    void SetValue(std::string value);
    void SetCost(std::string cost);

    int Group = -1;
    int m_Level = -1;
    int m_MaxLevel = -1;
    std::string m_Value;
    std::string m_Cost;

private:
    int rowCount() const { return static_cast<int>(m_DataList.size()); }
    const TDUpgradeItem& row() const { return *m_DataList.at(static_cast<std::size_t>(m_Level - 1)); }
    bool HasUsableValue() const;

    UpgradeType m_Type = UpgradeType::CutPrice;
    TDUpgradeItemTable::RowList m_DataList;
};

}  // namespace Zeb
