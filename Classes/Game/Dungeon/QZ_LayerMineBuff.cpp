/*
 * Presents one buff offer and buys it on request. The offer is copied into the popup, and both the
 * labels and the purchase checks work from that copy. A press that passes the checks disables the
 * button and sends the request; the reply updates the copy and requests a redraw, which enables
 * the button again.
 */
#include "Game/Dungeon/QZ_LayerMineBuff.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Dungeon/MiningIds.h"
#include "Game/Dungeon/QZ_MiningDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"

using namespace MiningIds;

namespace {
void toast(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }
void setText(engine::LabelTTF* l, const std::string& text) {
    if (l) l->setString(text);
}
}  // namespace

QZ_LayerMineBuff* QZ_LayerMineBuff::create(const QZ_MineBuffInfo& info) {
    auto* popup = new QZ_LayerMineBuff();
    return engine::autoreleasedIfInit(popup, popup->init(info));
}

// The reply handler is withdrawn first, since it would otherwise still point at this object.
QZ_LayerMineBuff::~QZ_LayerMineBuff() {
    QZ_Replies::unregisterAll(this);
    for (engine::LabelTTF** l : {&m_pLabelTitleDes, &m_pLabelBuffDes, &m_pLabelReward, &m_pLabelBuffLife, &m_pLabelCost,
                                 &m_pLabelBuffEff})
        engine::safeRelease(*l);
    engine::safeRelease(m_pBtnUseBuff);
}

// The copy must be taken before onResetWnd, which fills the labels from it.
bool QZ_LayerMineBuff::init(const QZ_MineBuffInfo& info) {
    if (!QZ_LayerWindow::init()) return false;
    m_info = info;
    QZ_Replies::registerAll(this, {kBuffReply}, callfuncND_selector(QZ_LayerMineBuff::onServerMsgRecv));
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerMineBuff::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelTitleDes", engine::LabelTTF*, m_pLabelTitleDes);
    QZ_BIND_MEMBER("m_pLabelBuffDes", engine::LabelTTF*, m_pLabelBuffDes);
    QZ_BIND_MEMBER("m_pLabelReward", engine::LabelTTF*, m_pLabelReward);
    QZ_BIND_MEMBER("m_pLabelBuffLife", engine::LabelTTF*, m_pLabelBuffLife);
    QZ_BIND_MEMBER("m_pLabelCost", engine::LabelTTF*, m_pLabelCost);
    QZ_BIND_MEMBER("m_pLabelBuffEff", engine::LabelTTF*, m_pLabelBuffEff);
    QZ_BIND_MEMBER("m_pBtnUseBuff", engine::ControlButton*, m_pBtnUseBuff);
    return false;
}

engine::SEL_MenuHandler QZ_LayerMineBuff::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerMineBuff::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerMineBuff::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onUseBuffBtnClick", QZ_LayerMineBuff::onUseBuffBtnClick);
    return nullptr;
}

void QZ_LayerMineBuff::onResetWnd() {
    setText(m_pLabelBuffDes, QZ_Format::fillKey("80000003", m_info.effect, m_info.valueB, m_info.valueA));
    setText(m_pLabelReward, QZ_Format::fillKey("80000005", m_info.valueB, m_info.valueA));
    // Dividing by 3600.0 keeps the fraction: a duration of 5400 gives 1.5, where whole-number
    // division would give 1. The text under this key must therefore take a floating-point value
    // first.
    setText(m_pLabelBuffLife, QZ_Format::fillKey("80000004", m_info.duration / 3600.0, m_info.effect));
    setText(m_pLabelCost, QZ_Format::fill("%d", m_info.price));
    // Undoes the disabling done in onUseBuffBtnClick, so each redraw makes the offer available
    // again. The limit is enforced on the press, not by the button's state.
    if (m_pBtnUseBuff) m_pBtnUseBuff->setEnabled(true);
}

void QZ_LayerMineBuff::onUseBuffBtnClick(engine::Ref*, unsigned) {
    // With a limit of 3, a press at 2 bought goes on and a press at 3 stops here, before gold is
    // looked at.
    if (m_info.boughtTimes >= m_info.buyLimit) {
        toast("80000033");
        return;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The first operand is widened so the sum is made in 64 bits. An exact match is enough: 60
    // gold plus 40 bonus gold buys at a price of 100.
    if (static_cast<int64_t>(role->getGold()) + role->getGoldBoune() < m_info.price) {
        toast("80000028");
        return;
    }
    // Stays disabled until the reply, so a second press cannot send another request meanwhile.
    if (m_pBtnUseBuff) m_pBtnUseBuff->setEnabled(false);
    QZ_MiningDataManager::getInstance()->cs_mine_buff();
}

void QZ_LayerMineBuff::onCloseClick(engine::Ref*) { popLayer(true); }

// 13728: u8 result (1 = bought).
void QZ_LayerMineBuff::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer || number != kBuffReply) return;
    ReplyReader r(buffer);
    uint8_t result = 0;
    r.u8(result);
    if (result == 1) {
        toast("80000027");
        // The popup's copy is separate from the manager's data, so the purchase is counted here
        // for the next limit check; the request below refreshes the manager's side.
        ++m_info.boughtTimes;
        QZ_MiningDataManager::getInstance()->cs_mine_info();
    } else {
        // Any result other than 1 shows the same text as the gold check above.
        toast("80000028");
    }
    // Needed after a failure too, as the redraw is what enables the button again.
    dirty();
}
