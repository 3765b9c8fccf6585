// The directives of a guide table's cells: the first byte chooses triggers or commands, then comes the cell and,
// after a line feed, the row's common parameters.

#include "tutorial/GuideDirectives.h"

#include "FuzzSupport.h"
#include "gameplay/guide/GameGuide.h"
#include "tutorial/directives/GuideConfigParamProcess.h"

using namespace Zeb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool registered = (RegisterGuideDirectives(), RegisterGameGuideDirectives(), true);
    (void)registered;
    if (size == 0) return 0;
    const std::string_view cells = Fuzz::Text(data + 1, size - 1);
    const std::size_t split = std::min(cells.find('\n'), cells.size());
    const std::string_view context = cells.substr(0, split);
    const std::string_view common = cells.substr(std::min(split + 1, cells.size()));
    // What cannot be made is logged and left out.
    if (data[0] % 2) {
        GuideConfigParamProcess::LoadTrigger(context, common);
    } else {
        GuideConfigParamProcess::LoadCommands(context, common);
    }
    return 0;
}
