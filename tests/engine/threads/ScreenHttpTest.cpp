#include <gtest/gtest.h>

#include <string>

#include "engine/HttpClient.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Layer.h"
#include "support/EngineFixture.h"
#include "support/LoopbackHttpServer.h"

using namespace engine;
using testsupport::HttpAnswer;

namespace {

// A screen that asks the server for something and shows the answer when it comes.
class NoticeScreen : public Layer {
public:
    ENGINE_CREATE_FUNC(NoticeScreen)
    ~NoticeScreen() override {
        if (m_freed) ++*m_freed;
    }
    void ask(const std::string& url) {
        HttpRequest* r = new HttpRequest();
        r->setUrl(url);
        r->setRequestType(HttpRequest::Type::Get);
        r->setTag("notice");
        r->setResponseCallback(this, httpresponse_selector(NoticeScreen::onNotice));
        HttpClient::getInstance()->send(r);
        r->release();
    }
    // Runs whether or not the screen is still shown; a screen that left only keeps the text.
    void onNotice(Ref*, Ref* data) {
        auto* response = static_cast<HttpResponse*>(data);
        ++m_answers;
        if (m_answered) *m_answered = response->getResponseData();
        m_runningWhenAnswered = isRunning();
        m_parentWhenAnswered = getParent();
        m_refsWhenAnswered = getReferenceCount();
        m_text = response->isSucceed() ? response->getResponseData() : "ERR " + std::string(response->getErrorBuffer());
    }

    int* m_freed = nullptr;
    std::string* m_answered = nullptr;  // outlives the screen
    int m_answers = 0;
    bool m_runningWhenAnswered = true;
    Node* m_parentWhenAnswered = reinterpret_cast<Node*>(1);
    int m_refsWhenAnswered = 0;
    std::string m_text;
};

class ScreenHttpTest : public testsupport::EngineFixture {
protected:
    void TearDown() override {
        HttpClient::destroyInstance();
        EngineFixture::TearDown();
    }
    testsupport::LoopbackHttpServer m_server;
};

TEST_F(ScreenHttpTest, AnswerReachesAScreenThatLeftTheSceneWhichIsFreedAfterwards) {
    m_server.script("/notice", HttpAnswer::ok("today: double rewards").after(30));
    Scene* scene = runNewScene();
    int freed = 0;
    std::string answered;
    NoticeScreen* screen = NoticeScreen::create();
    screen->m_freed = &freed;
    screen->m_answered = &answered;
    scene->addChild(screen);
    step();
    ASSERT_TRUE(screen->isRunning());

    screen->ask(m_server.url("notice"));
    screen->removeFromParentAndCleanup(true);  // the player closed it; only the request holds it now
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(screen->getReferenceCount(), 1);

    ASSERT_TRUE(HttpClient::getInstance()->waitForTransfers(10.0));
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(screen->m_answers, 0);
    step();  // the answer is delivered in the frame's queue drain, then the request lets go
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(answered, "today: double rewards");
    ASSERT_EQ(m_server.requests().size(), 1u);
    EXPECT_EQ(m_server.requests()[0].path, "/notice");
}

// The same, read from inside the handler: the screen was alive, off the scene and unparented.
TEST_F(ScreenHttpTest, HandlerOfAClosedScreenSeesItOffTheScene) {
    m_server.script("/notice", HttpAnswer::ok("hello"));
    Scene* scene = runNewScene();
    NoticeScreen* screen = NoticeScreen::create();
    screen->retain();  // the test keeps it to read what the handler saw
    scene->addChild(screen);
    step();
    screen->ask(m_server.url("notice"));
    screen->removeFromParent();
    ASSERT_TRUE(HttpClient::getInstance()->waitForTransfers(10.0));
    step();
    EXPECT_EQ(screen->m_answers, 1);
    EXPECT_FALSE(screen->m_runningWhenAnswered);
    EXPECT_EQ(screen->m_parentWhenAnswered, nullptr);
    EXPECT_EQ(screen->m_refsWhenAnswered, 2);  // the test's and the request's
    EXPECT_EQ(screen->m_text, "hello");
    EXPECT_EQ(screen->getReferenceCount(), 1);
    screen->release();
}

}  // namespace
