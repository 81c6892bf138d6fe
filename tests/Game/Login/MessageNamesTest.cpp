// Every message number the game registers for or sends has a name in the message-name table, so
// the runner's trace never shows a bare number.
#include <set>
#include <string>

#include "Common/MessageNames.h"
#include "Common/SocketManager.h"
#include "Game/Login/QZ_LoginNotice.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "LoadingFixture.h"

namespace entertest {
namespace {

class MessageNamesTest : public EnterTest {
protected:
    void collect() {
        for (uint16_t n : SocketManager::getInstance()->registeredNumbers()) m_numbers.insert(n);
        for (const testsupport::WireRequest& r : wire().sent()) {
            m_numbers.insert(r.number);
            m_numbers.insert(r.expected);
        }
    }
    std::set<uint16_t> m_numbers;
};

// The loading makes every manager (each registers its replies and sends its first requests),
// then the notice and the main scene with its layers and their opening requests.
TEST_F(MessageNamesTest, EveryNumberTheGameRegistersOrSendsHasAName) {
    QZ_SceneLoading* loading = QZ_SceneLoading::create();
    scene()->addChild(loading);
    collect();
    for (uint16_t n : QZ_SceneLoading::loadingNumbers()) wire().reply(n).push();
    step(40);
    QZ_RoleData::getInstance()->setNameIdentifyState(2);
    QZ_LoginNotice* notice = find<QZ_LoginNotice>();
    ASSERT_NE(notice, nullptr);
    notice->onClickEnterGame(nullptr);
    step(5);
    ASSERT_NE(QZ_SceneMain::getRunning(), nullptr);
    collect();
    m_numbers.insert({10013, 10014, 10007});  // the heartbeat's, at the client tier
    for (uint16_t n : m_numbers)
        EXPECT_NE(MessageNames::nameOf(n, true), nullptr)
            << "message " << n << " is registered or sent but has no line in Classes/Common/MessageNameTable.h";
}

// Names are what their senders and handlers are called: cs_ or sc_ and the message name.
TEST(MessageNameTable, NamesAreSenderOrHandlerNames_AndADirectionPicksItsOwn) {
    for (const MessageNames::Entry* e = MessageNames::begin(); e != MessageNames::end(); ++e) {
        std::string name = e->name;
        EXPECT_TRUE(name.rfind("cs_", 0) == 0 || name.rfind("sc_", 0) == 0) << e->number << " " << name;
        for (const MessageNames::Entry* o = e + 1; o != MessageNames::end() && o->number == e->number; ++o)
            EXPECT_NE(std::string(o->name).substr(0, 3), name.substr(0, 3)) << "message " << e->number << " twice";
    }
    EXPECT_STREQ(MessageNames::nameOf(10101, true), "cs_role_info");
    EXPECT_STREQ(MessageNames::nameOf(10102, false), "sc_role_info");
    EXPECT_STREQ(MessageNames::nameOf(15110, false), "cs_ranking_open");  // the only name of its number
    EXPECT_EQ(MessageNames::nameOf(65000, true), nullptr);
}

}  // namespace
}  // namespace entertest
