#include <cstdlib>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "packer/package/Pack.h"

int main(int argc, char** argv) {
    using namespace Zeb::Packer;
    if (argc != 5) {
        fmt::print(stderr, "usage: zeb-packer <assets folder> <package> <cache folder> <converter library>\n");
        return EXIT_FAILURE;
    }
    Zeb::Log::SetLevel(Zeb::LogLevel::Warning);
    try {
        // The cache outlives a change to the game's code, but not one to the converters.
        const PackResult result = Pack(argv[1], {argv[3], std::hash<std::string>()(ReadFile(argv[4]))});
        WriteArchive(argv[2], result.files);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
