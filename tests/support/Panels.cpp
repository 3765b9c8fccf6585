/*
 * Readies the panel system for tests, opens panels and finds the objects their fields lead to.
 * OpenAndSettle relies on the registration that StartPanels does.
 */
#include "support/Panels.h"

#include "resources/loading/ResMgr.h"
#include "support/Tables.h"
#include "ui/registry/UIDataModule.h"

namespace Zeb::Testing {

void StartPanels() {
    ResMgr::S()->InitResMgr();
    LoadStartUpTables();
    UIDataModule::RegisterStaticPanel();
    UIDataModule::RegisterAllPanel();
}

AbstractPanel& OpenAndSettle(UIKey uiID, EventArgs args) {
    // At 60 frames a second, RunFor turns this into 30 frames.
    constexpr double LONGEST_WAY_IN = 0.5;
    UIMgr::S()->OpenPanel(uiID, std::move(args));
    RunFor(LONGEST_WAY_IN);
    AbstractPanel* panel = UIMgr::S()->FindPanel(uiID);
    if (!panel || !panel->hasOpen()) throw std::runtime_error(fmt::format("Panel {} did not open", uiID.value()));
    return *panel;
}

SceneObject& FieldObject(const Component& holder, std::string_view field, std::size_t index) {
    Trackable* target = holder.FollowField(field).value().at(index);
    if (!target) throw std::runtime_error(fmt::format("{} leads nowhere", field));
    // A component stands for its object; a target that is neither a component nor a scene object
    // makes the reference cast throw std::bad_cast.
    auto* component = dynamic_cast<Component*>(target);
    return component ? component->object() : dynamic_cast<SceneObject&>(*target);
}

}  // namespace Zeb::Testing
