/*
 * Takes an exclusive lock on the game's data folder without waiting, and throws when it cannot
 * have it.
 */
#include "support/OtherGame.h"

#include <stdexcept>

#include <fcntl.h>
#include <sys/file.h>

#include "engine/system/Device.h"

namespace Zeb::Testing {

OtherGame::OtherGame() : m_Folder(Engine::Device::DataFolder(), O_RDONLY | O_DIRECTORY) {
    if (flock(m_Folder.number(), LOCK_EX | LOCK_NB) != 0) throw std::runtime_error("No lock for the other game");
}

}  // namespace Zeb::Testing
