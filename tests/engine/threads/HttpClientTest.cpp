/*
 * Runs the HTTP client against a loopback server and checks what reaches the receiver of an
 * answer. Requests go out on worker threads, while answers wait in the main-thread queue until it
 * is drained, so a test first waits for the transfers and then drains. The fixture's request, send
 * and deliver helpers wrap that sequence. Much of the rest concerns lifetime: a request keeps its
 * answer target alive, and the target has to be let go on the main thread or when the client shuts
 * down.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <set>
#include <thread>

#include "engine/HttpClient.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/RefusedPort.h"

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::MainThreadQueue;
using testsupport::HttpAnswer;

namespace {

// An answer target that notes what it got and when it dies.
struct Receiver : engine::Ref {
    explicit Receiver(int* freed = nullptr) : m_freed(freed) {}
    ~Receiver() override {
        // Counts destructions, so a test can tell "freed once" from "not yet" and from "twice".
        if (m_freed) ++*m_freed;
    }
    // Copies everything out of the response, so the checks can run after the client has let go of
    // it.
    void onAnswer(engine::Ref* client, engine::Ref* data) {
        auto* r = static_cast<HttpResponse*>(data);
        ++calls;
        onMainThread = MainThreadQueue::isMainThread();
        fromClient = client == HttpClient::getInstance();
        tag = r->getHttpRequest()->getTag();
        succeed = r->isSucceed();
        code = r->getResponseCode();
        body = r->getResponseData();
        error = r->getErrorBuffer();
        contentType = r->getResponseHeader("content-type");
    }
    int* m_freed;
    int calls = 0;
    // Starts as true, and the code as -1, so a failure test cannot pass on untouched defaults.
    bool onMainThread = false, fromClient = false, succeed = true;
    long code = -1;
    std::string tag, body, error, contentType;
};

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The queue is shared by the whole process; entries left by an earlier test must not run
        // in this one.
        MainThreadQueue::getInstance()->clear();
        m_receiver = new Receiver();
    }
    void TearDown() override {
        // The order matters: the client goes first so that its workers stop posting, then leftover
        // queue entries are dropped, and only then does the test give up its receiver.
        HttpClient::destroyInstance();
        MainThreadQueue::getInstance()->clear();
        m_receiver->release();
    }

    HttpRequest* request(const std::string& path, HttpRequest::Type type = HttpRequest::Type::Get) {
        auto* r = new HttpRequest();  // owned by the test until send() hands it over
        r->setUrl(m_server.url(path));
        r->setRequestType(type);
        // The tag repeats the path, query included, so an answer can be matched to its request.
        r->setTag(path);
        // Answers go to the fixture's receiver unless a test sets another target.
        r->setResponseCallback(m_receiver, httpresponse_selector(Receiver::onAnswer));
        return r;
    }
    // Waits for the workers, then runs the main-thread queue as the next frame would.
    void deliver() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the drain is
        // skipped and the test's own checks still run.
        ASSERT_TRUE(HttpClient::getInstance()->waitForTransfers(10.0));
        MainThreadQueue::getInstance()->drain();
    }
    void send(HttpRequest* r) {
        HttpClient::getInstance()->send(r);
        // The caller must not use r after this unless it holds a reference of its own.
        r->release();  // the client holds it now
    }

    testsupport::LoopbackHttpServer m_server;
    Receiver* m_receiver = nullptr;
};

TEST_F(HttpClientTest, GetAnswersWithBodyAndCodeOnTheMainThreadAtTheNextDrain) {
    // Scripted without the query: the server matches the path alone and records the query
    // separately.
    m_server.script("/MiniVer.xml", HttpAnswer::ok("<Signature Version=\"2\"/>", "text/xml"));
    send(request("MiniVer.xml?srctype=1&version=1.0"));
    ASSERT_TRUE(HttpClient::getInstance()->waitForTransfers(10.0));
    EXPECT_EQ(m_receiver->calls, 0);  // nothing before the frame's queue runs
    // A finished transfer still counts as pending until its answer has been delivered.
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 1);
    MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(m_receiver->calls, 1);
    EXPECT_TRUE(m_receiver->onMainThread);
    EXPECT_TRUE(m_receiver->fromClient);
    EXPECT_TRUE(m_receiver->succeed);
    EXPECT_EQ(m_receiver->code, 200);
    EXPECT_EQ(m_receiver->body, "<Signature Version=\"2\"/>");
    EXPECT_EQ(m_receiver->error, "");
    EXPECT_EQ(m_receiver->contentType, "text/xml");
    EXPECT_EQ(m_receiver->tag, "MiniVer.xml?srctype=1&version=1.0");
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0);
    auto seen = m_server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_EQ(seen[0].path, "/MiniVer.xml");
    EXPECT_EQ(seen[0].query, "srctype=1&version=1.0");
}

// A global because the observer is a plain function and cannot capture anything.
std::string g_seen;
void observe(const HttpRequest* request, const HttpResponse* response) {
    // A null response marks the send; otherwise the call reports an answer.
    g_seen += response ? engine::formatString("answer %s %ld; ", request->getTag().c_str(), response->getResponseCode())
                       : "send " + request->getTag() + "; ";
}

TEST_F(HttpClientTest, ObserverSeesTheSendAndTheAnswerBeforeItsReceiver) {
    g_seen.clear();
    HttpClient::setObserver(observe);
    m_server.script("/a", HttpAnswer::ok("x", "text/plain"));
    send(request("a"));
    EXPECT_EQ(g_seen, "send a; ");
    ASSERT_TRUE(HttpClient::getInstance()->waitForTransfers(10.0));
    // The transfer is done, yet the observer has heard nothing new: it is told of answers during
    // the drain.
    EXPECT_EQ(g_seen, "send a; ");
    MainThreadQueue::getInstance()->drain();
    // Taken off before the checks, so requests of later tests are not written to g_seen.
    HttpClient::setObserver(nullptr);
    EXPECT_EQ(g_seen, "send a; answer a 200; ");
    EXPECT_EQ(m_receiver->calls, 1);
}

TEST_F(HttpClientTest, PostSendsItsBodyAndHeaders) {
    m_server.script("POST", "/guest", HttpAnswer::json("{\"result\":1}"));
    std::string body = "macaddr=00%3A11&devid=abc";
    // The explicit length 3 keeps the zero byte, which would otherwise end the string. The bytes
    // after it prove that the body is sent by length and not as C text.
    body += std::string("\0\x01\xff", 3) + std::string(3000, 'x');
    HttpRequest* r = request("guest", HttpRequest::Type::Post);
    r->setRequestData(body);
    r->setHeaders({"Content-Type: application/x-www-form-urlencoded", "X-Client: qz"});
    send(r);
    deliver();
    EXPECT_TRUE(m_receiver->succeed);
    EXPECT_EQ(m_receiver->body, "{\"result\":1}");
    auto seen = m_server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, body);
    // Sent as "Content-Type" and looked up in lower case: header names are compared without regard
    // to case.
    EXPECT_EQ(seen[0].header("content-type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(seen[0].header("X-Client"), "qz");
}

struct FailureCase {
    const char* name;
    HttpAnswer answer;
    // In seconds, whereas the delay given to after() is in milliseconds.
    double timeout;
    // The HTTP status, or 0 when no status line arrived.
    long code;
    const char* body;
    // Only a part of the message is compared, so the rest of the wording may differ.
    const char* errorFragment;
};

class HttpClientFailures : public HttpClientTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(HttpClientFailures, AreReportedAsNotSucceededWithCodeAndReason) {
    const FailureCase& c = GetParam();
    m_server.script("/f", c.answer);
    HttpRequest* r = request("f");
    r->setTimeout(c.timeout);
    send(r);
    deliver();
    ASSERT_EQ(m_receiver->calls, 1);
    EXPECT_FALSE(m_receiver->succeed);
    EXPECT_EQ(m_receiver->code, c.code);
    EXPECT_EQ(m_receiver->body, c.body);
    EXPECT_NE(m_receiver->error.find(c.errorFragment), std::string::npos) << m_receiver->error;
}

// A status of 200 is not enough for success: CutBody announces 10 bytes and sends 4, so the code
// is 200 and the body "0123", but the transfer fails with 6 bytes remaining. TooSlow answers after
// 3 seconds against a limit of 0.3.
INSTANTIATE_TEST_SUITE_P(
    Table, HttpClientFailures,
    ::testing::Values(FailureCase{"NotModified", HttpAnswer::withStatus(304), 10, 304, "", "HTTP status 304"},
                      FailureCase{"NotFound", HttpAnswer::withStatus(404, "gone"), 10, 404, "gone", "HTTP status 404"},
                      FailureCase{"Unavailable", HttpAnswer::withStatus(503), 10, 503, "", "HTTP status 503"},
                      FailureCase{"CutBody", HttpAnswer::cut("0123456789", 4), 10, 200, "0123", "6 bytes remaining"},
                      FailureCase{"ClosedWithoutAnswer", HttpAnswer::close(), 10, 0, "", "Empty reply"},
                      FailureCase{"NeverAnswers", HttpAnswer::silent(), 0.3, 0, "", "timed out"},
                      FailureCase{"TooSlow", HttpAnswer::ok("late").after(3000), 0.3, 0, "", "timed out"}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

TEST_F(HttpClientTest, SlowAnswerWithinItsTimeOutSucceeds) {
    // 150 ms against a limit of 10 s: the counterpart of TooSlow, showing that a delay alone is no
    // failure.
    m_server.script("/slow", HttpAnswer::ok("late").after(150));
    HttpRequest* r = request("slow");
    r->setTimeout(10);
    send(r);
    deliver();
    EXPECT_TRUE(m_receiver->succeed);
    EXPECT_EQ(m_receiver->body, "late");
}

TEST_F(HttpClientTest, RefusedConnectionReportsFailureWithoutCode) {
    testsupport::RefusedPort refused;
    HttpRequest* r = request("x");
    // Replaces the server address set by request() with a port that refuses connections.
    r->setUrl("http://127.0.0.1:" + std::to_string(refused.port()) + "/x");
    r->setConnectTimeout(2);
    send(r);
    deliver();
    ASSERT_EQ(m_receiver->calls, 1);
    EXPECT_FALSE(m_receiver->succeed);
    EXPECT_EQ(m_receiver->code, 0);
    EXPECT_FALSE(m_receiver->error.empty());
}

TEST_F(HttpClientTest, OnlyHttpAddressesAreFetched) {
    HttpRequest* r = request("x");
    r->setUrl("file:///etc/passwd");
    send(r);
    deliver();
    EXPECT_FALSE(m_receiver->succeed);
    EXPECT_EQ(m_receiver->body, "");
    // The first letter is left out so that both "Protocol" and "protocol" match.
    EXPECT_NE(m_receiver->error.find("rotocol"), std::string::npos) << m_receiver->error;
}

TEST_F(HttpClientTest, OversizedBodyBreaksTheTransferOff) {
    // 1000 bytes against a limit of 16. The limit is set on the client before sending, so it
    // already holds for this transfer.
    HttpClient::getInstance()->setMaxResponseSize(16);
    m_server.script("/big", HttpAnswer::ok(std::string(1000, 'b')));
    send(request("big"));
    deliver();
    EXPECT_FALSE(m_receiver->succeed);
    EXPECT_NE(m_receiver->error.find("larger than 16 bytes"), std::string::npos) << m_receiver->error;
}

TEST_F(HttpClientTest, AnswerTargetIsKeptAliveUntilTheAnswerIsDelivered) {
    int freed = 0;
    auto* screen = new Receiver(&freed);
    m_server.script("/s", HttpAnswer::ok("x").after(50));
    HttpRequest* r = request("s");
    // Replaces the target set by request(), which is why m_receiver counts no call at the end.
    r->setResponseCallback(screen, httpresponse_selector(Receiver::onAnswer));
    // Taken while both the screen and the request exist. Once the answer is delivered both are
    // gone, so the count must be lower.
    long before = engine::Ref::liveObjectCount();
    send(r);
    screen->release();  // the screen was closed meanwhile; the request still holds it
    EXPECT_EQ(freed, 0);
    deliver();
    EXPECT_EQ(freed, 1);  // delivered, then let go with the request
    EXPECT_EQ(m_receiver->calls, 0);
    EXPECT_LT(engine::Ref::liveObjectCount(), before);
}

TEST_F(HttpClientTest, ManyRequestsAreEachAnsweredOnceToSelectorAndFunction) {
    m_server.setHandler([](const testsupport::HttpRecordedRequest& req, HttpAnswer& a) {
        a = HttpAnswer::ok("body of " + req.path);
        return true;
    });
    // A multiset keeps duplicates, so an answer delivered twice would show as a count of 2.
    std::multiset<std::string> viaFunction;
    for (int i = 0; i < 12; ++i) {
        HttpRequest* r = request("file" + std::to_string(i));
        // The function is added beside the selector set by request() and does not replace it; both
        // are called for the same answer.
        r->setResponseCallback([&viaFunction](HttpClient*, HttpResponse* resp) {
            viaFunction.insert(resp->getHttpRequest()->getTag() + "=" + resp->getResponseData());
        });
        send(r);
    }
    deliver();
    EXPECT_EQ(m_receiver->calls, 12);
    ASSERT_EQ(viaFunction.size(), 12u);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(viaFunction.count("file" + std::to_string(i) + "=body of /file" + std::to_string(i)), 1u);
    EXPECT_EQ(HttpClient::getInstance()->pendingCount(), 0);
}

// A screen waiting for an answer that nothing else holds: it must die on the main thread, after
// its answer, whatever the workers do meanwhile.
struct Waiter : engine::Ref {
    std::atomic<int>* onMain;
    std::atomic<int>* offMain;
    int answers = 0;
    Waiter(std::atomic<int>* main, std::atomic<int>* other) : onMain(main), offMain(other) {}
    // May run on any thread, hence the atomic counters: it records which side dropped the last
    // reference.
    ~Waiter() override { ++*(MainThreadQueue::isMainThread() ? onMain : offMain); }
    void onAnswer(engine::Ref*, engine::Ref*) { ++answers; }
};

TEST_F(HttpClientTest, EveryAnswerTargetIsReleasedOnTheMainThreadWhileItDrainsContinuously) {
    m_server.setHandler([](const testsupport::HttpRecordedRequest&, HttpAnswer& a) {
        a = HttpAnswer::ok("x");
        return true;
    });
    constexpr int kRequests = 400;
    std::atomic<int> onMain{0}, offMain{0};
    int answered = 0;
    for (int i = 0; i < kRequests; ++i) {
        auto* waiter = new Waiter(&onMain, &offMain);
        HttpRequest* r = request("w" + std::to_string(i));
        r->setResponseCallback(waiter, httpresponse_selector(Waiter::onAnswer));
        // The waiter is gone by the time the checks run, so answers are counted through this
        // function.
        r->setResponseCallback([&answered](HttpClient*, HttpResponse*) { ++answered; });
        send(r);
        waiter->release();  // only the request holds it now
        // Draining between sends lets answers be delivered while workers are still finishing with
        // them. That is the moment when a worker could end up holding the last reference.
        MainThreadQueue::getInstance()->drain();
    }
    // Bounds the loop, so a lost answer shows up as a failed count and not as a test that hangs.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (HttpClient::getInstance()->pendingCount() > 0 && std::chrono::steady_clock::now() < deadline)
        MainThreadQueue::getInstance()->drain();
    // The last answers' references may still be on their way out of the workers.
    ASSERT_TRUE(HttpClient::getInstance()->waitForTransfers(10.0));
    MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(answered, kRequests);
    EXPECT_EQ(onMain.load(), kRequests);
    // A single waiter destroyed on a worker thread makes this fail.
    EXPECT_EQ(offMain.load(), 0);
}

TEST_F(HttpClientTest, ShutdownBreaksTransfersOffAndDropsTheirAnswers) {
    int freed = 0;
    auto* screen = new Receiver(&freed);
    m_server.script("/hang", HttpAnswer::silent());
    // One worker means one transfer at a time, so the silent answer keeps the other two requests
    // in the queue.
    HttpClient::getInstance()->setWorkerCount(1);
    int answered = 0;
    for (int i = 0; i < 3; ++i) {  // one in flight, two queued
        HttpRequest* r = request("hang");
        r->setResponseCallback(screen, httpresponse_selector(Receiver::onAnswer));
        r->setResponseCallback([&answered](HttpClient*, HttpResponse*) { ++answered; });
        send(r);
    }
    screen->release();
    // Makes sure that a transfer really is in flight; otherwise the shutdown might only meet
    // queued requests.
    ASSERT_TRUE(m_server.waitForRequests(1));
    auto start = std::chrono::steady_clock::now();
    HttpClient::destroyInstance();
    // The server never answers, so a shutdown that waited for the transfer would last until its
    // time-out.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // Drained after the shutdown to show that no answer was left behind in the queue.
    MainThreadQueue::getInstance()->drain();
    EXPECT_EQ(answered, 0);
    // Three requests shared the screen, and it is destroyed once, when the last of them lets go.
    EXPECT_EQ(freed, 1);  // let go with the dropped requests
}

}  // namespace
