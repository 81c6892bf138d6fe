// The public notice store's reply and the login notice: texts, more-text marks, the
// identification popup and the one entry into the main scene.
#include "Common/SerBuffer.h"
#include "Game/Login/QZ_LayerIdentify.h"
#include "Game/Login/QZ_LoginNotice.h"
#include "Game/Login/QZ_PublicNoticeData.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/RichBox.h"
#include "LoadingFixture.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "support/ReplyCuts.h"
#include "support/WireFrame.h"

namespace entertest {
namespace {

// Gives the notice tests two ways in: read() feeds bytes to the store without the network,
// openNotice() shows the notice scene. A test that needs texts on screen calls read() first, as
// the layer is opened on what the store holds.
class NoticeTest : public EnterTest {
protected:
    QZ_PublicNoticeData* store() { return QZ_PublicNoticeData::getInstance(); }
    // Reads a 10303 body (the fields after the number) straight into the store.
    void read(const testsupport::WireFrame& frame) {
        std::vector<uint8_t> bytes = frame.bytes();
        SerBuffer b;
        for (uint8_t byte : bytes) b.WriteUINT8(byte);
        // Skips the five bytes in front of the fields, since the handler expects the buffer to
        // stand at the first field.
        b.SetReadPos(5);
        store()->sc_message_notice(&b);
    }
    QZ_LoginNotice* openNotice() {
        engine::Director::getInstance()->replaceScene(QZ_LoginNotice::scene());
        // The scene change takes effect in the steps that follow, so the layer is looked up only
        // after them.
        step(2);
        return find<QZ_LoginNotice>();
    }
};

// One row: the id count sent, then the title and content ids expected. 0 means the reply did not
// carry that id.
struct IdCase {
    uint16_t idCount;
    uint32_t title;
    uint32_t content;
};

class NoticeIds : public NoticeTest, public ::testing::WithParamInterface<IdCase> {};

// A count above 2 still reads two ids: the third value is the notice count, not an id.
TEST_P(NoticeIds, IdCountSetsTheIdsItCarries) {
    testsupport::WireFrame f(10303);
    f.u16(GetParam().idCount);
    // Writes at most two ids, 11 and 12. For count 3 the fields are 3, 11, 12 and then the notice
    // count 2; a reader taking three ids would swallow that count and lose its place.
    for (uint16_t i = 0; i < GetParam().idCount && i < 2; ++i) f.u32(11 + i);
    // Each notice is an id and two strings. The second string is the text that getNotice returns;
    // "x" and "y" are not.
    f.u16(2).u32(11).str("x").str("title text").u32(12).str("y").str("content text");
    read(f);
    EXPECT_EQ(store()->getTitleNoticeId(), GetParam().title);
    EXPECT_EQ(store()->getContentNoticeId(), GetParam().content);
    EXPECT_EQ(store()->getNoticeCount(), 2u);
    EXPECT_EQ(store()->getNotice(11), "title text");
    // The top notice is looked up by the title id, so with title id 0 it is empty although notice
    // 11 is stored.
    EXPECT_EQ(store()->getTopNotice(), GetParam().title ? "title text" : "");
    // Taken from the notices, not from the leading ids: it is 12 even in the row with id count 0.
    EXPECT_EQ(store()->getMaxNoticeId(), 12u);
}

INSTANTIATE_TEST_SUITE_P(Counts, NoticeIds,
                         ::testing::Values(IdCase{0, 0, 0}, IdCase{1, 11, 0}, IdCase{2, 11, 12}, IdCase{3, 11, 12}));

// The ids cut at every byte: an id keeps its value until all four of its bytes came.
TEST_F(NoticeTest, CutIds_KeepTheIdsTheyDidNotCarry) {
    // Describes one id for the cut check: how to write it, how to show the stored value, and what
    // to expect when it was cut (old) or complete (now).
    auto idField = [this](const char* name, uint32_t now, uint32_t (QZ_PublicNoticeData::*get)() const, uint32_t old) {
        return testsupport::CutField{name, [now](testsupport::WireFrame& f) { f.u32(now); }, nullptr,
                                     [this, get] { return testsupport::show((store()->*get)()); },
                                     testsupport::show(old), testsupport::show(now)};
    };
    // The first field carries a read that puts 5 and 6 in the store as old values. The new ids
    // have four different bytes each, so a half-read id would match neither value.
    testsupport::ReplyCutCase c{
        "10303",
        {testsupport::CutField{"id count", [](testsupport::WireFrame& f) { f.u16(2); },
                               [this] { read(testsupport::WireFrame(10303).u16(2).u32(5).u32(6).u16(0)); },
                               [] { return std::string(); }, "", ""},
         idField("title", 0x01020304u, &QZ_PublicNoticeData::getTitleNoticeId, 5),
         idField("content", 0x05060708u, &QZ_PublicNoticeData::getContentNoticeId, 6),
         testsupport::passive("notices", [](testsupport::WireFrame& f) { f.u16(0); })},
        [this](const std::vector<uint8_t>& body) { read(testsupport::WireFrame(10303).raw(body)); }};
    // An empty result means no cut gave a wrong value; otherwise the text shows up in the failure.
    EXPECT_EQ(testsupport::checkReplyCuts(c), "");
}

TEST_F(NoticeTest, RepeatedId_KeepsItsFirstText_AndTheRequestCarriesTheHighestId) {
    // Id 5 comes twice in one reply and once more in the next. The first text wins both times, and
    // the count stays 1.
    read(testsupport::WireFrame(10303).u16(0).u16(2).u32(5).str("").str("first").u32(5).str("").str("second"));
    read(testsupport::WireFrame(10303).u16(0).u16(1).u32(5).str("").str("third"));
    EXPECT_EQ(store()->getNotice(5), "first");
    EXPECT_EQ(store()->getNoticeCount(), 1u);
    store()->cs_message_notice();
    // The highest stored id goes out in the 10302 request, here 5.
    EXPECT_EQ(wire().lastSent(10302)->fields().u32(), 5u);
}

// A count larger than the bytes allow stops at the notices present; a notice cut in its text is
// not stored.
TEST_F(NoticeTest, CountBeyondTheBytes_AndACutNotice_StoreOnlyWholeNotices) {
    // Announces 60000 notices but holds one whole one. The second claims 40 bytes of text and
    // brings a single 'a', so it is dropped and getNotice(2) gives "".
    read(testsupport::WireFrame(10303).u16(0).u16(60000).u32(1).str("").str("one").u32(2).str("").u16(40).u8('a'));
    EXPECT_EQ(store()->getNoticeCount(), 1u);
    EXPECT_EQ(store()->getNotice(2), "");
    // Two ids announced, one present: the title id is taken over even though the content id never
    // came.
    read(testsupport::WireFrame(10303).u16(2).u32(9));
    EXPECT_EQ(store()->getTitleNoticeId(), 9u);
}

TEST_F(NoticeTest, ReplyOverTheWire_ReachesTheStore) {
    // Makes sure the store exists before the reply is pushed.
    store();
    wire().reply(10303).u16(1).u32(3).u16(1).u32(3).str("").str("hello").push();
    step();
    EXPECT_EQ(store()->getTopNotice(), "hello");
}

TEST_F(NoticeTest, TallTextShowsTheMarks_ShortTextHidesThem) {
    std::string tall;
    for (int i = 0; i < 20; ++i) tall += "notice line\n";
    // Title id 1 points to the short text and content id 2 to the tall one, so only the lower box
    // needs its marks.
    read(testsupport::WireFrame(10303).u16(2).u32(1).u32(2).u16(2).u32(1).str("").str("short").u32(2).str("").str(tall));
    QZ_RoleData::getInstance()->setNameIdentifyState(1);
    QZ_LoginNotice* notice = openNotice();
    ASSERT_NE(notice, nullptr);
    // All four marks must exist before the checks below dereference them.
    for (engine::Sprite* mark : {notice->getTopUp(), notice->getTopDown(), notice->getNoticeUp(), notice->getNoticeDown()})
        ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(notice->getNoticeUp()->isVisible());
    EXPECT_TRUE(notice->getNoticeDown()->isVisible());
    EXPECT_FALSE(notice->getTopUp()->isVisible());
    EXPECT_FALSE(notice->getTopDown()->isVisible());
    ASSERT_NE(notice->getContentBox(), nullptr);
    EXPECT_EQ(notice->getContentBox()->getRbContent().text, tall);
    // Confirms that twenty lines really are taller than 250; without that the visible marks would
    // prove little.
    EXPECT_GT(notice->getContentBox()->calculateRealHeight(), 250.0f);
    EXPECT_EQ(notice->getTitleBox()->getRbContent().text, "short");
    EXPECT_FLOAT_EQ(notice->getTitleBox()->getRbContent().lockWidth, 260.0f);
}

TEST_F(NoticeTest, UnidentifiedRole_GetsTheIdentificationPopupOverTheNotice) {
    QZ_RoleData::getInstance()->setNameIdentifyState(0);
    QZ_LoginNotice* notice = openNotice();
    ASSERT_NE(notice, nullptr);
    QZ_LayerIdentify* identify = find<QZ_LayerIdentify>();
    ASSERT_NE(identify, nullptr);
    // As a child of the notice, the popup is removed together with it.
    EXPECT_EQ(identify->getParent(), notice);
    EXPECT_TRUE(m_log.contains("name identify state 0"));
}

TEST_F(NoticeTest, EnterButton_EntersTheMainSceneOnce) {
    QZ_RoleData::getInstance()->setNameIdentifyState(2);
    QZ_LoginNotice* notice = openNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(find<QZ_LayerIdentify>(), nullptr);
    // Entering takes the notice off its parent, which could free it. This reference keeps it alive
    // for the second click and the checks after it.
    notice->retain();
    notice->onClickEnterGame(nullptr);
    notice->onClickEnterGame(nullptr);
    // One start line for two clicks: the second click is ignored.
    EXPECT_EQ(m_log.count("onClickEnterGame start"), 1);
    EXPECT_EQ(notice->getParent(), nullptr);
    step(2);
    EXPECT_NE(QZ_SceneMain::getRunning(), nullptr);
    // Either sign of leaving is enough: the exit line in the log, or a notice that no longer runs.
    EXPECT_TRUE(m_log.contains("onExit LoginNoticeLayer 2") || !notice->isRunning());
    // Pairs with the retain above, after the last use of the pointer.
    notice->release();
}

}  // namespace
}  // namespace entertest
