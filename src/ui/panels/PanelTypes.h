#pragma once

#include <string>

#include "core/Run.h"
#include "engine/system/Names.h"

namespace Zeb {

class AbstractPage;
class AbstractPanel;

using PanelCallback = Run<AbstractPanel*>;
using PageCallback = Run<AbstractPage*>;

/// The band in which a panel is ordered.
ZEB_ENUM(PanelType, Bottom, Auto, Top);

/// What a visible panel does to the panels below it. These are bits.
ZEB_ENUM(PanelHideMask, None = 0, UnInteractive = 1, Hide = 2, UnInteractiveAndHide = 3);

/// A panel's answer to the back key: PROCESS marks the key handled, BLOCK keeps it from the panels below.
ZEB_ENUM(BackKeyCodeResult, NONE = 0, BLOCK = 1, PROCESS = 2, PROCESS_AND_BLOCK = 3);

/// How a panel's openings and closings reach analytics.
ZEB_ENUM(PanelEventLogType, None, Single, LifeCircleSingle, Repeat, Mix);

/// The messages between a panel and its pages.
ZEB_ENUM(ViewEvent, MIN, Action_ClosePanel, Action_HidePanel, Action_ShowPanel, OnPanelOpen, OnPanelClose,
         OnParamUpdate, OnSortingLayerUpdate, DumpTest);

/// Hears of panels that open and close.
class IPanelEventLogger {
public:
    virtual ~IPanelEventLogger() = default;

    virtual void LogPanelOpen(const std::string& name, PanelEventLogType type) = 0;
    virtual void LogPanelClose(const std::string& name, PanelEventLogType type) = 0;
};

}  // namespace Zeb
