// The player's save file. The first byte chooses whether the rest is the file as it lies on the disk, or the JSON
// inside it, which is then enciphered with the game's own settings so that the fuzzer can reach the fields.

#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "core/crypto/EncryptUtil.h"
#include "engine/assets/Assets.h"
#include "gameplay/player/PlayerInfoMgr.h"
#include "resources/serialize/SaveConfig.h"

using namespace Zeb;

namespace {

/// As the handler loads a file: a player that fails to finish loading is no player.
std::unique_ptr<PlayerInfo> Load(const std::string& file) {
    std::vector<SerializeHelper::BadValue> badValues;
    auto player = SerializeHelper::DeserializeSave<PlayerInfo>(file, true, badValues);
    try {
        if (player) player->OnDataLoadFinish();
        return player;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string Enciphered(std::string_view json) {
    static const AssetRef<SaveConfig> config = Assets::Load<SaveConfig>("Config/SaveConfig");
    return EncryptUtil::AesStr(json, config->key, config->iv);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Fuzz::StartGameParts();
    // Loading consults the player in use, as the handler's is while it loads.
    static const PlayerInfoMgr inUse;
    const std::string_view rest = Fuzz::Text(data + 1, size - 1);
    const std::string file = data[0] % 2 ? std::string(rest) : Enciphered(rest);
    const std::unique_ptr<PlayerInfo> player = Load(file);
    if (!player) return 0;
    // What loaded must save, and come back as it was saved; but for the time away, which each load works out afresh
    // from the time of leaving, and which is none here, where no time passes.
    player->m_OfflineTime = 0;
    const std::string saved = ToJson(*player).ToString(Json::Fractions::FifteenDigits);
    const std::unique_ptr<PlayerInfo> again = Load(Enciphered(saved));
    const std::string savedAgain = again ? ToJson(*again).ToString(Json::Fractions::FifteenDigits) : "nothing";
    if (savedAgain != saved) {
        std::fprintf(stderr, "The save changed on its way round:\n%s\n%s\n", saved.c_str(), savedAgain.c_str());
        std::abort();
    }
    return 0;
}
