// The record store's text, as its preference holds it.

#include <cstdio>

#include "FuzzSupport.h"
#include "engine/system/Preferences.h"
#include "save/record/DataRecord_Default.h"

using namespace Zeb;
namespace Preferences = Engine::Preferences;

namespace {

std::string Stored() {
    return Preferences::GetString("DataRecord");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Preferences::SetString("DataRecord", Fuzz::Text(data, size));
    DataRecord_Default record;
    record.Init();
    // Every kind of read, of a key that may be there, and a change that makes the store save.
    record.GetBool("guide_1", false);
    record.GetFloat("guide_1", 0);
    record.GetInt("guide_1", 0);
    record.GetString("guide_1", "");
    record.AddInt("guide_1", 1);
    record.AddInt("guide_1", -1);
    record.Save();
    const std::string written = Stored();

    DataRecord_Default again;
    again.Init();
    again.SetInt("guide_1", record.GetInt("guide_1", 0));
    again.Save();
    if (Stored() != written) {
        std::fprintf(stderr, "The record changed on its way round:\n%s\n%s\n", written.c_str(), Stored().c_str());
        std::abort();
    }
    return 0;
}
