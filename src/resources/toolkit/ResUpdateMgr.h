#pragma once

#include <deque>

#include "core/singleton/TSingleton.h"
#include "resources/download/ResPackageHandler.h"

namespace Zeb {

/// Checks and updates packages of bundles, one after another. A bundle that is loaded meanwhile keeps its old
/// content until it is loaded again.
class ResUpdateMgr final : public TSingleton<ResUpdateMgr> {
public:
    void AddPackage(ResPackage package) { m_Handlers.emplace_back(std::move(package)); }

    /// Whether the last check found anything to fetch.
    bool needUpdate() const;

    /// Each goes through every package, then reports whether all went well. While one runs, another fails at once.
    void CheckUpdate(Run<bool> listener) { Begin(&ResPackageHandler::CheckUpdateList, std::move(listener)); }
    void StartUpdate(Run<bool> listener) { Begin(&ResPackageHandler::StartUpdate, std::move(listener)); }

private:
    using Step = void (ResPackageHandler::*)(Run<bool>);

    void Begin(Step step, Run<bool> listener);
    void Continue(std::size_t index, bool allSucceeded);

    std::deque<ResPackageHandler> m_Handlers;
    /// Null while idle.
    Step m_Step = nullptr;
    Run<bool> m_Listener;
};

}  // namespace Zeb
