#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/Bytes.h"

namespace Zeb::Engine {

/// Makes of a WAV file the same kind of asset as a packed sound. Null when the bytes are not a sound WAV file.
AssetRef<Asset> LoadWaveFile(const std::string& name, ByteSpan file);

}  // namespace Zeb::Engine
