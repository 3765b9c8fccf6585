// The desktop has no Firebase server. Its services answer from the folder "firebase" of the data folder:
//
//     remote_config.json   one object of remote values
//     instance_token.txt   the instance token
//     storage/             the stored objects
//
// Without the file that it needs, a request fails.

#include <charconv>
#include <mutex>

#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Files.h"
#include "platform/desktop/ReplyThreads.h"
#include "platform/firebase/InstanceIdSdk.h"
#include "platform/firebase/MessagingSdk.h"
#include "platform/firebase/RemoteConfigSdk.h"
#include "platform/firebase/StorageSdk.h"

namespace Zeb::Platform {
namespace {

using namespace Engine;

// The caller's thread builds these paths before a request starts, so the reply threads get a
// finished path and do not ask Device for the folder.
std::filesystem::path FirebasePath(std::string_view name) {
    return Device::DataFolder() / "firebase" / name;
}

// Accepts a text only if the number fills it to its end: "12" gives 12, "12px" gives 0. Empty text
// and a number out of range give 0 as well, since from_chars then leaves `number` at its initial
// zero.
template <class Number>
Number NumberOrZero(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : Number{};
}

class DesktopRemoteConfig final : public RemoteConfigSdk {
public:
    void Fetch(int /*cacheExpirySeconds*/, std::function<void(LastFetchStatus)> onEnd) override {
        m_Replies.Start([this, file = FirebasePath("remote_config.json"), onEnd = std::move(onEnd)] {
            onEnd(ReadValues(file) ? LastFetchStatus::Success : LastFetchStatus::Failure);
        });
    }

    // Copies rather than moves, so that a later fetch changes nothing that GetValue returns until
    // the next activation. The lock is needed because a fetch may be storing its values on a reply
    // thread at this moment.
    void ActivateFetched() override {
        const std::scoped_lock lock(m_FetchedMutex);
        m_Active = m_Fetched;
    }

    void SetDefaults(const Json::Object& defaults) override { m_Defaults = defaults; }

    // An activated value wins over a default. An activated null does not fall back to the default
    // but gives an empty value. The one text fills every form at once: "1.5" gives false, 0 as a
    // long because the point stops the parse, 1.5 as a double, and "1.5" itself.
    ConfigValue GetValue(std::string_view key) const override {
        const Json* value = m_Active.Find(key);
        if (!value) value = m_Defaults.Find(key);
        if (!value || value->isNull()) return {};
        const std::string text = value->isString() ? value->AsString() : value->ToString();
        return {.booleanValue = text == "true" || text == "1",
                .longValue = NumberOrZero<std::int64_t>(text),
                .doubleValue = NumberOrZero<double>(text),
                .stringValue = text};
    }

private:
    // Runs on a reply thread. Values are stored only once the whole text has been parsed, so a
    // failed fetch leaves those of the previous one in place. The lock ends with this method,
    // before Fetch calls onEnd, so that callback may activate the values itself.
    bool ReadValues(const std::filesystem::path& file) {
        const auto text = Files::Read(file);
        if (!text) return false;
        try {
            const Json values = Json::Parse(*text);
            const std::scoped_lock lock(m_FetchedMutex);
            m_Fetched = values.AsObject();
            return true;
        } catch (const JsonError& error) {
            EngineLog::Warning(error.Within(file.string()).what());
            return false;
        }
    }

    // Guards m_Fetched alone. m_Active and m_Defaults have no lock, so activating, setting
    // defaults and reading values belong on one thread.
    std::mutex m_FetchedMutex;
    Json m_Fetched;
    Json m_Active;
    Json m_Defaults;
    /// Last, so that a fetch ends before what it fills is destroyed.
    ReplyThreads m_Replies;
};

/// Nothing can push a message to this machine, so no subscription succeeds.
class DesktopMessaging final : public MessagingSdk {
public:
    void SetTokenRegistrationOnInit(bool /*enabled*/) override {}
    void SetMessageHandler(std::function<void(CloudMessage)> /*onMessage*/) override {}
    void RequestPermission() override {}
    void Subscribe(const std::string& /*topic*/, OnResult onResult) override { Refuse(std::move(onResult)); }
    void Unsubscribe(const std::string& /*topic*/, OnResult onResult) override { Refuse(std::move(onResult)); }

private:
    // The refusal comes from a reply thread, as a real answer would, and not from within the
    // caller's own call.
    void Refuse(OnResult onResult) {
        m_Replies.Start([onResult = std::move(onResult)] { onResult(false); });
    }

    ReplyThreads m_Replies;
};

class DesktopInstanceId final : public InstanceIdSdk {
public:
    void GetToken(std::function<void(std::optional<std::string>)> onAnswer) override {
        m_Replies.Start([file = FirebasePath("instance_token.txt"), onAnswer = std::move(onAnswer)] {
            const std::string text = Files::Read(file).value_or("");
            // Editors tend to end a file with a line break, which is no part of the token:
            // "abc\r\n" gives "abc". Without a break, find_first_of returns npos and substr keeps
            // the whole text. A missing file, an empty one or an empty first line all answer with
            // nullopt.
            const std::string firstLine = text.substr(0, text.find_first_of("\r\n"));
            onAnswer(firstLine.empty() ? std::nullopt : std::optional(firstLine));
        });
    }

private:
    ReplyThreads m_Replies;
};

class DesktopStorage final : public StorageSdk {
public:
    Reference GetReferenceFromUrl(const std::string& url) override { return {url}; }

    // Reads the whole object and then writes it in one go, so progress is reported just once, with
    // both numbers at the full size, and only after the write succeeded. An empty object still
    // counts as copied and reports 0 of 0. If PathInside yields no path, nothing is read and onEnd
    // gets false.
    void GetFile(const std::string& objectPath, const std::filesystem::path& file, OnProgress onProgress,
                 std::function<void(bool)> onEnd) override {
        const auto object = Files::PathInside(FirebasePath("storage"), objectPath);
        m_Replies.Start([object, file, onProgress = std::move(onProgress), onEnd = std::move(onEnd)] {
            const auto bytes = object ? Files::Read(*object) : std::nullopt;
            const bool copied = bytes && Files::WriteSafely(file, *bytes);
            if (copied) onProgress(std::ssize(*bytes), std::ssize(*bytes));
            onEnd(copied);
        });
    }

private:
    ReplyThreads m_Replies;
};

}  // namespace

// The classes above are local to this source, so these four factories are the only way to create
// them from elsewhere.
std::unique_ptr<RemoteConfigSdk> RemoteConfigSdk::CreateNative() {
    return std::make_unique<DesktopRemoteConfig>();
}

std::unique_ptr<MessagingSdk> MessagingSdk::CreateNative() {
    return std::make_unique<DesktopMessaging>();
}

std::unique_ptr<InstanceIdSdk> InstanceIdSdk::CreateNative() {
    return std::make_unique<DesktopInstanceId>();
}

std::unique_ptr<StorageSdk> StorageSdk::CreateNative() {
    return std::make_unique<DesktopStorage>();
}

}  // namespace Zeb::Platform
