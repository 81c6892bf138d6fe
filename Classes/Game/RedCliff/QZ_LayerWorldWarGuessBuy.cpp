/*
 * Lets the player put one of three stakes on a side fixed at creation, and sends it to the server
 * if the coins suffice. The stakes come from QZ_WorldWarData and need not be there when the popup
 * opens: until then the stake labels are left alone and taps do nothing, and reply 14614 brings
 * the redraw. A tap runs through stake(), and the popup then stays open until reply 14616 reports
 * result 0. The object listens for both replies from its constructor to its destructor.
 */
#include "Game/RedCliff/QZ_LayerWorldWarGuessBuy.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_PopupFrame.h"
#include "engine/LabelTTF.h"

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_killsger07.ccbi";
// Shared by the constructor and the destructor, so a number added here is both registered and
// unregistered.
const uint16_t kReplies[] = {14614, 14616};
constexpr uint32_t kTenThousand = 10000;
// The stakes needed before any is shown or sent. m_pBuy has the same length, so the two must
// change together.
constexpr size_t kStakes = 3;

QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
std::string text(const char* key) { return QZ_TextMgr::getText(key); }
}  // namespace

QZ_LayerWorldWarGuessBuy* QZ_LayerWorldWarGuessBuy::create(bool rightSide) {
    auto* popup = new QZ_LayerWorldWarGuessBuy();
    return engine::autoreleasedIfInit(popup, popup->init(rightSide));
}

QZ_LayerWorldWarGuessBuy::QZ_LayerWorldWarGuessBuy() {
    for (uint16_t n : kReplies)
        SocketManager::getInstance()->registerResponseObject(
            n, callfuncND_selector(QZ_LayerWorldWarGuessBuy::onServerMsgRecv), this);
}

QZ_LayerWorldWarGuessBuy::~QZ_LayerWorldWarGuessBuy() {
    // At shutdown the socket objects may be gone before the popup, and unregistering is then
    // skipped. Otherwise it is needed, or a later reply would be dispatched to a deleted object.
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t n : kReplies) SocketManager::getInstance()->unregisterResponseObject(n, this);
    engine::safeRelease(m_pTitle);
    engine::safeRelease(m_pContent);
    QZ_RELEASE_MEMBER_ARRAY(m_pBuy);
}

bool QZ_LayerWorldWarGuessBuy::init(bool rightSide) {
    if (!QZ_LayerWindow::init()) return false;
    // Must be set before onResetWnd(), which picks the title and the content by side.
    m_bRightSide = rightSide;
    QZ_PopupFrame::addModalBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerWorldWarGuessBuy::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    QZ_BIND_MEMBER("m_pContent", engine::LabelTTF*, m_pContent);
    QZ_BIND_MEMBER("m_pBuyOne", engine::LabelTTF*, m_pBuy[0]);
    QZ_BIND_MEMBER("m_pBuyTwo", engine::LabelTTF*, m_pBuy[1]);
    QZ_BIND_MEMBER("m_pBuyThree", engine::LabelTTF*, m_pBuy[2]);
    return false;
}

engine::SEL_MenuHandler QZ_LayerWorldWarGuessBuy::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onLeftClick", QZ_LayerWorldWarGuessBuy::onLeftClick);
    QZ_BIND_MENU("onMediumClick", QZ_LayerWorldWarGuessBuy::onMediumClick);
    QZ_BIND_MENU("onRightClick", QZ_LayerWorldWarGuessBuy::onRightClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerWorldWarGuessBuy::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerWorldWarGuessBuy::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

std::string QZ_LayerWorldWarGuessBuy::stakeText(uint32_t stake) {
    if (stake <= kTenThousand) return QZ_Format::fill(text("30000308"), stake);
    // Whole division drops the remainder: 50000 is shown as 5 and 25000 as 2, while 10000 itself
    // takes the branch above.
    return QZ_Format::fill(text("30000307"), stake / kTenThousand);
}

void QZ_LayerWorldWarGuessBuy::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_pTitle) m_pTitle->setString(text(m_bRightSide ? "30000303" : "30000305"));
    if (m_pContent) m_pContent->setString(text(m_bRightSide ? "30000304" : "30000306"));
    const std::vector<uint32_t>& stakes = war()->getGuessStakes();
    // With fewer than three stakes no label is filled, so a partial list never shows; entries past
    // the third are left out.
    if (stakes.size() < kStakes) return;
    for (size_t i = 0; i < kStakes; ++i)
        if (m_pBuy[i]) m_pBuy[i]->setString(stakeText(stakes[i]));
}

void QZ_LayerWorldWarGuessBuy::stake(size_t index) {
    const std::vector<uint32_t>& stakes = war()->getGuessStakes();
    // Guards stakes[index] below: the click handlers pass 0 to 2, which are valid once three
    // entries exist.
    if (stakes.size() < kStakes) return;
    // Comparing in signed 64 bits keeps a stake such as 3000000000 from turning negative. Coins
    // equal to the stake are enough.
    if (static_cast<int64_t>(QZ_RoleData::getInstance()->getCoin()) < static_cast<int64_t>(stakes[index])) {
        QZ_Message::sharedQZ_Message()->showMessage(text("30000309").c_str());
        return;
    }
    // The side is sent as 1 for right and 0 for left. Closing is left to the reply, as the server
    // may still refuse.
    war()->cs_alien_guess(stakes[index], m_bRightSide ? 1 : 0);
}

// Left, medium and right are the places of the three buttons and select stakes 0, 1 and 2; the
// side of the guess is m_bRightSide alone.
void QZ_LayerWorldWarGuessBuy::onLeftClick(engine::Ref*) { stake(0); }
void QZ_LayerWorldWarGuessBuy::onMediumClick(engine::Ref*) { stake(1); }
void QZ_LayerWorldWarGuessBuy::onRightClick(engine::Ref*) { stake(2); }
void QZ_LayerWorldWarGuessBuy::onCloseClick(engine::Ref*) { popLayer(false); }

// 14614 redraws; 14616 with result 0 closes the popup (after the dispatch).
void QZ_LayerWorldWarGuessBuy::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    if (number == 14614) {
        dirty();
        return;
    }
    ReplyReader r(buffer);
    // Starts at a value other than success, and the read must succeed too, so an empty reply
    // leaves the popup open. So does any other result, and the player can choose again.
    uint8_t result = 0xFF;
    if (r.u8(result) && result == 0) popLayer(false);
}
