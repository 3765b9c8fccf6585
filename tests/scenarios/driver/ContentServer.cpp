#include "scenarios/driver/ContentServer.h"

#include "engine/assets/Package.h"
#include "engine/system/Device.h"
#include "scenarios/driver/Words.h"
#include "tables/config/AppConfig.h"

namespace Zeb::Scenario {

ContentServer::ContentServer() {
    const Json::Object settings{{"m_IsResUpdateActive", true}, {"m_ResUpdateServer", m_Server.Url()}};
    FieldsOf<AppConfig>().Read(AppConfig::S(), settings, {});
    for (const char* table : {"app_config", "remote_config", "ad_config"}) Publish(table, "", "");
}

void ContentServer::Publish(const std::string& table, const std::string& before, const std::string& after) {
    const std::string file = "config/" + table + ".txt";
    const auto packaged = Package::Main()->Read("assets/" + file);
    std::string text(packaged ? AsText(*packaged) : "");
    const std::size_t place = text.find(before);
    if (!packaged || place == std::string::npos) throw Failure(file + " does not hold that text");
    m_Server.Serve(fmt::format("/{}/{}", Device::APPLICATION_ID, file), text.replace(place, before.size(), after));
}

}  // namespace Zeb::Scenario
