#pragma once

#include <string>

#include "support/LoopbackServer.h"

namespace Zeb::Scenario {

/// A content server on loopback, at first with the packaged tables. Making one points this process's game at it.
class ContentServer {
public:
    ContentServer();

    /// Serves the packaged table with the first `before` in it replaced. Raises Failure when there is none.
    void Publish(const std::string& table, const std::string& before, const std::string& after);
    /// Sends the table a byte every few seconds, for ever.
    void Trickle(const std::string& table);

private:
    Testing::LoopbackServer m_Server;
};

}  // namespace Zeb::Scenario
