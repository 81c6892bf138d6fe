// Real-name identification: the checks, the request, the replies, and no personal data in a log.
#include "Game/Login/QZ_LayerIdentify.h"
#include "Game/Login/QZ_LayerIdentifySuccess.h"
#include "Game/Login/QZ_LoginNotice.h"
#include "Game/Role/QZ_RoleData.h"
#include "LoadingFixture.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Scene.h"

namespace entertest {
namespace {

// Each test puts the popup on the running scene, calls its click handler directly, then pushes a
// 10136 reply and steps frames so that it is dispatched. What the player would see is read back
// from the prompt transcript, where a toast appears as its text key.
class IdentifyTest : public EnterTest {
protected:
    QZ_LayerIdentify* openAlone() {
        QZ_LayerIdentify* popup = QZ_LayerIdentify::create();
        scene()->addChild(popup);
        step();
        // Opening may leave prompts of its own; with them cleared, a test can compare the whole
        // transcript with what its own action caused.
        clearPrompts();
        return popup;
    }
    void submit(QZ_LayerIdentify* popup, const char* name, const char* number) {
        popup->getNameBox()->setText(name);
        popup->getNumberBox()->setText(number);
        popup->onIdentifyClick(nullptr);
    }
};

TEST_F(IdentifyTest, Boxes_AreWhiteAndHoldFiftyCharacters) {
    QZ_LayerIdentify* popup = openAlone();
    ASSERT_NE(popup->getNameBox(), nullptr);
    EXPECT_EQ(popup->getNameBox()->getInputMode(), engine::kEditBoxInputModeSingleLine);
    EXPECT_EQ(popup->getNumberBox()->getInputMode(), 7);
    EXPECT_EQ(popup->getNameBox()->getMaxLength(), 50);
    EXPECT_EQ(popup->getNumberBox()->getFontColor(), engine::Color3B(255, 255, 255));
}

struct CheckCase {
    const char* name;
    const char* number;
    const char* toast;
};

class IdentifyCheck : public IdentifyTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(IdentifyCheck, RefusedBeforeSending) {
    QZ_LayerIdentify* popup = openAlone();
    submit(popup, GetParam().name, GetParam().number);
    // The whole transcript must be one toast, so the first failing check ends the submit. With
    // both boxes empty only 90000233 appears, never the empty number's 90000236.
    EXPECT_EQ(prompts(), std::string("toast(") + GetParam().toast + ")");
    EXPECT_EQ(wire().sentCount(10135), 0u);
}

INSTANTIATE_TEST_SUITE_P(Inputs, IdentifyCheck,
                         ::testing::Values(CheckCase{"", "", "90000233"}, CheckCase{"Cao Cao", "1", "90000235"},
                                           CheckCase{"CaoCao", "", "90000236"},
                                           CheckCase{"CaoCao", "1101 01", "90000237"}));

TEST_F(IdentifyTest, Submit_SendsBoth_WithoutLoggingEither) {
    QZ_LayerIdentify* popup = openAlone();
    submit(popup, "曹操", "110101199001011234");
    const testsupport::WireRequest* r = wire().lastSent(10135);
    ASSERT_NE(r, nullptr);
    testsupport::WireFields f = r->fields();
    // The fields are read in wire order, each str() taking the next one, so the name must be sent
    // before the number.
    EXPECT_EQ(f.str(), "曹操");
    EXPECT_EQ(f.str(), "110101199001011234");
    EXPECT_EQ(prompts(), "removeALLMessage\nwait(20)");
    // Result 2 is a refusal, so the log checks below cover the handling of a reply as well as the
    // sending.
    wire().reply(10136).u8(2).push();
    step();
    EXPECT_FALSE(m_log.contains("曹操"));
    EXPECT_FALSE(m_log.contains("110101199001011234"));
    // The last four digits are looked for separately, since a shortened or masked number in the
    // log would pass the check for the full one.
    EXPECT_FALSE(m_log.contains("1234"));
}

TEST_F(IdentifyTest, SuccessUnderTheLoginNotice_ShowsTheConfirmationAndCloses) {
    // The state must be 0 before the notice is entered: the notice then brings up the popup
    // itself, and the test only finds it.
    QZ_RoleData::getInstance()->setNameIdentifyState(0);
    engine::Director::getInstance()->replaceScene(QZ_LoginNotice::scene());
    step(2);
    QZ_LayerIdentify* popup = find<QZ_LayerIdentify>();
    ASSERT_NE(popup, nullptr);
    submit(popup, "CaoCao", "1101");
    wire().reply(10136).u8(1).push();
    step(2);
    EXPECT_EQ(find<QZ_LayerIdentify>(), nullptr);
    QZ_LayerIdentifySuccess* success = find<QZ_LayerIdentifySuccess>();
    ASSERT_NE(success, nullptr);
    // The confirmation hangs on the notice, not on the popup, which is already gone by now.
    EXPECT_EQ(success->getParent(), find<QZ_LoginNotice>());
    success->onConfirmClick(nullptr);
    step();
    EXPECT_EQ(find<QZ_LayerIdentifySuccess>(), nullptr);
}

TEST_F(IdentifyTest, SuccessElsewhere_OnlyCloses) {
    QZ_LayerIdentify* popup = openAlone();
    submit(popup, "CaoCao", "1101");
    wire().reply(10136).u8(1).push();
    step(2);
    EXPECT_EQ(find<QZ_LayerIdentify>(), nullptr);
    EXPECT_EQ(find<QZ_LayerIdentifySuccess>(), nullptr);
}

TEST_F(IdentifyTest, RefusalsByTheServer_KeepTheBoxes) {
    QZ_LayerIdentify* popup = openAlone();
    submit(popup, "CaoCao", "1101");
    for (uint8_t result : {2, 3, 4, 9}) wire().reply(10136).u8(result).push();
    // The replies are queued but not dispatched until step(), so this drops only the prompts of
    // the submit itself.
    clearPrompts();
    step();
    // Each reply first clears the messages. Results 2, 3 and 4 then add toasts 90000230 to
    // 90000232, while 9 has no text and leaves the last clear standing alone.
    EXPECT_EQ(prompts(), "removeALLMessage\ntoast(90000230)\nremoveALLMessage\ntoast(90000231)\n"
                         "removeALLMessage\ntoast(90000232)\nremoveALLMessage");
    EXPECT_STREQ(popup->getNameBox()->getText(), "CaoCao");
    EXPECT_EQ(find<QZ_LayerIdentify>(), popup);
}

}  // namespace
}  // namespace entertest
