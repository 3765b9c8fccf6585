#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "tutorial/directives/Directives.h"

/// Reads the cells of the guide tables. A cell lists directives, "Name" or "Name:a,b,#0", between semicolons. "#n" is
/// entry n of the row's common parameters, a list of the same form whose entries are texts or runtime parameters. A row
/// without common parameters leaves "#n" as it is; an empty list is one empty entry. What cannot be made is logged and
/// left out.
namespace Zeb::GuideConfigParamProcess {

GuideParams ProcessParam(std::string_view paramMsg, std::span<const GuideParam> commonParams);

std::vector<std::unique_ptr<ITrigger>> LoadTrigger(std::string_view context, std::optional<std::string_view> common);
std::vector<std::unique_ptr<AbstractGuideCommand>> LoadCommands(std::string_view context,
                                                                std::optional<std::string_view> common);

}  // namespace Zeb::GuideConfigParamProcess
