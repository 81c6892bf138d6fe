// The login background's update check and the resource update screen against a real HTTP server.
#include "Common/MD5.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_SDKManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/VersionManager.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_LayerVersionCheck.h"
#include "Game/Login/QZ_SceneLoginBackground.h"
#include "LoginNetFixture.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/SettingsStore.h"

using testsupport::HttpAnswer;

namespace loginnet {
namespace {

// Gives the first direct child of type T, or null when there is none or the parent itself is null.
// It does not search deeper, so a layer nested in another one is not found.
template <class T>
T* childOf(engine::Node* parent) {
    if (!parent) return nullptr;
    for (engine::Ref* r : *parent->getChildren())
        if (auto* t = dynamic_cast<T*>(r)) return t;
    return nullptr;
}

// Opens the login background as the running scene and tells the outcome by what follows: a confirm
// dialog, or the version layer as the next step.
class UpdateCheckTest : public LoginNetTest {
protected:
    QZ_SceneLoginBackground* open() {
        engine::Scene* s = QZ_SceneLoginBackground::scene();
        engine::Director::getInstance()->replaceScene(s);
        // The scene change and the background's first step need frames before the child is looked
        // up. The scene keeps ownership of the returned layer.
        step(2);
        return childOf<QZ_SceneLoginBackground>(s);
    }
    bool hasVersionLayer(QZ_SceneLoginBackground* bg) { return childOf<QZ_LayerVersionCheck>(bg) != nullptr; }
    // Counts each showing of a dialog, repeated ones included; "confirm(" is the 8 characters
    // compared.
    int confirms() const {
        int n = 0;
        for (const std::string& c : QZ_Message::sharedQZ_Message()->calls()) n += c.compare(0, 8, "confirm(") == 0;
        return n;
    }
};

TEST_F(UpdateCheckTest, TheForcedDialogComesBackAfterGoUpdateWithTheLinkAsReceived) {
    m_http.script("/check/update_info", HttpAnswer::json(R"({"type":"1","version":"9.9","url":"http://x/get?a=1&b=%2F"})"));
    QZ_SceneLoginBackground* bg = open();
    ASSERT_NE(bg, nullptr);
    // The forced dialog has one button, while the optional one carries 10000003 as a second.
    ASSERT_TRUE(settleUntil([&] { return prompted("confirm(10000001|10000004|10000001)"); })) << prompts();
    EXPECT_EQ(m_http.requests()[0].query, "name=&projectID=");
    // The flag is already set while the dialog is still open, before any button is pressed.
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("ischeckedupdate"));
    pressFirst();
    EXPECT_EQ(m_h.shell().count("update"), 1u);
    // The link must reach the shell unchanged: the %2F not decoded and the & not escaped.
    EXPECT_NE(m_h.shell().transcript().find("JavaToCppHelper.update(\"http://x/get?a=1&b=%2F\")"), std::string::npos)
        << m_h.shell().transcript();
    // The second dialog is there straight after the press, with no frame in between, so the player
    // cannot get past a forced update by going to the link and coming back.
    EXPECT_EQ(confirms(), 2);
    step(3);
    EXPECT_FALSE(hasVersionLayer(bg));
    EXPECT_EQ(bg->getUpdateType(), 1);
}

// The first button opens the link and brings the dialog back, just as with a forced update. The
// second button must still work on that second dialog, which is why it is pressed only then.
TEST_F(UpdateCheckTest, TheOptionalDialogsSecondButtonGoesOnAlsoOnItsSecondShowing) {
    m_http.script("/check/update_info", HttpAnswer::json(R"({"type":"2","version":"106","url":"u"})"));
    QZ_SceneLoginBackground* bg = open();
    ASSERT_TRUE(settleUntil([&] { return prompted("confirm(10000001|10000004|10000001|10000003)"); })) << prompts();
    pressFirst();
    EXPECT_EQ(confirms(), 2);
    pressSecond();
    step();
    EXPECT_TRUE(hasVersionLayer(bg));
}

// One answer of the update server that must not hold the player up. The body is used only with
// status 200.
struct CheckReply {
    int status;
    const char* body;
    // Empty means that no toast is looked for, not that none may appear.
    const char* toast;
};

class UpdateCheckReplyTest : public UpdateCheckTest, public ::testing::WithParamInterface<CheckReply> {};

// The version layer must come up in each case without a dialog; only the wait for it shows that
// the reply was dealt with, so the count of dialogs is taken after it.
TEST_P(UpdateCheckReplyTest, WithoutADueUpdateTheRoadGoesOn) {
    m_http.script("/check/update_info", GetParam().status == 200 ? HttpAnswer::json(GetParam().body)
                                                                  : HttpAnswer::withStatus(GetParam().status));
    QZ_SceneLoginBackground* bg = open();
    ASSERT_TRUE(settleUntil([&] { return hasVersionLayer(bg); }));
    EXPECT_EQ(confirms(), 0);
    if (*GetParam().toast) {
        EXPECT_TRUE(prompted(std::string("toast(") + GetParam().toast + ")"));
    }
}

// The bodies that are not one clean object each contain a forced update to 9.9, so a lenient
// reader would show the dialog and fail the test. In the last one the type is given twice, 3 and
// then 1, which catches a reader that lets the later value win.
INSTANTIATE_TEST_SUITE_P(Replies, UpdateCheckReplyTest,
                         ::testing::Values(CheckReply{503, "", "10000002"},
                                           CheckReply{200, R"({"type":"1","version":"1.0.5"})", ""},  // not newer
                                           CheckReply{200, R"({"type":1,"version":"9.9"})", ""},      // a number
                                           CheckReply{200, R"({"type":"3","version":"9.9"})", ""},
                                           CheckReply{200, "<html/>", ""},
                                           // a forced update, but not one JSON object
                                           CheckReply{200, R"({"type":"1","version":"9.9"} <html/>)", ""},
                                           CheckReply{200, R"({/* c */"type":"1","version":"9.9"})", ""},
                                           CheckReply{200, R"({"type":"1","version":"9.9"}{"type":"1"})", ""},
                                           CheckReply{200, R"({"type":"3","type":"1","version":"9.9"})", ""}));

// A platform whose auto update, skip access and logged-out state a test sets.
class BranchPlatform : public QZ_SDKManager {
public:
    bool autoUpdate = false, skipAccess = false;
    bool hasAutoUpdate() override { return autoUpdate; }
    bool hasSkipAccess() override { return skipAccess; }
    // Writes the flag inherited from the base class, so no real logout is needed.
    void setLoggedOut(bool out) { m_loggedOut = out ? 1 : 0; }
};

// The first three flags set up the platform, the last two say what must follow.
struct BranchCase {
    const char* name;
    bool autoUpdate, skipAccess, loggedOut;
    bool asks;          // the update check goes out
    bool firstLogin;    // the second first-login variant comes up in place of the update screen
};

class LoginBackgroundBranchTest : public UpdateCheckTest, public ::testing::WithParamInterface<BranchCase> {};

// Auto update goes to the next step at once; skip access after a logout goes to the first-login
// screen's second variant without asking; otherwise the check goes out.
TEST_P(LoginBackgroundBranchTest, TheNextStepComesWithOrWithoutTheCheck) {
    const BranchCase& c = GetParam();
    auto* platform = new BranchPlatform();
    platform->autoUpdate = c.autoUpdate;
    platform->skipAccess = c.skipAccess;
    platform->setLoggedOut(c.loggedOut);
    // Has to happen before open(), because the background asks the platform which way to go as it
    // starts.
    QZ_SDKFactory::getInstance()->setSDKPlatform(platform);
    // The factory holds its own reference from here on; this gives up the one that came with new.
    platform->release();
    m_http.script("/check/update_info", HttpAnswer::json(R"({"type":"0"})"));
    QZ_SceneLoginBackground* bg = open();
    ASSERT_NE(bg, nullptr);
    // Without a check there is no reply to wait for, so the next layer must already be there after
    // the two frames of open().
    if (!c.asks) {
        EXPECT_EQ(childOf<QZ_LayerFirstLogin>(bg) != nullptr, c.firstLogin);
        EXPECT_EQ(hasVersionLayer(bg), !c.firstLogin);
    }
    ASSERT_TRUE(settleUntil([&] { return hasVersionLayer(bg) || childOf<QZ_LayerFirstLogin>(bg); }));
    EXPECT_EQ(httpCount("/check/update_info"), c.asks ? 1u : 0u);
    EXPECT_EQ(childOf<QZ_LayerFirstLogin>(bg) != nullptr, c.firstLogin);
    // The waiting display belongs to the check, so it must be missing whenever no request goes
    // out.
    EXPECT_EQ(prompted("wait(15)"), c.asks);
    // Takes the test's platform out of the factory again before the fixture is torn down.
    QZ_SDKFactory::getInstance()->setSDKPlatform(nullptr);
}

// The first-login variant needs both skip access and a logout, and then comes up even with auto
// update on. With only one of the two and no auto update, the check goes out as usual. The case
// names become test names, so gtest needs them unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Platforms, LoginBackgroundBranchTest,
    ::testing::Values(BranchCase{"AutoUpdate", true, false, false, false, false},
                      BranchCase{"AutoUpdateAfterLogout", true, true, true, false, true},
                      BranchCase{"SkipAccessAfterLogout", false, true, true, false, true},
                      BranchCase{"SkipAccessNotLoggedOut", false, true, false, true, false},
                      BranchCase{"LoggedOutWithoutSkipAccess", false, false, true, true, false}),
    [](const ::testing::TestParamInfo<BranchCase>& info) { return std::string(info.param.name); });

// The second background is a new object, so what stops another request must live outside it. It
// still has to move on to the version layer by itself.
TEST_F(UpdateCheckTest, TheCheckRunsOncePerRun) {
    m_http.script("/check/update_info", HttpAnswer::json(R"({"type":"0"})"));
    QZ_SceneLoginBackground* first = open();
    ASSERT_TRUE(settleUntil([&] { return hasVersionLayer(first); }));
    QZ_SceneLoginBackground* second = open();
    step(2);
    EXPECT_TRUE(hasVersionLayer(second));
    int checks = 0;
    for (const auto& r : m_http.requests()) checks += r.path == "/check/update_info";
    EXPECT_EQ(checks, 1);
}

// --------------------------------------------------------------- the resource update screen

std::string md5(const std::string& s) {
    // An MD5 is 32 hex digits, and the last place is for the closing NUL.
    char out[33];
    GetMD5Code(s.data(), s.size(), out);
    return out;
}

// Builds a version list whose sizes and checksums are worked out from the contents, so they always
// agree with them: "a.txt" with "hello" gets Size 5 and the MD5 of "hello". No files gives a list
// with the signature alone. Names and versions go in unescaped, so they must not contain quotes or
// other XML marks.
std::string listXml(const std::string& version, const std::vector<std::pair<std::string, std::string>>& files) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VerList>\n<Signature Version=\"" + version + "\"/>\n";
    for (const auto& f : files)
        xml += "<File Name=\"" + f.first + "\" Size=\"" + std::to_string(f.second.size()) +
               "\" Version=\"1\" CheckSum=\"" + md5(f.second) + "\"/>\n";
    return xml + "</VerList>\n";
}

// One pending update: the local list is at version 1 with no files, the server's lists are at
// version 2, and a.txt with its 5 bytes is what has to be fetched.
class VersionScreenTest : public LoginNetTest {
protected:
    void SetUp() override {
        LoginNetTest::SetUp();
        m_h.dir().write("res/Res.xml", listXml("1", {}));
        m_h.dir().write("server/MiniVer.xml", listXml("2", {}));
        m_h.dir().write("server/NewVer.xml", listXml("2", {{"a.txt", "hello"}}));
        m_h.dir().write("server/a.txt", "hello");
        m_http.serveFolder(m_h.dir().path() + "server/");
        // The update address ends in /update/, so the lists and the file are scripted under that
        // path. A test can then delay, break or silence one of them on its own.
        m_http.script("/update/MiniVer.xml", HttpAnswer::ok(m_h.dir().read("server/MiniVer.xml")));
        m_http.script("/update/NewVer.xml", HttpAnswer::ok(m_h.dir().read("server/NewVer.xml")));
        m_http.script("/update/a.txt", HttpAnswer::ok("hello"));
    }
    // Set it before open(): it decides whether the download starts at once or the question is
    // asked first.
    void wifi(bool on) { m_h.shell().answer("JavaToCppHelper", "isconnectWIFI", platform::ShellValue::boolean(on)); }
    QZ_LayerVersionCheck* open() {
        QZ_LayerVersionCheck* screen = QZ_LayerVersionCheck::create();
        scene->addChild(screen);
        return screen;
    }
    bool firstLoginShown() { return childOf<QZ_LayerFirstLogin>(scene) != nullptr; }
    // Counts the download question by its exact text. The 5 bytes to fetch come out as 0.0 in the
    // text's one decimal, so a much larger test file would change the line to look for.
    int asks() const {
        int n = 0;
        for (const std::string& c : QZ_Message::sharedQZ_Message()->calls()) n += c == "confirm(|ask0.0|10000748|10000749)";
        return n;
    }
};

TEST_F(VersionScreenTest, OnWifiTheDownloadStartsAtOnceAndTheFirstLoginScreenTakesItsPlace) {
    wifi(true);
    QZ_LayerVersionCheck* screen = open();
    // Read before any frame has run, so these are the values the screen is created with. The
    // button stays off until there is something to retry.
    EXPECT_EQ(screen->getDescriptionLabel()->getString(), "10000746");
    EXPECT_EQ(screen->getPercentLabel()->getString(), "0%");
    EXPECT_FALSE(screen->getInitButton()->isEnabled());
    ASSERT_TRUE(settleUntil([&] { return firstLoginShown(); }));
    EXPECT_EQ(asks(), 0);
    EXPECT_TRUE(logs.contains("go "));
    // The file must have been stored in the writable folder with its contents, not just been asked
    // for.
    EXPECT_EQ(m_h.dir().read("writable/a.txt"), "hello");
}

// The percent label: "0%" at each reset, then "%.1f%%" of the files checked while comparing and of
// the bytes while downloading; a total of 0 reads "0.0%".
TEST_F(VersionScreenTest, PercentLabelFromResetThroughCheckingToDownloading) {
    EXPECT_EQ(QZ_LayerVersionCheck::percentText(1, 4), "25.0%");
    // 2 of 3 is 66.67 percent and is rounded to one decimal.
    EXPECT_EQ(QZ_LayerVersionCheck::percentText(2, 3), "66.7%");
    EXPECT_EQ(QZ_LayerVersionCheck::percentText(5, 5), "100.0%");
    EXPECT_EQ(QZ_LayerVersionCheck::percentText(0, 0), "0.0%");
    // A total of 0 must not be divided by, even when the done part is above 0.
    EXPECT_EQ(QZ_LayerVersionCheck::percentText(3, 0), "0.0%");
    wifi(true);
    // The delay holds back the real check, so it does not change the status while the lines below
    // set it by hand.
    m_http.script("/update/MiniVer.xml", HttpAnswer::ok(m_h.dir().read("server/MiniVer.xml")).after(300));
    m_http.script("/update/a.txt", HttpAnswer::silent());  // the download stays under way
    QZ_LayerVersionCheck* screen = open();
    engine::RetainScope keep(screen);
    EXPECT_EQ(screen->getPercentLabel()->getString(), "0%");
    // While comparing (the updater passes through it within one call, so it is set here).
    VersionManager* updater = screen->getUpdater();
    // Status and both counts are set before the frame, as the label takes its new text during
    // step(): 1 of 4 files reads 25.0%.
    updater->setStatus(VersionManager::kComparing);
    updater->setTotalCount(4);
    updater->setCheckedCount(1);
    step();
    EXPECT_EQ(screen->getPercentLabel()->getString(), "25.0%");
    EXPECT_EQ(screen->getDescriptionLabel()->getString(), "10000746");
    updater->setTotalCount(0);
    step();
    EXPECT_EQ(screen->getPercentLabel()->getString(), "0.0%");
    // Puts the updater back to where it was, so that the delayed reply finds it idle and the real
    // check can run on to the download.
    updater->setStatus(VersionManager::kIdle);
    updater->setCheckedCount(0);
    ASSERT_TRUE(settleUntil([&] { return screen->isDownloading(); }));
    step();
    EXPECT_EQ(screen->getPercentLabel()->getString(), "0.0%");  // 0 of 5 bytes
    // 2 of the 5 bytes of a.txt make 40.0%. The silent server sends none, so the number set here
    // is not overwritten.
    updater->setCompleteSize(2);
    step();
    EXPECT_EQ(screen->getPercentLabel()->getString(), "40.0%");
    EXPECT_FALSE(firstLoginShown());
}

// Covers a refusal followed by a retry and an acceptance, all on one screen.
TEST_F(VersionScreenTest, TheQuestionIsAskedOncePerCheckAndARetryMakesANewUpdater) {
    wifi(false);
    QZ_LayerVersionCheck* screen = open();
    ASSERT_TRUE(settleUntil([&] { return asks() == 1; })) << prompts();
    // Refusing changes the text and turns the button on, which is the only way forward from here.
    pressSecond();
    EXPECT_EQ(screen->getDescriptionLabel()->getString(), "10000752");
    EXPECT_TRUE(screen->getInitButton()->isEnabled());
    // More frames in the same state must not bring the question up again.
    step(5);
    EXPECT_EQ(asks(), 1);
    VersionManager* before = screen->getUpdater();
    before->retain();  // kept, so the new one cannot take its address
    screen->onInitClicked(nullptr);
    step();
    EXPECT_NE(screen->getUpdater(), before);
    before->release();
    EXPECT_TRUE(logs.contains("touchChlick"));
    // The count goes on from the first question, so 2 means that the new updater asked exactly
    // once.
    ASSERT_TRUE(settleUntil([&] { return asks() == 2; })) << prompts();
    pressFirst();
    ASSERT_TRUE(settleUntil([&] { return firstLoginShown(); }));
}

TEST_F(VersionScreenTest, AFailedDownloadOffersTheRetry) {
    wifi(true);
    // Replaces the good answer from SetUp(). The lists still load, so the failure falls in the
    // download itself.
    m_http.script("/update/a.txt", HttpAnswer::withStatus(404));
    QZ_LayerVersionCheck* screen = open();
    ASSERT_TRUE(settleUntil([&] { return screen->getDescriptionLabel()->getString() == "10000751"; }));
    EXPECT_TRUE(screen->getInitButton()->isEnabled());
    EXPECT_FALSE(screen->isDownloading());
    // A failed update must keep the player on this screen instead of letting the login go ahead
    // with old files.
    EXPECT_FALSE(firstLoginShown());
}

TEST_F(VersionScreenTest, ATextThatDoesNotFitItsArgumentsIsShownRaw) {
    wifi(false);
    // The new line takes the place of the one loaded in SetUp(). 15 is its length in bytes, line
    // break included, and has to follow any change of the text.
    QZ_TextMgr::getInstance()->loadTextFromBytes("10000747=ask%s\n", 15);
    open();
    // The argument is a number and %s wants a string, so the text is shown unformatted and a log
    // line tells of it.
    ASSERT_TRUE(settleUntil([&] { return prompted("confirm(|ask%s|10000748|10000749)"); })) << prompts();
    EXPECT_TRUE(logs.contains("format does not match its arguments"));
}

}  // namespace
}  // namespace loginnet
