// Router group 6 with the hub over the activity screen: an emperor sign-in reply heard by the hub
// builds the activity screen again (which opens its first activity), and the old hub goes.
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_ActivityData.h"
#include "Game/Activity/QZ_LayerActivityEntry.h"
#include "Game/Activity/QZ_LayerAllEvent.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Main/QZ_SceneMain.h"
#include "MainFixture.h"
#include "support/WireFrame.h"

namespace maintest {
namespace {

class ActivityRouteTest : public MainTest {};

TEST_F(ActivityRouteTest, TheSignInReplyRebuildsTheActivityScreenUnderTheHub) {
    QZ_SceneMain* m = runMain();
    QZ_MoneyEevntManager::getInstance();
    m->enterLayer(6, 0, false);
    step(2);
    auto* entry = dynamic_cast<QZ_LayerActivityEntry*>(m->getLayerMain());
    ASSERT_NE(entry, nullptr);
    entry->changeSubLayer(0, 2);
    step(30);
    ASSERT_EQ(current(), "QZ_LayerAllEvent(callgeneral)");
    wire().inject(testsupport::WireFrame(11946).u8(0).u8(1).u8(0).u8(0).str("Cao").bytes());
    step(3);
    EXPECT_TRUE(m_log.contains("QZ_SceneMain::enterLayer 6 6"));
    EXPECT_EQ(m_log.count("===QZ_LayerActivityEntry::QZ_LayerActivityEntry==="), 2);
    EXPECT_EQ(m_log.count("----QZ_LayerAllEvent::~QZ_LayerAllEvent"), 1) << "the old hub went";
    // Sub-screen 6 has no activity of its own: the new screen opens the first one again.
    EXPECT_EQ(current(), "QZ_LayerAllEvent(callgeneral)");
    EXPECT_EQ(m->getSubLayerStatus(), 6);
}

}  // namespace
}  // namespace maintest
