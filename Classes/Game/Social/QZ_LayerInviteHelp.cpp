/*
 * Runs the invitation screen: it shows the player's own code, sends an inviter's code, fetches the
 * invitee list and shares the code by SMS or through the chat app. Lasting state such as the
 * entered flag, the inviter's name and the invite count lives in the role data; replies update it
 * there and the labels are redrawn from it. The code label filled in init is also the source for
 * the own-code check and the share texts, so it must be set before either is used. Share texts go
 * through buildShareText, which keeps the last one for the delayed confirmation.
 */
#include "Game/Social/QZ_LayerInviteHelp.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/QZ_WeChatManager.h"
#include "Common/ReplyReader.h"
#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Login/QZ_ServerList.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Social/InviteIds.h"
#include "Game/Social/QZ_LayerInvite.h"
#include "Game/Social/SocialLists.h"
#include "Game/Social/inviteData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "SinaWeibo/WeiboManager.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"

using namespace InviteIds;

namespace {
constexpr uint16_t kRegistered[] = {kInfoReply, kInputCodeReply, kListReply};

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void toast(const char* key) { message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
const char* text(const char* key) { return QZ_TextMgr::getText(key).c_str(); }
// Layout nodes may be missing, so null is accepted and ignored.
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
}  // namespace

QZ_LayerInviteHelp* QZ_LayerInviteHelp::create() {
    auto* screen = new QZ_LayerInviteHelp();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerInviteHelp::QZ_LayerInviteHelp() {
    QZ_WeChatManager::getInstance()->setShareWindow(nullptr);
    // These registrations hold a bare pointer to the screen and are undone in the destructor.
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerInviteHelp::onServerMsgRecv), this);
}

QZ_LayerInviteHelp::~QZ_LayerInviteHelp() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // m_scroll is missing from these lists on purpose: it is a child of m_pScrollView and was not
    // retained here.
    for (engine::Node** n : {&m_pScrollView, &cellSize, &m_pNodeISGet, &m_pNodeInvite1, &m_pNodeInvite2, &m_pNodeWebChat})
        engine::safeRelease(*n);
    for (engine::LabelTTF** l : {&m_pHasInviteNum, &m_pFXCode, &m_pFXInviter, &m_pIsGet}) engine::safeRelease(*l);
}

bool QZ_LayerInviteHelp::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pScrollView) {
        PlatformHelper::convertScollerViewSuitable(m_pScrollView);
        engine::Size area = m_pScrollView->getContentSize();
        m_scroll = engine::ScrollView::create(area);
        m_scroll->setDirection(engine::ScrollViewDirection::Vertical);
        m_pScrollView->addChild(m_scroll);
        // The content goes into the scroll view, but its members and buttons bind to this screen.
        // cellSize may come from this read, so it is looked at only afterwards.
        QZ_LayoutFile::readInto(m_scroll, kContentLayout, this);
        engine::Size content = cellSize ? cellSize->getContentSize() : area;
        m_scroll->setContentSize(content);
        // Aligns the top of the content with the top of the view. With a view 400 high and content
        // 900 high the offset is -500; content only 300 high gets +100 and still hangs from the
        // top.
        m_scroll->setContentOffset(engine::Point(0, area.height - content.height));
    }
    showShareLabel();
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (m_pFXCode) m_pFXCode->setString(getSelfCode(static_cast<uint32_t>(role->getUID())));
    // Draws from the role data as it stands; the request after it brings a fresh invite count
    // through onServerMsgRecv.
    onResetWnd();
    role->cs_invite_info();
    return true;
}

bool QZ_LayerInviteHelp::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScrollView", engine::Node*, m_pScrollView);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    QZ_BIND_MEMBER("m_pNodeISGet", engine::Node*, m_pNodeISGet);
    QZ_BIND_MEMBER("m_pHasInviteNum", engine::LabelTTF*, m_pHasInviteNum);
    QZ_BIND_MEMBER("m_pNodeInvite1", engine::Node*, m_pNodeInvite1);
    QZ_BIND_MEMBER("m_pNodeInvite2", engine::Node*, m_pNodeInvite2);
    QZ_BIND_MEMBER("m_pFXCode", engine::LabelTTF*, m_pFXCode);
    QZ_BIND_MEMBER("m_pFXInviter", engine::LabelTTF*, m_pFXInviter);
    QZ_BIND_MEMBER("m_pNodeWebChat", engine::Node*, m_pNodeWebChat);
    QZ_BIND_MEMBER("m_pIsGet", engine::LabelTTF*, m_pIsGet);
    return false;
}

engine::SEL_MenuHandler QZ_LayerInviteHelp::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerInviteHelp::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerInviteHelp::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onWeiBoSendClick", QZ_LayerInviteHelp::onWeiBoSendClick);
    QZ_BIND_CONTROL("onInputCodeClick", QZ_LayerInviteHelp::onInputCodeClick);
    QZ_BIND_CONTROL("onInvateRecordClick", QZ_LayerInviteHelp::onInvateRecordClick);
    QZ_BIND_CONTROL("onSMSSendClick", QZ_LayerInviteHelp::onSMSSendClick);
    QZ_BIND_CONTROL("onWeiChatClicked", QZ_LayerInviteHelp::onWeiChatClicked);
    QZ_BIND_CONTROL("onWebChatFriendClick", QZ_LayerInviteHelp::onWebChatFriendClick);
    QZ_BIND_CONTROL("onWebChatGroupClick", QZ_LayerInviteHelp::onWebChatGroupClick);
    return nullptr;
}

// Writes the id in base 36 with the lowest digit first. For 1000, 1000 % 36 is 28, giving 's', and
// the remaining 27 gives 'r', so the code is "srzzzz".
std::string QZ_LayerInviteHelp::getSelfCode(uint32_t u) {
    std::string code(kCodeLength, 'z');
    for (int i = 0; i < kCodeLength; ++i) {
        uint32_t d = u % 36;
        code[static_cast<size_t>(i)] = static_cast<char>(d <= 9 ? '0' + d : 'a' + (d - 10));
        u /= 36;
        // Tested after the digit is written, so id 0 still gets one digit and becomes "0zzzzz".
        if (u == 0) break;
    }
    return code;
}

// Within the week after the last share the label reads "10000709" throughout (no calendar rule).
void QZ_LayerInviteHelp::showShareLabel() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    if (role->getLevel() < kShareLevel) {
        show(m_pNodeWebChat, false);
        return;
    }
    // The time is read as a signed 32-bit value, so anything beyond that range turns negative and
    // counts as never shared below.
    int64_t t = static_cast<int32_t>(role->getLastWeiXinShareSec());
    int64_t now = SocketClient::getInstance()->getServerTime();
    if (!m_pIsGet) return;
    // A time of zero or less means no share yet. The comparison is strict, so at exactly
    // kShareCooldownSeconds after the share the cooldown text is still set.
    if (t <= 0 || now - t > kShareCooldownSeconds) m_pIsGet->setVisible(true);
    else m_pIsGet->setString(QZ_TextMgr::getText("10000709"));
}

void QZ_LayerInviteHelp::showInviteCount() {
    if (m_pHasInviteNum)
        m_pHasInviteNum->setString(QZ_Format::fillKey("10000710", static_cast<int>(QZ_RoleData::getInstance()->getInvireNum())));
}

void QZ_LayerInviteHelp::onResetWnd() {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    bool entered = role->getisInputInviteCode();
    // The two nodes exclude each other: the first shows while no inviter's code has been accepted,
    // the second afterwards.
    show(m_pNodeInvite1, !entered);
    show(m_pNodeInvite2, entered);
    if (entered && m_pFXInviter) m_pFXInviter->setString(role->getInviterText());
    show(m_pNodeISGet, entered);
    showInviteCount();
}

// Called with the text typed into the box opened by onInputCodeClick. Null is turned into an empty
// string and so ends in the local refusal.
void QZ_LayerInviteHelp::setString(const char* code) { cs_invite_input_invite_code(code ? code : ""); }

void QZ_LayerInviteHelp::cs_invite_input_invite_code(const std::string& code) {
    if (code.empty()) {
        toast("10000693");
        return;
    }
    // Compared with the label's text, so the check depends on init having filled the label and is
    // skipped if the layout has none.
    if (m_pFXCode && code == m_pFXCode->getString()) {
        toast("10000713");
        return;
    }
    // The wait message stays up until the reply handler removes it or its time runs out.
    message()->showMessage("", kCodeWaitSeconds);
    sendStringRequest(kInputCode, code);
}

void QZ_LayerInviteHelp::cs_invite_list() { sendEmptyRequest(kList); }

// The returned reference points at m_shareText, so its content changes with the next call. The
// argument order of number, name and code has to match the placeholders in the format texts.
const std::string& QZ_LayerInviteHelp::buildShareText(int variant) {
    const std::string& format = WeiboManager::getInstance()->getRandmessage(0, variant);
    QZ_ServerList* servers = QZ_ServerList::getInstance();
    std::string code = m_pFXCode ? m_pFXCode->getString() : std::string();
    m_shareText = QZ_Format::fill(format, static_cast<int>(QZ_ServerList::getNowServerID()), servers->getNowServerName(), code);
    return m_shareText;
}

void QZ_LayerInviteHelp::onServerMsgRecv(engine::Node*, void* data) {
    // One callback serves the three registered replies; open supplies both the buffer and the
    // number that selects the branch.
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    ReplyReader r(buffer);
    switch (number) {
        // Nothing is parsed here because the role data has already read this reply; only the label
        // needs redrawing.
        case kInfoReply: showInviteCount(); break;
        case kInputCodeReply: sc_invite_input_invite_code(r); break;
        case kListReply: sc_invite_list(r); break;
        default: break;
    }
}

// 11821: u8 result (1 taken, 2 and 3 refused, 4 taken before); on 1 string inviter name.
void QZ_LayerInviteHelp::sc_invite_input_invite_code(ReplyReader& r) {
    // The wait message has to go before a toast is shown, since this call would remove the toast
    // as well.
    message()->removeALLMessage();
    uint8_t result = 0;
    if (!r.u8(result)) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    switch (result) {
        case 1: {
            toast("10000714");
            // The flag and the name are stored before dirty(), because onResetWnd reads both from
            // the role data. If the name cannot be read, the code still counts as entered and the
            // stored name stays as it was.
            role->setisInputInviteCode(true);
            std::string inviter;
            if (r.str(inviter)) role->setInviterText(inviter.c_str());
            dirty();
            break;
        }
        case 2: toast("10000715"); break;
        case 3: toast("10000716"); break;
        case 4:
            toast("10000714");
            dirty();
            break;
        default: break;
    }
}

// 11831: u16 n, n x (u32 role id, u8 sex (1 male), u8 level, u8 title, string name, u8 paid (1)).
// An entry cut in its middle is not listed.
void QZ_LayerInviteHelp::sc_invite_list(ReplyReader& r) {
    message()->removeALLMessage();
    uint16_t count = 0;
    r.u16(count);
    engine::Array* list = engine::Array::create();
    for (uint32_t i : r.entries(count, kEntryMinBytes)) {
        (void)i;
        uint32_t id = 0;
        uint8_t sex = 0, level = 0, title = 0, paid = 0;
        std::string name;
        r.u32(id);
        r.u8(sex);
        r.u8(level);
        r.u8(title);
        r.str(name);
        // The last field decides for the whole entry: when it cannot be read, the loop ends before
        // an object is made. A reply that announces 3 entries but stops right after the third name
        // lists 2.
        if (!r.u8(paid)) break;
        inviteData* d = inviteData::create();
        d->setRoleID(id);
        // Just the value 1 means male, and likewise 1 means paid below; other values give false.
        d->setisMale(sex == 1);
        d->setlevel(level);
        d->setTitle(title);
        d->setIspay(paid == 1);
        d->name = name;
        list->addObject(d);
    }
    // The stored count is that of the entries read, not the announced one, so label and popup
    // agree. It cannot exceed the 16-bit count, so the cast loses nothing.
    QZ_RoleData::getInstance()->setInvireNum(static_cast<uint16_t>(list->count()));
    showInviteCount();
    // The list is autoreleased and survives because the popup retains it. An empty list still
    // opens the popup.
    if (QZ_LayerInvite* popup = QZ_LayerInvite::create(list)) pushLayer(popup, true);
}

void QZ_LayerInviteHelp::onCloseClicked(engine::Ref*) { popLayer(false); }

void QZ_LayerInviteHelp::onSMSSendClick(engine::Ref*, unsigned int) {
    WeiboManager::getInstance()->postSMS(buildShareText(0));
}

void QZ_LayerInviteHelp::onWeiChatClicked(engine::Ref*, unsigned int) {
    QZ_WeChatManager::getInstance()->sendText(buildShareText(0), QZ_WeChatManager::kSceneChat);
}

void QZ_LayerInviteHelp::onWebChatFriendClick(engine::Ref*, unsigned int) {
    const std::string& share = buildShareText(0);
    // The own code is passed beside the text as a separate argument, and is empty when the layout
    // has no code label.
    QZ_WeChatManager::getInstance()->sendTextAndImage(share, m_pFXCode ? m_pFXCode->getString() : "",
                                                      QZ_WeChatManager::kSceneChat);
}

void QZ_LayerInviteHelp::onWebChatGroupClick(engine::Ref*, unsigned int) {
    const std::string& share = buildShareText(0);
    QZ_WeChatManager::getInstance()->sendTextAndImage(share, m_pFXCode ? m_pFXCode->getString() : "",
                                                      QZ_WeChatManager::kSceneTimeline);
}

void QZ_LayerInviteHelp::onWeiBoSendClick(engine::Ref*, unsigned int) {
    const std::string& share = buildShareText(1);
    // Nothing is sent yet. The text is shown for confirmation first, and onWeiBoConfirmed does the
    // sending.
    message()->showMessage(text("10000712"), share.c_str(), text("10000668"), text("10000003"), this,
                           menu_selector(QZ_LayerInviteHelp::onWeiBoConfirmed), nullptr);
}

void QZ_LayerInviteHelp::onWeiBoConfirmed(engine::Ref*) {
    // Sends the stored text instead of building a new one: the format is picked at random, so a
    // second build could differ from what the player just confirmed.
    QZ_WeChatManager::getInstance()->sendText(m_shareText, QZ_WeChatManager::kSceneTimeline);
}

void QZ_LayerInviteHelp::onInputCodeClick(engine::Ref*, unsigned int) {
    // Passing this screen makes it the receiver of the entered text, which arrives in setString.
    message()->showEditBox(text("10000711"), text("10000705"), text("10000014"), this);
}

void QZ_LayerInviteHelp::onInvateRecordClick(engine::Ref*, unsigned int) {
    // sc_invite_list removes this wait message before it opens the popup.
    message()->showMessage("", kListWaitSeconds);
    cs_invite_list();
}
