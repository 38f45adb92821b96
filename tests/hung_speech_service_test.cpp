// speech-dispatcher's client library waits for its server without limit. A
// fake server socket that accepts and then stops answering shows that every
// call still ends in time, that the program tells such a server as one that
// does not answer, and that quitting does not wait for it.
#include "app/name_label.h"
#include "speech/speech_messages.h"
#include "support/main_window_fixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <future>
#include <map>
#include <thread>

namespace {

// Every call gives up after 1.5 s; this leaves room for a loaded machine.
constexpr qint64 kCallEndsMs = 3000;

// Accepts every connection and answers the first `answers` requests on
// each with a plain "OK", then none; it keeps reading, so writes never block.
// The client asks whether the server answers on a connection of its own
// (one request) before it opens the one it works on (whose first request
// names the client), so 1 lets it connect and no further.
class SilentServer
{
public:
    SilentServer(const QString &path, int answers)
        : m_answers(answers)
    {
        m_listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.toLocal8Bit().constData(), sizeof address.sun_path - 1);
        const bool listening = ::bind(m_listening, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0 &&
                               ::listen(m_listening, 8) == 0;
        EXPECT_TRUE(listening) << std::strerror(errno);
        m_thread = std::thread([this] { serve(); });
    }
    ~SilentServer()
    {
        m_stop = true;
        m_thread.join();
        for (const auto &[client, answered] : m_clients)
            ::close(client);
        ::close(m_listening);
    }

private:
    void serve()
    {
        while (!m_stop) {
            std::vector<pollfd> watched{{m_listening, POLLIN, 0}};
            for (const auto &[client, answered] : m_clients)
                watched.push_back({client, POLLIN, 0});
            if (::poll(watched.data(), watched.size(), 20) <= 0)
                continue;
            if (watched[0].revents & POLLIN)
                m_clients[::accept4(m_listening, nullptr, nullptr, SOCK_CLOEXEC)] = 0;
            for (std::size_t i = 1; i < watched.size(); ++i) {
                if (watched[i].revents & POLLIN)
                    read(watched[i].fd);
            }
        }
    }
    void read(int client)
    {
        char bytes[4096];
        const ssize_t size = ::recv(client, bytes, sizeof bytes, 0);
        for (ssize_t i = 0; i < size; ++i) {
            if (bytes[i] == '\n' && m_clients[client]++ < m_answers)
                ::send(client, "200 OK\r\n", 8, MSG_NOSIGNAL);
        }
    }

    int m_answers;
    int m_listening = -1;
    std::map<int, int> m_clients; // requests seen on each
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};

// Points the speech client library at the fake server while it lives.
struct ScopedSpeechAddress
{
    explicit ScopedSpeechAddress(const QString &path)
    {
        qputenv("SPEECHD_ADDRESS", "unix_socket:" + path.toLocal8Bit());
    }
    ~ScopedSpeechAddress() { qunsetenv("SPEECHD_ADDRESS"); }
};

struct HungCase
{
    const char *name;
    int answers; // requests answered on each connection
    std::function<void(platform::Speech &)> call;
};

void PrintTo(const HungCase &c, std::ostream *os)
{
    *os << c.name;
}

class HungServiceCall : public ::testing::TestWithParam<HungCase>
{
protected:
    TempDir dir;
};

TEST_P(HungServiceCall, EndsWithinTheBound)
{
    const SilentServer server(dir.file("speechd.sock"), GetParam().answers);
    const ScopedSpeechAddress address(dir.file("speechd.sock"));
    const std::unique_ptr<platform::Speech> speech = platform::createSpeech();
    QElapsedTimer clock;
    clock.start();
    EXPECT_THROW(GetParam().call(*speech), platform::SpeechError);
    EXPECT_LT(clock.elapsed(), kCallEndsMs);
}

const platform::SpeechVoice kVoice{"Chinese (Mandarin, latin as Pinyin)", false, "espeak-ng",
                                   "Chinese (Mandarin, latin as Pinyin)", "cmn-LATN-PINYIN"};

INSTANTIATE_TEST_SUITE_P(Cases, HungServiceCall,
                         ::testing::Values(HungCase{"Connect", 0, [](platform::Speech &speech) { speech.connect(); }},
                                           HungCase{"SelectVoice", 1,
                                                    [](platform::Speech &speech) {
                                                        speech.connect();
                                                        speech.selectVoice(kVoice);
                                                    }},
                                           HungCase{"Speak", 1,
                                                    [](platform::Speech &speech) {
                                                        speech.connect();
                                                        speech.speak("张三");
                                                    }}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(HungService, AListingIsCutShortFromAnotherThread)
{
    TempDir dir;
    const SilentServer server(dir.file("speechd.sock"), 1);
    const ScopedSpeechAddress address(dir.file("speechd.sock"));
    const std::unique_ptr<platform::Speech> speech = platform::createSpeech();
    speech->connect();
    auto listing = std::async(std::launch::async, [&] { return speech->voices(); });
    EXPECT_EQ(listing.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout) << "the server is silent";
    QElapsedTimer clock;
    clock.start();
    speech->cutShort();
    EXPECT_THROW(listing.get(), platform::SpeechError);
    EXPECT_LT(clock.elapsed(), 500);
    EXPECT_THROW(speech->speak("张三"), platform::SpeechError) << "and every later call";
}

// The program with its real speech backend.
class HungServiceProgram : public MainWindowTest
{
protected:
    void SetUp() override { recorded.services.speech = platform::createSpeech; }
};

// Told once, as a service that does not answer: it is installed (the test
// speaks to its socket).
TEST_F(HungServiceProgram, IsToldOnceAsAServiceThatDoesNotAnswer)
{
    const SilentServer server(dir.file("speechd.sock"), 0);
    const ScopedSpeechAddress address(dir.file("speechd.sock"));
    MainWindow &w = start("[set]\ncantts=1\nshunxu=1\n", "张三\n李四\n");
    QElapsedTimer elapsed;
    elapsed.start();
    w.callName();
    w.callName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recorded.messages->boxes.isEmpty(); }, 2 * kCallEndsMs));
    EXPECT_LT(elapsed.elapsed(), 2 * kCallEndsMs);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return !w.speaker().voices().isListing() && !w.speaker().speaking(); }, kCallEndsMs));
    EXPECT_EQ(recorded.messages->boxes, QStringList{"提示|" + speech::serviceSilentMessage()});
    EXPECT_FALSE(w.options().speakNames);
    EXPECT_TRUE(dir.read("set.ini").contains("cantts=0\n"));
    EXPECT_EQ(Drive::nameText(w), "李四");
}

TEST_F(HungServiceProgram, QuittingWaitsLessThanASecond)
{
    for (const int answers : {0, 1}) { // silent at once; silent once connected
        SCOPED_TRACE(answers);
        const SilentServer server(dir.file("speechd.sock"), answers);
        const ScopedSpeechAddress address(dir.file("speechd.sock"));
        MainWindow &w = start("[set]\ncantts=1\n", "张三\n");
        w.callName();
        // As the options dialog does when it opens, and when a voice is tried.
        speech::Speaker &speaker = w.optionsDialogContext().speaker;
        speaker.voices().refresh();
        speaker.previewVoice().runInBackground([](speech::VoiceConnection &connection) { connection.voices(); }, {});
        QTest::qWait(300); // all wait for the server now
        ASSERT_TRUE(speaker.speaking());
        ASSERT_TRUE(speaker.voices().isListing());
        ASSERT_TRUE(speaker.previewVoice().busy());
        QElapsedTimer elapsed;
        elapsed.start();
        window.reset();
        EXPECT_LT(elapsed.elapsed(), 1000);
        QFile::remove(dir.file("speechd.sock"));
    }
}

} // namespace
