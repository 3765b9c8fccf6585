#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/scene/Fields.h"
#include "tables/game/TDWeaponFuritTable.h"

namespace Zeb {

/// One kind of reward box.
class PropInfo {
public:
    static void Describe(Fields<PropInfo>& fields);

    /// Binds the table row and, with `init`, copies it.
    void Init(TDWeaponFuritTable::RowPtr data, bool init);
    void Reset();

    int GetId() const { return m_Id; }
    int GetIndex() const { return m_Index; }
    const TDWeaponFuritTable::RowPtr& GetData() const { return m_Data; }

    int m_Id = 0;
    int m_Index = 0;
    /// The name of its template and of its pool.
    std::string m_PropName;

private:
    TDWeaponFuritTable::RowPtr m_Data;
};

}  // namespace Zeb
