/*
 * Builds the world a login test runs in and takes it down again. SetUp prepares resources,
 * settings, shell answers and role level, then installs the wire harness and the request capture
 * before it opens the scene. Requests to the account server end up in AccountWire, where they wait
 * until a test answers them with a body, often one built by Reply. seal and unseal let tests
 * predict the protected password in the account file. Much of the state lives in singletons, so
 * TearDown removes the screens first and then destroys those singletons one by one.
 */
#include "LoginFixture.h"
#include "support/Prompts.h"
#include "LoginTexts.h"

#include <gtest/gtest.h>

#include "Common/MD5.h"
#include "Common/QZ_Audio.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_DirtyWordsCheck.h"
#include "Common/QZ_SDKFactory.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Login/LoginIds.h"
#include "Game/Login/QZ_AccountRequest.h"
#include "Game/Login/QZ_LayerFirstLogin.h"
#include "Game/Login/QZ_SceneLoading.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/QZ_NotificationManager.h"
#include "Game/UI/GameWndManager.h"
#include "Game/UI/QZ_GameLoaders.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/Director.h"
#include "engine/HttpRequest.h"
#include "engine/HttpResponse.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "support/ShippedResources.h"

namespace logintest {

std::string md5(const std::string& text) {
    // Room for 32 hex digits and the terminator that the conversion to std::string relies on.
    char out[33];
    GetMD5Code(text.data(), text.size(), out);
    return out;
}

// --------------------------------------------------------------- AccountWire

AccountWire::AccountWire() {
    // The handler captures this, so it must not outlive the object; the destructor takes it out.
    QZ_AccountRequest::setTransport([this](engine::HttpRequest* r) {
        // The sender may drop its own reference after sending. This one keeps the pointer valid
        // until the destructor.
        r->retain();
        m_requests.push_back(r);
    });
}

AccountWire::~AccountWire() {
    // The handler goes first, so no request can be added while the list is being released.
    QZ_AccountRequest::setTransport(nullptr);
    for (engine::HttpRequest* r : m_requests) r->release();
}

size_t AccountWire::count(const std::string& part) const {
    size_t n = 0;
    // Adds 1 for a match and 0 otherwise.
    for (engine::HttpRequest* r : m_requests) n += r->getUrl().find(part) != std::string::npos;
    return n;
}

engine::HttpRequest* AccountWire::last(const std::string& part) const {
    // Searches from the newest back, so a repeated request hides the earlier ones.
    for (auto it = m_requests.rbegin(); it != m_requests.rend(); ++it)
        if ((*it)->getUrl().find(part) != std::string::npos) return *it;
    return nullptr;
}

std::string AccountWire::lastUrl() const { return m_requests.empty() ? std::string() : m_requests.back()->getUrl(); }

void AccountWire::answer(engine::HttpRequest* request, long status, const std::string& body) {
    // Makes the result of last() usable directly, even when it found nothing.
    if (!request) return;
    auto* response = new engine::HttpResponse(request);
    response->setResponseCode(status);
    // Status 200 to 299 succeeds. With 404, or 0 for no answer, the response is marked failed and
    // carries a text such as "HTTP status 404".
    response->setSucceed(status >= 200 && status < 300);
    if (!response->isSucceed()) response->setErrorBuffer("HTTP status " + std::to_string(status));
    response->responseData() = body;
    // A request may carry a target with selector, a callback, or both; whatever is set gets
    // called, before this function returns. The client argument is null.
    if (request->getTarget() && request->getSelector()) (request->getTarget()->*(request->getSelector()))(nullptr, response);
    if (request->getCallback()) request->getCallback()(nullptr, response);
    // Drops the reference from new. A handler that wants the response later must retain it.
    response->release();
}

bool AccountWire::answer(const std::string& part, long status, const std::string& body) {
    engine::HttpRequest* r = last(part);
    if (!r) return false;
    answer(r, status, body);
    return true;
}

// --------------------------------------------------------------- Reply

Reply& Reply::with(const std::string& key, const std::string& rawValue) {
    // The text starts as "{", so a size of 1 means no key yet. result(0).ticket("t") gives
    // {"result":0,"login_ticket":"t" and body() adds the closing brace.
    if (json.size() > 1) json += ",";
    json += "\"" + key + "\":" + rawValue;
    return *this;
}

Reply& Reply::servers(const std::string& list) {
    std::string escaped;
    // JSON strings cannot hold a raw line break, so each one becomes backslash and n. Nothing else
    // is escaped: a list with quotes or backslashes would break the body.
    for (char c : list) escaped += c == '\n' ? std::string("\\n") : std::string(1, c);
    return text("server_list", escaped);
}

// The id goes out as a JSON number, the time as a quoted string.
Reply& Reply::account(int accid, const std::string& validTime) {
    return with("accid", std::to_string(accid)).text("valid_time", validTime);
}

// --------------------------------------------------------------- LoginTest

std::string seal(const std::string& plain) {
    static const char kHex[] = "0123456789abcdef";
    std::string out = "sealed:";
    // Unsigned, so bytes from 0x80 up stay positive and x >> 4 stays within the table. For example
    // 's' is 0x73, XOR 0x5A gives 0x29, written "29".
    for (unsigned char c : plain) {
        unsigned char x = c ^ 0x5A;
        out += kHex[x >> 4];
        out += kHex[x & 15];
    }
    return out;
}

std::string unseal(const std::string& sealed) {
    // The prefix has 7 characters and each byte adds two, so a whole sealed text has an odd
    // length. An even length means half a byte is missing.
    if (sealed.compare(0, 7, "sealed:") != 0 || sealed.size() % 2 == 0) return std::string();
    std::string out;
    for (size_t i = 7; i + 1 < sealed.size(); i += 2)
        out += static_cast<char>(std::stoi(sealed.substr(i, 2), nullptr, 16) ^ 0x5A);
    return out;
}

void LoginTest::SetUp() {
    EngineFixture::SetUp();
    logintest::loadIdentityTexts();
    QZ_GameLoaders::registerAll();
    // A failed copy leaves SetUp here with the scene and both wires still null. TearDown runs all
    // the same and copes with that.
    ASSERT_TRUE(testsupport::copyShippedFolder("ccbfiles", m_h.dir().path() + "res"));
    ASSERT_TRUE(testsupport::copyShippedFolder("xml/tutorial", m_h.dir().path() + "res"));
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setStringForKey(LoginIds::kPasswordSalt, kPasswordSalt);
    settings->setStringForKey(LoginIds::kLoginKeySalt, kLoginKeySalt);
    // Both addresses share kBase and differ in "account/" and "check/", so a test can pick a
    // request by that part of its address.
    settings->setStringForKey(LoginIds::kAccountServerURL, std::string(kBase) + "account/");
    settings->setStringForKey(LoginIds::kUpdateCheckURL, std::string(kBase) + "check/");
    // A reversible stand-in of the shell's credential protection (hex of the bytes XOR 0x5A).
    m_h.shell().answerWith("JavaToCppHelper", "protectString",
                           [](const platform::ShellCall& c) { return platform::ShellValue::string(seal(c.text(0))); });
    m_h.shell().answerWith("JavaToCppHelper", "unprotectString",
                           [](const platform::ShellCall& c) { return platform::ShellValue::string(unseal(c.text(0))); });
    QZ_RoleData::getInstance()->setLevel(11);  // no tutorial
    m_wire = std::make_unique<testsupport::WireHarness>();
    m_accounts = std::make_unique<AccountWire>();
    m_scene = runNewScene();
    // Prompts raised during set-up are dropped, so prompts() starts empty in each test.
    QZ_Message::sharedQZ_Message()->clearCalls();
}

void LoginTest::TearDown() {
    // Screens go while the singletons they may use still exist; the step after it also runs before
    // any of those is destroyed.
    if (engine::Scene* s = engine::Director::getInstance()->getRunningScene()) s->removeAllChildren();
    step();
    QZ_SceneLoading::clearData();  // the managers a reached loading made
    QZ_NotificationManager::destroyInstance();
    GameWndManager::destroyInstance();
    // Uninstalls the transport and releases the captured requests.
    m_accounts.reset();
    m_wire.reset();
    QZ_Message::purge();
    QZ_SDKFactory::destroyInstance();
    QZ_ServerList::destroyInstance();
    // The current server id is set through a static call, apart from the instance destroyed above,
    // so it gets its own reset.
    QZ_ServerList::setNowServerID(0);
    QZ_RoleData::destroyInstance();
    QZ_TutorialManager::destroyInstance();
    QZ_DirtyWordsCheck::destroyInstance();
    WeiboManager::destroy();
    QZ_Audio::destroy();
    QZ_DescriptionCommonTable::destroyInstance();
    SocketClient::destroyInstance();
    EngineFixture::TearDown();
}

void LoginTest::setPlatformType(int type) {
    QZ_SDKFactory::getInstance()->getSDKPlatform()->setPlatformType(static_cast<TYPE_PLATFRORM>(type));
}

QZ_LayerFirstLogin* LoginTest::openFirstLogin(bool second) {
    // Either create may return null. The null is passed on for the test to check, and only a real
    // screen is added to the scene, which then keeps it alive.
    QZ_LayerFirstLogin* screen = second ? QZ_LayerFirstLogin::create2() : QZ_LayerFirstLogin::create();
    if (screen) m_scene->addChild(screen);
    return screen;
}

std::string LoginTest::prompts() const { return testsupport::promptTranscript(); }

void LoginTest::clearPrompts() { testsupport::clearPromptCalls(); }

bool LoginTest::prompted(const std::string& line) const { return testsupport::promptedLine(line); }

// Asks the director instead of using m_scene, so it still finds the box after a scene change.
QZ_MessageBox2* LoginTest::box() const {
    return testsupport::confirmBoxOn(engine::Director::getInstance()->getRunningScene());
}

void LoginTest::pressFirst() { testsupport::pressBoxFirst(box()); }

void LoginTest::writePlainAccountFile(const std::string& account, const std::string& password, bool guest) {
    // The values go in unescaped, so account and password must not contain quotes, & or <.
    m_h.dir().write("writable/info.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Signature>\n  <AccountInfo Account=\"" +
                                             account + "\" Password=\"" + password + "\" IsGuest=\"" +
                                             (guest ? "1" : "0") + "\" ServerID=\"-1\"/>\n</Signature>\n");
}

std::string LoginTest::accountFile() const {
    // A missing file and an empty one both give "".
    return m_h.dir().exists("writable/info.xml") ? m_h.dir().read("writable/info.xml") : std::string();
}

}  // namespace logintest
