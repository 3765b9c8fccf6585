/*
 * Turns a table directive into a call on a live component. SetParam stores the finder, the names
 * and the arguments; nothing is resolved until Call, which goes from the finder's widget to the
 * registered type, its component and then the method. Each missing link ends the call with null.
 */
#include "tutorial/commands/MonoFuncCall.h"

#include "core/log/Log.h"
#include "engine/widgets/RectTransform.h"
#include "tutorial/triggers/UINodeFinder.h"

namespace Zeb {

const GuideMethods::Type* GuideMethods::FindType(std::string_view typeName) const {
    if (const auto found = m_Types.find(typeName); found != m_Types.end()) return &found->second;
    // With "A.Foo" registered, "Foo" matches here. A name without a dot is compared whole, since
    // npos + 1 is 0. If two namespaces share a short name, the first in map order wins.
    for (const auto& [name, type] : m_Types) {
        if (name.substr(name.rfind('.') + 1) == typeName) return &type;
    }
    return nullptr;
}

void MonoFuncCall::SetParam(const GuideParams& params) {
    constexpr std::size_t FIRST_ARGUMENT = 3;
    if (params.size() < FIRST_ARGUMENT) {
        Log::e("MonoFuncCall needs a finder, a class and a method, and does nothing without them.");
        return;
    }
    m_Finder = params.Object<UINodeFinder>(0);
    m_TypeName = params.Text(1) ? *params.Text(1) : "";
    m_FuncName = params.Text(2) ? *params.Text(2) : "";
    m_FuncParam.clear();
    for (std::size_t i = FIRST_ARGUMENT; i < params.size(); ++i) {
        // A parameter that is not a text becomes an empty one, so later arguments keep their
        // positions.
        m_FuncParam.push_back(params.Text(i) ? *params.Text(i) : "");
    }
}

RectTransform* MonoFuncCall::FindNode(bool /*search*/) {
    m_Result = Call();
    return m_Result.get();
}

std::string MonoFuncCall::ToString() const {
    return fmt::format("Panel:{0},UI:{1}", m_TypeName, m_FuncName);
}

RectTransform* MonoFuncCall::Call() const {
    RectTransform* node = m_Finder ? m_Finder->FindNode(true) : nullptr;
    if (!node) return nullptr;
    const GuideMethods::Type* type = GuideMethods::S()->FindType(m_TypeName);
    if (!type) {
        Log::e("Not Find Type Class:{0}", m_TypeName);
        return nullptr;
    }
    Component* component = type->component(node->object());
    if (!component) {
        Log::e("Not Find Componment:{0}", m_TypeName);
        return nullptr;
    }
    const auto method = type->methods.find(m_FuncName);
    if (method == type->methods.end()) {
        Log::e("Not Find Method Info:{0}", m_FuncName);
        return nullptr;
    }
    try {
        // The registered wrapper casts without a check; that holds because the component came from
        // the same Type entry.
        return method->second(*component, m_FuncParam);
    } catch (const std::exception& error) {
        Log::e(error);
        return nullptr;
    }
}

}  // namespace Zeb
