#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "core/Run.h"

// What the cells of the guide tables create: triggers, commands, and the runtime parameters that they share.

namespace Zeb {

namespace Engine {
class RectTransform;
}
class GuideStep;
class IRuntimeParam;

/// One parameter of a directive: a text, a runtime parameter, or nothing where a reference led nowhere.
using GuideParam = std::variant<std::monostate, std::string, std::shared_ptr<IRuntimeParam>>;

/// A directive's parameters, by position.
class GuideParams {
public:
    GuideParams() = default;
    explicit GuideParams(std::vector<GuideParam> values) : m_Values(std::move(values)) {}

    std::size_t size() const { return m_Values.size(); }
    bool empty() const { return m_Values.empty(); }

    /// Null when there is no text at that position.
    const std::string* Text(std::size_t index) const {
        return index < size() ? std::get_if<std::string>(&m_Values[index]) : nullptr;
    }

    /// Null when there is no runtime parameter of that class at that position.
    template <class T>
    std::shared_ptr<T> Object(std::size_t index) const {
        const auto* object = index < size() ? std::get_if<std::shared_ptr<IRuntimeParam>>(&m_Values[index]) : nullptr;
        return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
    }

private:
    std::vector<GuideParam> m_Values;
};

/// A parameter that is worked out when it is needed.
class IRuntimeParam {
public:
    virtual ~IRuntimeParam() = default;
    virtual void SetParam(const GuideParams& params) = 0;
};

/// Finds a widget of an open panel.
class IUINodeFinder : public IRuntimeParam {
public:
    /// Null when it is not there at the moment.
    virtual RectTransform* FindNode(bool search) = 0;
};

/// A condition that a guide or a step waits for.
class ITrigger : public Trackable {
public:
    using Listener = Run<bool, ITrigger*>;

    virtual bool isReady() const = 0;
    virtual void SetParam(const GuideParams& params) = 0;
    /// Begins to call the listener whenever `isReady` may have changed.
    virtual void Start(Listener listener) = 0;
    virtual void Stop() = 0;
};

/// Something that a step does for as long as it runs. A command is freed only some time after its
/// guide has ended, so it may end its step from anywhere in its own code.
class AbstractGuideCommand : public Trackable {
public:
    virtual void SetParam(const GuideParams& /*params*/) {}

    GuideStep* guideStep() const { return m_GuideStep; }
    void setGuideStep(GuideStep* step) { m_GuideStep = step; }

    void Start();
    /// `forceClean` says that the step lost a trigger, and may run again.
    void Finish(bool forceClean);

protected:
    virtual void OnStart() {}
    virtual void OnFinish(bool /*forceClean*/) {}

    bool isRunning() const { return m_IsRunning; }
    /// Tells the step that it is done.
    void FinishStep() const;

private:
    GuideStep* m_GuideStep = nullptr;
    bool m_IsRunning = false;
};

}  // namespace Zeb
