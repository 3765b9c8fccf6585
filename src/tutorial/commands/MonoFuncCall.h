#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/singleton/TSingleton.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Handle.h"
#include "tutorial/directives/Directives.h"

namespace Zeb {

class UINodeFinder;

/// The methods of components that a guide's table may call, and nothing else: each is registered by the full class
/// name of its component and its own name, and takes the directive's texts. What it gives back is a widget or null.
class GuideMethods final : public TSingleton<GuideMethods> {
public:
    using Texts = std::span<const std::string>;

    template <std::derived_from<Component> T>
    void Register(std::string methodName, std::function<RectTransform*(T&, Texts)> method) {
        Type& type = m_Types[FullClassName(typeid(T))];
        type.component = [](SceneObject& object) -> Component* { return object.GetComponent<T>(); };
        type.methods[std::move(methodName)] = [method = std::move(method)](Component& component, Texts texts) {
            return method(static_cast<T&>(component), texts);
        };
    }

    struct Type {
        std::function<Component*(SceneObject&)> component;
        std::map<std::string, std::function<RectTransform*(Component&, Texts)>, std::less<>> methods;
    };

    /// By full name, or else by the name in any namespace; null when no method of that class is registered.
    const Type* FindType(std::string_view typeName) const;

private:
    std::map<std::string, Type, std::less<>> m_Types;
};

/// Calls a registered method of a component of the widget that its finder finds: as a command when it starts, and as
/// a finder of the widget that the method gives back.
class MonoFuncCall final : public AbstractGuideCommand, public IUINodeFinder {
public:
    void SetParam(const GuideParams& params) override;
    RectTransform* FindNode(bool search) override;
    /// "Panel:{0},UI:{1}" with the class and the method.
    std::string ToString() const;

private:
    void OnStart() override { Call(); }
    RectTransform* Call() const;

    std::shared_ptr<UINodeFinder> m_Finder;
    std::string m_TypeName;
    std::string m_FuncName;
    std::vector<std::string> m_FuncParam;
    Handle<RectTransform> m_Result;
};

}  // namespace Zeb
