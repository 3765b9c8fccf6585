#pragma once

#include "engine/system/FileDescriptor.h"

namespace Zeb::Testing {

/// Another game's hold on the folder now at the data folder's path, which must be there.
class OtherGame {
public:
    OtherGame();

private:
    Engine::FileDescriptor m_Folder;
};

}  // namespace Zeb::Testing
