#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/Bytes.h"

namespace Zeb::Packer {

/// The files of the package, by their path below its "assets/".
using PackageFiles = std::map<std::string, Engine::Bytes>;

/// Writes the zip archive, replacing an older one in one step.
void WriteArchive(const std::filesystem::path& path, const PackageFiles& files);

}  // namespace Zeb::Packer
