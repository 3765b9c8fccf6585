/*
 * Settles on a WorldRoot when the singleton starts: one set through the fields is kept, otherwise
 * the scene is searched, and a failed search is logged and leaves worldRoot() null.
 */
#include "gameplay/toolkit/WorldMgr.h"

#include "core/log/Log.h"

namespace Zeb {

void WorldRoot::Describe(Fields<WorldRoot>& fields) {
    fields.Add("m_WorldCamera", &WorldRoot::m_WorldCamera);
    fields.Add("m_EnvironmentRoot", &WorldRoot::m_EnvironmentRoot);
}

void WorldMgr::Describe(Fields<WorldMgr>& fields) {
    fields.Add("m_WorldRoot", &WorldMgr::m_WorldRoot);
}

void WorldMgr::OnSingletonInit() {
    if (!m_WorldRoot) m_WorldRoot = Scene::FindComponent<WorldRoot>();
    if (!m_WorldRoot) Log::e("Failed to Find WorldRoot!");
}

}  // namespace Zeb
