/*
 * Copies a prop's id, index and name from its table row; the row is not among the described
 * fields, and Init must bind it before Reset.
 */
#include "gameplay/player/PropInfo.h"

namespace Zeb {

void PropInfo::Describe(Fields<PropInfo>& fields) {
    fields.Add("m_Id", &PropInfo::m_Id);
    fields.Add("m_Index", &PropInfo::m_Index);
    fields.Add("m_PropName", &PropInfo::m_PropName);
}

void PropInfo::Init(TDWeaponFuritTable::RowPtr data, bool init) {
    m_Data = std::move(data);
    if (!init) return;
    Reset();
    m_PropName = m_Data->prefabName;
}

void PropInfo::Reset() {
    m_Id = m_Data->iD;
    m_Index = m_Data->index;
}

}  // namespace Zeb
