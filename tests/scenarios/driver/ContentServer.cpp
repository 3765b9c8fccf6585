/*
 * Serves the game's packaged tables from a loopback server, changed or slowed as a scenario asks,
 * after pointing the game's settings at that server.
 */
#include "scenarios/driver/ContentServer.h"

#include "engine/assets/Package.h"
#include "engine/system/Device.h"
#include "scenarios/driver/Words.h"
#include "tables/config/AppConfig.h"

namespace Zeb::Scenario {

namespace {

constexpr double TRICKLE_SECONDS = 5;

std::string FileOf(const std::string& table) {
    return "config/" + table + ".txt";
}

std::string PathOf(const std::string& table) {
    return fmt::format("/{}/{}", Device::APPLICATION_ID, FileOf(table));
}

}  // namespace

ContentServer::ContentServer() {
    const Json::Object settings{{"m_IsResUpdateActive", true}, {"m_ResUpdateServer", m_Server.Url()}};
    FieldsOf<AppConfig>().Read(AppConfig::S(), settings, {});
    // An empty text is found at position 0 and replaced by nothing, so the tables go out as
    // packaged.
    for (const char* table : {"app_config", "remote_config", "ad_config"}) Publish(table, "", "");
}

void ContentServer::Publish(const std::string& table, const std::string& before, const std::string& after) {
    const std::string file = FileOf(table);
    // Each call starts from the packaged text, so a second Publish of the same table drops the
    // first change.
    const auto packaged = Package::Main()->Read("assets/" + file);
    std::string text(packaged ? AsText(*packaged) : "");
    const std::size_t place = text.find(before);
    if (!packaged || place == std::string::npos) throw Failure(file + " does not hold that text");
    m_Server.Serve(PathOf(table), text.replace(place, before.size(), after));
}

void ContentServer::Trickle(const std::string& table) {
    // Without this check a misspelt table would trickle at a path that belongs to no packaged
    // table.
    if (!Package::Main()->Read("assets/" + FileOf(table))) throw Failure("there is no table " + table);
    m_Server.Trickle(PathOf(table), Testing::LoopbackServer::Framing::Chunked, TRICKLE_SECONDS);
}

}  // namespace Zeb::Scenario
