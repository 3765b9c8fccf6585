/*
 * Looks up an enumeration's value from the two names given in a table. Find picks the table of the
 * type, and ValueOf reads the number from it or throws when either name is unknown.
 */
#include "tutorial/directives/GuideEnums.h"

#include <stdexcept>

#include "core/events/EventID.h"
#include "ui/registry/UIID.h"

namespace Zeb::GuideEnums {
namespace {

struct Known {
    std::string_view name;
    // A reference kept in a static array, so the table must live as long as the program uses it.
    const EnumTable& table;
};

const EnumTable* Find(std::string_view typeName) {
    static const Known KNOWN[] = {
        {"Zeb.EventID", EnumTableOf(EventID{})},       {"Zeb.EngineEventID", EnumTableOf(EngineEventID{})},
        {"Zeb.SDKEventID", EnumTableOf(SDKEventID{})}, {"Zeb.UIID", EnumTableOf(UIID{})},
        {"Zeb.EngineUI", EnumTableOf(EngineUI{})},     {"Zeb.SDKUI", EnumTableOf(SDKUI{})},
    };
    // Our own names first, then the same name in any namespace.
    for (const Known& known : KNOWN) {
        if (known.name == typeName) return &known.table;
    }
    for (const Known& known : KNOWN) {
        const std::string_view shortName = known.name.substr(known.name.rfind('.') + 1);
        // "UIID" and "Other.UIID" both lead to Zeb.UIID. The dot in the comparison keeps "MyUIID"
        // from matching.
        if (typeName == shortName || typeName.ends_with("." + std::string(shortName))) return &known.table;
    }
    return nullptr;
}

}  // namespace

int ValueOf(std::string_view typeName, std::string_view valueName) {
    const EnumTable* table = Find(typeName);
    if (!table) throw std::invalid_argument(fmt::format("no enumeration is called {}", typeName));
    const auto value = table->ValueOf(valueName);
    if (!value) throw std::invalid_argument(fmt::format("{} has no value {}", typeName, valueName));
    return *value;
}

}  // namespace Zeb::GuideEnums
