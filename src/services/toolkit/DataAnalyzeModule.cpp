/*
 * Draws a side for each key the first time it is asked for and stores it in the preferences, which
 * later calls read back.
 */
#include "services/toolkit/DataAnalyzeModule.h"

#include "core/helpers/RandomHelper.h"
#include "core/log/Log.h"
#include "engine/system/Preferences.h"

namespace Zeb {
namespace {

constexpr int UNDECIDED = -1;
constexpr int LOTS = 1000;

}  // namespace

void DataAnalyzeModule::OnSingletonInit() {
    Log::i("[DataAnalyzeModlue] : init");
}

bool DataAnalyzeModule::GetDataSignByID(int id) {
    return GetRecordSignByID(Format("data_sign_record_key_0906_{0}", id));
}

bool DataAnalyzeModule::GetRecordSignByID(std::string_view key) {
    // The default lies outside 0 and 1, so a stored 0 is not drawn again.
    if (Preferences::GetInt(key, UNDECIDED) == UNDECIDED) {
        Preferences::SetInt(key, RandomHelper::Range(0, LOTS) >= LOTS / 2 ? 1 : 0);
    }
    return Preferences::GetInt(key) == 1;
}

}  // namespace Zeb
