/*
 * Registers the general building blocks of the tutorial: commands, triggers and runtime parameters
 * go to their factories, and the list methods go to GuideMethods under the names by which they are
 * called. Arguments reach those methods as texts and are converted here.
 */
#include "tutorial/GuideDirectives.h"

#include "core/helpers/Helper.h"
#include "engine/widgets/controls/ScrollView.h"
#include "tutorial/commands/MonoFuncCall.h"
#include "tutorial/commands/PlainCommands.h"
#include "tutorial/commands/UICommands.h"
#include "tutorial/directives/GuideFactory.h"
#include "tutorial/triggers/GuideTriggers.h"
#include "tutorial/triggers/UINodeFinder.h"
#include "ui/lists/IUListView.h"

namespace Zeb {
namespace {

using Texts = GuideMethods::Texts;

// A missing argument counts as 0, so "Jump2Index" without one goes to index 0.
int IntAt(Texts texts, std::size_t index) {
    return index < texts.size() ? Helper::String2Int(texts[index]) : 0;
}

/// What a step may do to a list before it points into it: bring a row into view and have the rows drawn at once.
void RegisterListMethods(GuideMethods& methods) {
    // The return type is spelt out because a lambda that returns only nullptr would otherwise have
    // the type of nullptr, not a RectTransform pointer.
    methods.Register<ScrollView>("SetVerticalNormalizedPosition", [](ScrollView& view, Texts texts) -> RectTransform* {
        view.SetVerticalNormalizedPosition(texts.empty() ? 0 : Helper::String2Float(texts[0]));
        return nullptr;
    });
    methods.Register<IUListView>("ForceUpdateList", [](IUListView& list, Texts) -> RectTransform* {
        list.ForceUpdateList();
        return nullptr;
    });
    methods.Register<IUListView>("Jump2Index", [](IUListView& list, Texts texts) -> RectTransform* {
        list.Jump2Index(IntAt(texts, 0));
        return nullptr;
    });
    // The one list method here that hands back an object; the others return null.
    methods.Register<IUListView>(
        "GetCellRootByIndex", [](IUListView& list, Texts texts) { return list.GetCellRootByIndex(IntAt(texts, 0)); });
}

}  // namespace

void RegisterGuideDirectives() {
    GuideCommandFactory::S()
        ->Register<ButtonHackCommand, DelayCommand, HighlightUICommand, GuideHandCommand, PlayAudioCommand,
                   EventPauseCommand, MonoFuncCall, OpenPanelCommand, ButtonCommand>();
    GuideTriggerFactory::S()->Register<TopPanelTrigger, UINodeVisibleTrigger, EventTrigger, EmptyTrigger>();
    // MonoFuncCall is registered twice, as a command above and as a source of runtime parameters
    // here.
    RuntimeParamFactory::S()->Register<UINodeFinder, MonoFuncCall>();
    RegisterListMethods(*GuideMethods::S());
}

}  // namespace Zeb
