#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/Prelude.h"
#include "engine/scene/SceneObject.h"

namespace Zeb {
class AbstractPanel;
}

namespace Zeb::Scenario {

/// One step of a path: ".name", "/name" or "[index]".
struct PathStep {
    char kind;
    std::string name;
    std::size_t index = 0;
};

/// Splits "a.b[2]/c" into its first name and the steps after it. Raises Nonsense.
std::pair<std::string, std::vector<PathStep>> ParsePath(std::string_view path);

/// A widget, named by an open panel and the way to it from there.
class Target {
public:
    explicit Target(std::string path);

    const std::string& path() const { return m_Path; }
    /// Null unless it is open.
    AbstractPanel* panel() const;
    /// Null when the way does not lead anywhere at the moment. Raises Failure for a field that does not exist.
    SceneObject* Find() const;
    /// Raises Failure where Find gives null.
    SceneObject& Require() const;
    bool IsVisible() const;
    /// What its label says, or the first label below it.
    std::optional<std::string> Text() const;

private:
    /// An object or a component.
    Trackable* Resolve() const;

    std::string m_Path;
    int m_UIID;
    std::vector<PathStep> m_Steps;
};

}  // namespace Zeb::Scenario
