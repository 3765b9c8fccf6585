#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include <gmock/gmock.h>

#include "core/text/Format.h"
#include "engine/system/Files.h"
#include "platform/MailTransport.h"
#include "services/mail/MailConfig.h"
#include "services/mail/MailMgr.h"
#include "support/Testing.h"

namespace Zeb::Testing {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::StartsWith;

constexpr const char* PASSWORD = "made-up-for-the-test";

/// Sends to a real SMTP server, tests/services/mail_server.py.
class MailThreadTest : public testing::Test {
protected:
    MailThreadTest() {
        setenv("no_proxy", "*", 1);
        setenv("ZEB_MAIL_PASSWORD", PASSWORD, 1);
        setenv("SSL_CERT_FILE", InFolder("certificate.pem").c_str(), 1);
        MailMgr::S()->sentCallback = [this] { ++m_Sent; };
    }
    ~MailThreadTest() override {
        if (m_Server) pclose(m_Server);
        EXPECT_FALSE(m_Log.Has(PASSWORD));
    }

    std::string InFolder(std::string_view name) const { return m_Folder.path() / name; }
    static void Configure(Json::Object fields) { FieldsOf<MailConfig>().Read(MailConfig::S(), std::move(fields), {}); }

    void StartServer(std::string_view mode, std::string_view password = PASSWORD) {
        const std::string command =
            Format("exec /usr/bin/python3 '{0}' '{1}' {2} {3}", SourcePath("tests/services/mail_server.py").string(),
                   m_Folder.path().string(), password, mode);
        m_Server = popen(command.c_str(), "w");
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!std::filesystem::exists(InFolder("port"))) {
            if (std::chrono::steady_clock::now() >= deadline)
                throw std::runtime_error("The mail server told no port in 60 s");
            std::this_thread::sleep_for(10ms);
        }
        Configure({{"m_MailSender", "game@zeb.test"},
                   {"m_MailReceiver", "makers@zeb.test"},
                   {"m_MailClient", "CUSTOM"},
                   {"m_CustomSmtp", "127.0.0.1"},
                   {"m_SmtpPort", port()}});
    }

    void StopServer() {
        pclose(std::exchange(m_Server, nullptr));
        for (const char* file : {"port", "stalled"}) std::filesystem::remove(InFolder(file));
    }

    int port() const { return std::stoi(Files::Read(InFolder("port")).value()); }

    /// Straight to the transport, which a test may give a patience that it can wait out.
    void SendDirectly(Platform::MailTransport& transport, std::chrono::seconds patience,
                      std::function<void(std::string)> onEnd) const {
        const Platform::SmtpClient client{.host = "127.0.0.1",
                                          .port = port(),
                                          .enableSsl = false,
                                          .user = "game@zeb.test",
                                          .password = PASSWORD,
                                          .patience = patience};
        const Platform::MailMessage message{
            .from = "game@zeb.test", .fromName = "Zeb", .to = "makers@zeb.test", .subject = "Hi", .body = "Hello"};
        transport.Send(client, message, std::move(onEnd));
    }

    void AwaitStall() const {
        const auto deadline = std::chrono::steady_clock::now() + 60s;
        while (!std::filesystem::exists(InFolder("stalled"))) {
            if (std::chrono::steady_clock::now() >= deadline) throw std::runtime_error("The mail server never stalled");
            std::this_thread::sleep_for(10ms);
        }
    }

    void Send(std::string_view name, std::string_view address, std::string_view text, std::string attachment = {}) {
        MailMgr::S()->SendFeedbackMail(name, address, text, std::move(attachment));
        RunFrames(2);
    }

    Json Received() const { return Json::Parse(Files::Read(InFolder("mail.json")).value()); }
    std::vector<std::string> Received(std::string_view list) const {
        return FromJson<std::vector<std::string>>(Received().At(list));
    }

    void ExpectFailure(const std::string& error, std::string attachment = {}) {
        Send("Ann", "ann@zeb.test", "Hello", std::move(attachment));
        EXPECT_THAT(m_Log.errors(), ElementsAre(StartsWith(error)));
        EXPECT_FALSE(m_Log.Has(PASSWORD));
        EXPECT_FALSE(std::filesystem::exists(InFolder("mail.json")));
        EXPECT_EQ(m_Sent, 0);
        m_Log.Clear();
    }

    TemporaryFolder m_Folder;
    LogCapture m_Log;
    FILE* m_Server = nullptr;
    int m_Sent = 0;
};

TEST_F(MailThreadTest, FeedbackArrivesWholeOverTlsAfterALogin) {
    StartServer("tls");
    ASSERT_TRUE(Files::WriteSafely(InFolder("截图.png"), std::string("\0\xff\r\n.\r\n", 7)));
    Send("Zoë", "zoe@zeb.test", "西瓜 🍉\n.\nBye", InFolder("截图.png"));

    ASSERT_EQ(m_Sent, 1) << testing::PrintToString(m_Log.errors());
    const Json mail = Received();
    EXPECT_TRUE(mail.At("encrypted").AsBool());
    EXPECT_EQ(mail.At("login").AsString(), "game@zeb.test");
    EXPECT_EQ(mail.At("body").AsString(), "Name: Zoë\nEmail: zoe@zeb.test\n\nFeedback\n\n西瓜 🍉\n.\nBye");
    EXPECT_EQ(mail.At("attachments").At("截图.png").AsString(), "00ff0d0a2e0d0a");
    EXPECT_THAT(Received("headers"),
                testing::IsSupersetOf({"From: Feedback from Zeb <game@zeb.test>", "To: makers@zeb.test",
                                       "Subject: Feedback from Zeb", "Date: Sat, 14 Mar 2026 09:00:00 +0000"}));

    Send("Ann", "", "Nothing attached");
    EXPECT_EQ(Received().At("attachments").ToString(), "{}");
    EXPECT_EQ(m_Log.Count("Mail sent!"), 2);
}

TEST_F(MailThreadTest, ALineBreakAddsNoHeader) {
    StartServer("tls");
    const std::string trick = "x\r\nBcc: thief@zeb.test\r\nX: ";
    for (const char* field : {"m_MailSender", "m_MailReceiver"}) {
        Configure({{field, trick}});
        ExpectFailure("Mail Error: ");
        Configure({{field, "makers@zeb.test"}});
    }

    ASSERT_TRUE(Files::WriteSafely(InFolder(trick), "bytes"));
    Send(trick, trick, trick, InFolder(trick));
    EXPECT_THAT(Received("recipients"), ElementsAre("makers@zeb.test"));
    EXPECT_THAT(Received("headers"), Not(Contains(StartsWith("Bcc"))));
}

TEST_F(MailThreadTest, AnUntrustedCertificateFailsTheSend) {
    unsetenv("SSL_CERT_FILE");
    StartServer("tls");
    ExpectFailure("Mail Error: SSL peer certificate");
}

TEST_F(MailThreadTest, ARefusedLoginFailsTheSend) {
    StartServer("tls", "another");
    ExpectFailure("Mail Error: Login denied");
}

TEST_F(MailThreadTest, AServerWithoutTlsGetsMailOnlyWhenSslIsOff) {
    StartServer("plain");
    ExpectFailure("Mail Error: Requested SSL level failed");
    Configure({{"m_EnableSSL", false}});
    Send("Ann", "ann@zeb.test", "Hello");
    EXPECT_EQ(m_Sent, 1);
}

TEST_F(MailThreadTest, NothingIsSentWithoutItsSettingsOrItsAttachment) {
    ExpectFailure("MailConfig info missing.");
    StartServer("tls");
    ExpectFailure("Mail Error: Cannot read", InFolder("missing.png"));
    Configure({{"m_CustomSmtp", ""}});
    ExpectFailure("Mail Error: ");
    Configure({{"m_MailReceiver", " \t"}});
    ExpectFailure("MailConfig info missing.");
}

// A mute server never greets; a stalling one never answers the end of the mail.
constexpr std::array SILENT_SERVERS{"mute", "stall"};

TEST_F(MailThreadTest, AServerThatFallsSilentFailsTheSendOnceThePatienceIsOut) {
    for (const char* mode : SILENT_SERVERS) {
        SCOPED_TRACE(mode);
        StartServer(mode);
        std::promise<std::string> error;
        const auto start = std::chrono::steady_clock::now();
        SendDirectly(Platform::MailTransport::Current(), 1s,
                     [&](std::string text) { error.set_value(std::move(text)); });
        EXPECT_EQ(error.get_future().get(), "Timeout was reached");
        // Without a bound, the library's own waits for a reply are two minutes long.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
        StopServer();
    }
}

TEST_F(MailThreadTest, QuittingCutsOffASendThatWaitsOnASilentServer) {
    for (const char* mode : SILENT_SERVERS) {
        SCOPED_TRACE(mode);
        StartServer(mode);
        auto transport = Platform::MailTransport::CreateNative();
        std::atomic<bool> answered = false;
        SendDirectly(*transport, 30s, [&](const std::string&) { answered = true; });
        AwaitStall();

        const auto start = std::chrono::steady_clock::now();
        transport.reset();
        // Far short of the patience: the end did not wait on the server.
        EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
        EXPECT_FALSE(answered);
        StopServer();
    }
}

}  // namespace
}  // namespace Zeb::Testing
