/*
 * Holds a registry row and works out the resource name of its template, from a bare asset name or
 * from a prefix pattern.
 */
#include "ui/registry/UIData.h"

#include "core/helpers/PathHelper.h"
#include "core/text/Format.h"

namespace Zeb {

UIData::UIData(UIKey uiID, std::optional<PanelClassType> type, std::string name, bool singleton, int cacheCount,
               bool abMode)
    : m_Name(std::move(name)),
      m_UIID(uiID.value()),
      m_PanelClassType(type),
      m_CacheCount(cacheCount),
      m_IsSingleton(singleton),
      m_IsABMode(abMode) {
    ProcessNameAsABMode();
}

std::string UIData::fullPath() const {
    // The prefix is read on each call, so a later change of PREFIX_PATH reaches existing rows too.
    return m_IsABMode ? m_Name : Format(prefixPath(), m_Name);
}

void UIData::ProcessNameAsABMode() {
    // Overwrites the stored name, so name() returns the bare name as well.
    if (m_IsABMode) m_Name = PathHelper::FullAssetPath2Name(m_Name);
}

}  // namespace Zeb
