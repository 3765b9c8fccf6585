// The desktop has no Facebook. It answers from the folder "facebook" of the data folder, where "profile.json" may
// describe the player and their friends:
//
//     {"id": "1001", "first_name": "Ada", "last_name": "Lane", "score": 420, "picture": "ada.jpg",
//      "permissions": ["public_profile", "publish_actions"],
//      "friends": [{"id": "1002", "first_name": "Bo", "last_name": "Kim", "score": 380, "picture": "bo.jpg"}]}
//
// "permissions" lists what a login may grant (all that is asked, when it is missing); a picture is a PNG or JPG file in
// the same folder. Without the profile a login fails, and nothing is shared: there is nobody to share with. A login is
// kept in "login.json" there until the player logs out.

#include <algorithm>
#include <cctype>
#include <ranges>
#include <variant>

#include "engine/render/Images.h"
#include "engine/system/Device.h"
#include "engine/system/EngineLog.h"
#include "engine/system/Files.h"
#include "engine/system/Json.h"
#include "platform/FacebookSdk.h"
#include "platform/desktop/ServiceJournal.h"

namespace Zeb::Platform {
namespace {

using namespace Engine;

constexpr std::string_view NOT_LOGGED_IN = "Nobody is logged in to Facebook";
// The permission that posting needs. LogInWithPublishPermissions reports its absence as an error,
// and Post refuses without it.
constexpr std::string_view PUBLISH = "publish_actions";

std::filesystem::path FacebookFolder() {
    return Device::DataFolder() / "facebook";
}

// A field that is missing or is not text reads as empty, so an id written as the number 1001,
// without quotes, counts as no id.
std::string TextOf(const Json& person, std::string_view name) {
    const Json* value = person.Find(name);
    return value && value->isString() ? value->AsString() : std::string();
}

// The person must have a "score"; Get removes those without one first. The player of the sample
// profile becomes {"score": 420, "user": {"id": "1001", "name": "Ada Lane"}}.
Json ScoreEntry(const Json& person) {
    return Json::Object{
        {"score", person.At("score")},
        {"user", Json::Object{{"id", TextOf(person, "id")},
                              {"name", TextOf(person, "first_name") + " " + TextOf(person, "last_name")}}}};
}

bool Holds(const std::vector<std::string>& list, std::string_view item) {
    return std::ranges::find(list, item) != list.end();
}

/// The number in "user.limit(30)", or all.
std::size_t LimitOf(std::string_view query) {
    // In "user.limit(30)" the match is at 5 and the digits begin 6 further on, at 11. The bracket
    // is at 13, so 13 - 5 - 6 = 2 characters are taken: "30". Without a closing bracket the rest
    // of the text is taken.
    const std::size_t open = query.find("limit(");
    if (open == std::string_view::npos) return SIZE_MAX;
    const std::string digits(query.substr(open + 6, query.find(')', open) - open - 6));
    // The lambda takes an unsigned char because isdigit is undefined for negative values, which a
    // plain char may hold. Empty or mixed text, as in "limit(x)", means no limit.
    const bool isNumber =
        !digits.empty() && std::ranges::all_of(digits, [](unsigned char c) { return std::isdigit(c); });
    return isNumber ? std::stoul(digits) : SIZE_MAX;
}

// Every callback runs before the method that took it returns, so a caller must be ready for the
// answer inside its own call. The login in m_Token is the state that the requests share; the
// profile is read from disk each time.
class DesktopFacebookSdk final : public FacebookSdk {
public:
    bool isInitialized() const override { return m_IsInitialized; }

    void Init(std::function<void()> onComplete) override {
        ServiceJournal::Shared().Record("facebook", "Init");
        // The flag and any stored login are in place before onComplete runs, so it can already ask
        // isLoggedIn.
        m_IsInitialized = true;
        RestoreLogin();
        if (onComplete) onComplete();
    }

    void ActivateApp() override { ServiceJournal::Shared().Record("facebook", "ActivateApp"); }

    void LogAppEvent(std::string_view event, float valueToSum, const EventParams& parameters) override {
        ServiceJournal::Shared().Record(
            "facebook", "LogAppEvent",
            {{"event", event}, {"value", valueToSum}, {"parameters", ServiceJournal::Describe(parameters)}});
    }

    bool isLoggedIn() const override { return m_Token.has_value(); }
    std::optional<FacebookAccessToken> currentAccessToken() const override { return m_Token; }

    void LogInWithReadPermissions(const std::vector<std::string>& permissions, Reply<FacebookAnswer> onEnd) override {
        onEnd({LogIn(permissions)});
    }

    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     Reply<FacebookAnswer> onEnd) override {
        std::string error = LogIn(permissions);
        // An empty error means that LogIn has set m_Token, so it may be dereferenced. If the
        // profile allows only "public_profile", the player ends up logged in with whatever was
        // granted, yet the answer is an error.
        if (error.empty() && !Holds(m_Token->permissions, PUBLISH)) {
            error = "The player declined to let the game post";
        }
        onEnd({error});
    }

    void LogOut() override {
        m_Token.reset();
        std::error_code ignored;
        // With an error code, remove reports failure there instead of throwing; a file that does
        // not exist is no error at all.
        std::filesystem::remove(LoginFile(), ignored);
    }

    void GraphGet(std::string_view path, Reply<GraphAnswer> onEnd) override { onEnd(Get(path)); }

    void GraphPost(std::string_view path, const std::map<std::string, std::string>& form,
                   Reply<GraphAnswer> onEnd) override {
        onEnd(Post(path, form));
    }

    void GraphGetPicture(std::string_view path, Reply<GraphPicture> onEnd) override { onEnd(Picture(path)); }

    void Share(const LinkShare& share, Reply<FacebookAnswer> onEnd) override {
        ServiceJournal::Shared().Record("facebook", "ShareLink", {{"link", share.contentUrl}});
        // The answer is an error whether or not somebody is logged in; only the journal shows what
        // was asked.
        onEnd({"There is no Facebook on this machine to share with"});
    }

    void Share(const FeedShare& share, Reply<FacebookAnswer> onEnd) override {
        ServiceJournal::Shared().Record("facebook", "FeedShare", {{"link", share.link}});
        onEnd({"There is no Facebook on this machine to share with"});
    }

    void Request(const AppRequest& /*request*/, Reply<FacebookAnswer> onEnd) override {
        ServiceJournal::Shared().Record("facebook", "AppRequest");
        onEnd({"There is no Facebook on this machine to send requests to"});
    }

private:
    /// The profile, or an error that says why there is none.
    static std::variant<Json, std::string> ReadProfile() {
        // Nothing is cached, so an edit to the file or a score stored by Post shows in the next
        // request.
        const std::filesystem::path file = FacebookFolder() / "profile.json";
        const auto text = Files::Read(file);
        if (!text) return "No Facebook profile in " + file.string();
        try {
            Json profile = Json::Parse(*text);
            // The id is required because it becomes the userId of the token, by which Find later
            // resolves "me".
            if (TextOf(profile, "id").empty()) return "The Facebook profile " + file.string() + " has no id";
            return profile;
        } catch (const JsonError& error) {
            return std::string(error.Within(file.string()).what());
        }
    }

    /// A login lasts, as on a phone, until the player logs out.
    static std::filesystem::path LoginFile() { return FacebookFolder() / "login.json"; }

    void RestoreLogin() {
        const auto text = Files::Read(LoginFile());
        // No file means no login to restore. A token already held wins over the stored one, so a
        // second Init does not replace it.
        if (!text || m_Token) return;
        try {
            const Json login = Json::Parse(*text);
            // Filled aside and moved into m_Token only once the whole file has been understood. A
            // JsonError halfway leaves nobody logged in and costs only a warning, and Init goes
            // on.
            FacebookAccessToken token{login.At("id").AsString(), {}};
            for (const Json& permission : login.At("permissions").AsArray()) {
                token.permissions.push_back(permission.AsString());
            }
            m_Token = std::move(token);
        } catch (const JsonError& error) {
            EngineLog::Warning(error.Within(LoginFile().string()).what());
        }
    }

    /// What a Graph request may read: nothing without a login.
    std::variant<Json, std::string> LoggedInProfile() const {
        // The explicit std::string selects the error alternative of the variant, which callers
        // test for with get_if.
        if (!m_Token) return std::string(NOT_LOGGED_IN);
        return ReadProfile();
    }

    // Adds the permissions that the profile allows to the token, then stores it; returns an empty
    // text on success. A refused permission is no error here: if the profile lists only
    // "public_profile", asking for that and "publish_actions" grants the first and succeeds.
    std::string LogIn(const std::vector<std::string>& asked) {
        auto profile = ReadProfile();
        if (const auto* error = std::get_if<std::string>(&profile)) return *error;
        const Json& person = std::get<Json>(profile);
        // Extends the token already held, so a read login followed by a publish login keeps the
        // permissions of both, each listed once.
        FacebookAccessToken token = m_Token.value_or(FacebookAccessToken{TextOf(person, "id"), {}});
        const Json* allowed = person.Find("permissions");
        for (const std::string& permission : asked) {
            // A "permissions" field that is missing or is not an array allows everything; an empty
            // array allows nothing.
            const bool grants = !allowed || !allowed->isArray() ||
                                std::ranges::find(allowed->AsArray(), Json(permission)) != allowed->AsArray().end();
            if (grants && !Holds(token.permissions, permission)) token.permissions.push_back(permission);
        }
        m_Token = std::move(token);
        // Read from m_Token, since the local token has just been moved from.
        Json::Array granted(m_Token->permissions.begin(), m_Token->permissions.end());
        const Json login(Json::Object{{"id", m_Token->userId}, {"permissions", std::move(granted)}});
        if (!Files::WriteSafely(LoginFile(), login.ToString())) return "The login could not be kept";
        return {};
    }

    /// Everyone the profile knows, the player first.
    static std::vector<Json> People(const Json& profile) {
        // Holds copies, so Get can cut, filter and sort the list without touching the profile.
        std::vector<Json> people{profile};
        if (const Json* friends = profile.Find("friends"); friends && friends->isArray()) {
            people.insert(people.end(), friends->AsArray().begin(), friends->AsArray().end());
        }
        return people;
    }

    // Answers from the profile by route: friends and scores come as a list under "data", and any
    // other route is taken as the id of one person.
    GraphAnswer Get(std::string_view path) const {
        auto read = LoggedInProfile();
        if (const auto* error = std::get_if<std::string>(&read)) return {*error, {}};
        const Json& profile = std::get<Json>(read);
        const std::string_view route = path.substr(0, path.find('?'));
        // For "/app/scores?fields=user.limit(30)" the route has 11 characters and the query starts
        // at 12. Without a "?" the route is the whole path; min then keeps the start at the end of
        // the text, because substr throws beyond it, and the query is empty.
        const std::string_view query = path.substr(std::min(route.size() + 1, path.size()));

        Json::Array data;
        if (route == "/me/friends") {
            // People puts the player first, so dropping one leaves the friends.
            for (const Json& person : People(profile) | std::views::drop(1)) {
                data.push_back(Json::Object{{"id", TextOf(person, "id")},
                                            {"first_name", TextOf(person, "first_name")},
                                            {"last_name", TextOf(person, "last_name")}});
            }
        } else if (route == "/app/scores" || route == "/me/scores") {
            std::vector<Json> people = People(profile);
            // Must come before the sort, while the player is still the first entry.
            if (route == "/me/scores") people.resize(1);
            // Must also come before the sort, which reads "score" through At and so relies on
            // everyone having one.
            std::erase_if(people, [](const Json& person) { return !person.Find("score"); });
            // Highest first, and the limit is applied only afterwards, so it keeps the best: with
            // scores of 380 and 420, "limit(1)" leaves 420.
            std::ranges::sort(people, std::greater{}, [](const Json& person) { return person.At("score").AsInt(); });
            for (const Json& person : people | std::views::take(LimitOf(query))) data.push_back(ScoreEntry(person));
        } else {
            // Drops the leading slash: "/me" looks up "me", and "/1002" the friend with that id.
            const Json* person = Find(profile, route.substr(1));
            if (!person) return {"No such Facebook user: " + std::string(route), {}};
            return {{},
                    Json(Json::Object{{"id", TextOf(*person, "id")},
                                      {"first_name", TextOf(*person, "first_name")},
                                      {"last_name", TextOf(*person, "last_name")}})
                        .ToString()};
        }
        return {{}, Json(Json::Object{{"data", std::move(data)}}).ToString()};
    }

    GraphAnswer Post(std::string_view path, const std::map<std::string, std::string>& form) const {
        auto read = LoggedInProfile();
        if (const auto* error = std::get_if<std::string>(&read)) return {*error, {}};
        // A reference that may be changed: only "score" is replaced, and the whole profile is then
        // written back with its other fields as they were read.
        Json& profile = std::get<Json>(read);
        if (!Holds(m_Token->permissions, PUBLISH)) return {"The game may not post for the player", {}};
        const auto score = form.find("score");
        if (path != "/me/scores" || score == form.end()) return {"Nothing to post to " + std::string(path), {}};
        try {
            // The new score replaces the old one even when it is lower. stoll throws for text that
            // does not start with a number and for one out of range; both end in the handler
            // below.
            profile["score"] = static_cast<std::int64_t>(std::stoll(score->second));
        } catch (const std::exception&) {
            return {"Not a score: " + score->second, {}};
        }
        if (!Files::WriteSafely(FacebookFolder() / "profile.json", profile.ToString())) {
            return {"The score could not be stored", {}};
        }
        return {{}, R"({"success":true})"};
    }

    GraphPicture Picture(std::string_view path) const {
        auto read = LoggedInProfile();
        if (const auto* error = std::get_if<std::string>(&read)) return {*error, {}};
        const Json& profile = std::get<Json>(read);
        const std::string_view route = path.substr(0, path.find('?'));
        if (!route.ends_with("/picture")) return {"Not a picture: " + std::string(path), {}};
        // Takes what lies between the first slash and "/picture": "/1002/picture" has 13
        // characters, and 13 - 1 - 8 = 4 leaves "1002".
        const Json* person = Find(profile, route.substr(1, route.size() - 1 - std::string_view("/picture").size()));
        if (!person) return {"No such Facebook user: " + std::string(route), {}};
        // A person without a picture is answered without one, as the network does.
        const auto file = Files::PathInside(FacebookFolder(), TextOf(*person, "picture"));
        const auto bytes = file ? Files::Read(*file) : std::nullopt;
        // The error stays empty even when there was no file to read, so a caller must check the
        // picture as well as the error.
        return {{}, bytes ? Images::Decode(AsBytes(*bytes)) : std::nullopt};
    }

    // Looks among the player and the friends, and returns null when nobody matches. The result
    // points into the given profile, so it is valid only as long as that is. "me" reads m_Token,
    // so somebody must be logged in; the callers make sure of it through LoggedInProfile.
    const Json* Find(const Json& profile, std::string_view id) const {
        if (id == "me") id = m_Token->userId;
        if (TextOf(profile, "id") == id) return &profile;
        if (const Json* friends = profile.Find("friends"); friends && friends->isArray()) {
            for (const Json& person : friends->AsArray()) {
                if (TextOf(person, "id") == id) return &person;
            }
        }
        return nullptr;
    }

    bool m_IsInitialized = false;
    // Empty while nobody is logged in. RestoreLogin and LogIn set it, and LogOut clears it.
    std::optional<FacebookAccessToken> m_Token;
};

}  // namespace

std::unique_ptr<FacebookSdk> FacebookSdk::CreateNative() {
    return std::make_unique<DesktopFacebookSdk>();
}

}  // namespace Zeb::Platform
