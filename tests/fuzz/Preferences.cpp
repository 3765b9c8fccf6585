// The preferences file, as the next start finds it on the disk.

#include "engine/system/Preferences.h"

#include <cstdio>
#include <filesystem>

#include "FuzzSupport.h"
#include "engine/system/Files.h"

using namespace Zeb::Engine;

namespace {

/// Reads the file, and writes the store again.
std::string ReadAndWrite() {
    Preferences::Reload();
    // A change, undone, so that Save writes.
    Preferences::SetInt("\t", 0);
    Preferences::Remove("\t");
    if (!Preferences::Save()) std::abort();
    return Files::Read(Preferences::Location()).value();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = Preferences::Location();
    if (!Files::WriteSafely(file, Zeb::Fuzz::Text(data, size))) std::abort();
    const std::string written = ReadAndWrite();
    std::filesystem::remove(file.string() + ".damaged");
    // What was read is written so that it reads the same.
    if (ReadAndWrite() != written) {
        std::fprintf(stderr, "The preferences changed on their way round\n");
        std::abort();
    }
    return 0;
}
