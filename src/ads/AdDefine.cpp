/*
 * Registers an ad size's two private fields under their own names.
 */
#include "ads/AdDefine.h"

#include "engine/scene/Fields.h"

namespace Zeb {

void AdSize::Describe(Fields<AdSize>& fields) {
    fields.Add("m_Width", &AdSize::m_Width);
    fields.Add("m_Height", &AdSize::m_Height);
}

}  // namespace Zeb
