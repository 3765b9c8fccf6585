#pragma once

#include "gameplay/player/PlayerInfo.h"
#include "save/DataClassHandler.h"

namespace Zeb {

/// Keeps the player's data in its save file. Creating one loads it; from then on it is `PlayerInfoMgr::data()`.
class PlayerInfoMgr : public DataClassHandler<PlayerInfo> {
public:
    /// Shared by the player's data and every record in it.
    static inline DataDirtyRecorder dataDirtyRecorder;

    /// Throws, before it touches the save, when the tables are not enough to play with.
    PlayerInfoMgr();
};

}  // namespace Zeb
