#pragma once

#include <memory>

namespace Zeb::Engine {

/// A token that stands for work which another thread owes now. Make it before handing the work over and let it go
/// when the result is in place: a simulated clock waits until no token is left, so that a run repeats exactly.
/// Copies share the one claim.
class BackgroundWork {
public:
    BackgroundWork();

    /// Gives up this copy's share before its destruction.
    void Finish() { m_Claim.reset(); }

    static void WaitUntilIdle();

private:
    class Claim;
    std::shared_ptr<Claim> m_Claim;
};

}  // namespace Zeb::Engine
