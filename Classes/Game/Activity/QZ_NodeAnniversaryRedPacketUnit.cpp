/*
 * Shows one red-packet level and opens a packet of it on request. setInfo() holds on to the level,
 * and onOpenClick() needs it to know what to ask for. The reply is read as rewards and shown
 * directly or in a popup, after which the packet data is requested again. The labels are not
 * updated by the reply itself; new counts come when the page reloads its cells.
 */
#include "Game/Activity/QZ_NodeAnniversaryRedPacketUnit.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketManager.h"
#include "Game/Activity/AnniversaryPageKit.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/RedPacketInfo.h"
#include "Game/Activity/RedPacketLevel.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace AnniversaryIds;

namespace {
// Divides a packet level into the number that goes into its name.
constexpr int kLevelsAName = 10;
}  // namespace

QZ_NodeAnniversaryRedPacketUnit* QZ_NodeAnniversaryRedPacketUnit::create() {
    auto* unit = new QZ_NodeAnniversaryRedPacketUnit();
    return engine::autoreleasedIfInit(unit, unit->init());
}

QZ_NodeAnniversaryRedPacketUnit::~QZ_NodeAnniversaryRedPacketUnit() {
    // An open request may still be unanswered when the table drops this cell, so the registration
    // from onOpenClick() is removed first.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_level);
    engine::safeRelease(size);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pLabelPacketUnOpen);
    engine::safeRelease(m_pLabelOpenTime);
}

bool QZ_NodeAnniversaryRedPacketUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeAnniversaryRedPacketUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("size", engine::Node*, size);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pLabelPacketUnOpen", engine::LabelTTF*, m_pLabelPacketUnOpen);
    QZ_BIND_MEMBER("m_pLabelOpenTime", engine::LabelTTF*, m_pLabelOpenTime);
    return false;
}

engine::SEL_MenuHandler QZ_NodeAnniversaryRedPacketUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onChargeClick", QZ_NodeAnniversaryRedPacketUnit::onChargeClick);
    QZ_BIND_MENU("onOpenClick", QZ_NodeAnniversaryRedPacketUnit::onOpenClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeAnniversaryRedPacketUnit::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                         const std::string&) {
    return nullptr;
}

void QZ_NodeAnniversaryRedPacketUnit::setInfo(RedPacketLevel* level) {
    // The new level is retained before the old one is released. If the same object is passed again
    // and this row holds its last reference, the other order would destroy it. A null level clears
    // the member and leaves the labels as they were.
    if (level) level->retain();
    engine::safeRelease(m_level);
    m_level = level;
    if (!level) return;
    // Integer division: level 30 gives 3, and so would 35.
    if (m_pName) m_pName->setString(QZ_Format::fillKey("60000278", level->getPacketLevel() / kLevelsAName));
    if (m_pLabelPacketUnOpen)
        m_pLabelPacketUnOpen->setString(QZ_TextMgr::getText(level->getPacketNum() != 0 ? "60000283" : "60000284"));
    // Opened today over the allowed maximum, so 2 openings of 5 read "2/5". The maximum comes from
    // the shared packet data and is the same for each level.
    if (m_pLabelOpenTime)
        m_pLabelOpenTime->setString(QZ_Format::fill(
            "%d/%d", level->getTodayOpenTime(), QZ_DataAnniversary::getInstance()->redPacketInfo->getPacketMaxOpenTime()));
}

engine::Size QZ_NodeAnniversaryRedPacketUnit::getNodeSize() const {
    return size ? size->getContentSize() : engine::Size();
}

void QZ_NodeAnniversaryRedPacketUnit::onChargeClick(engine::Ref*) { QZ_RoleData::getInstance()->goCharge(); }

void QZ_NodeAnniversaryRedPacketUnit::onOpenClick(engine::Ref*) {
    if (!m_level) return;
    // Registered on the press and not at creation, so rows whose button was not pressed do not
    // react to the reply. It precedes the request so that the answer finds its listener.
    QZ_Replies::registerAll(this, {kPacketOpenReply}, callfuncND_selector(QZ_NodeAnniversaryRedPacketUnit::onServerMsgRecv));
    // The request carries the full packet level, not the divided number shown in the name.
    QZ_DataAnniversary::getInstance()->cs_anniversaryPacket_open(m_level->getPacketLevel());
}

// 17507: u8 result; 1: the rewards (sc_anniversaryPacket_open), then the packets asked again. The
// manager ended the wait mask and shows the failures.
void QZ_NodeAnniversaryRedPacketUnit::onServerMsgRecv(engine::Node*, void* data) {
    SerBuffer* buffer = AnniversaryPageKit::ownReply(this, data, kOpened);
    // Without a buffer neither the rewards nor the new request below follow.
    if (!buffer) return;
    ReplyReader r(buffer);
    sc_anniversaryPacket_open(r);
    // This brings the counts up to date: the answer makes the page reload its table, which builds
    // new units from the fresh data.
    QZ_DataAnniversary::getInstance()->cs_anniversaryPacket_info();
}

// The number of rewards decides the display: none shows nothing, one uses the single-reward
// display, and two or more open the list popup. In each case the caller still asks for the packets
// again.
void QZ_NodeAnniversaryRedPacketUnit::sc_anniversaryPacket_open(ReplyReader& r) {
    engine::Array* values = AnniversaryPageKit::readRewardValues(r);
    if (values->count() == 1) {
        AnniversaryPageKit::showFirstReward(this, values, true, true);
        return;
    }
    if (values->count() == 0) return;
    // If the popup cannot be created, the rewards are simply not displayed.
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(values, 0)) {
        popup->setIsHideHead(true);
        AnniversaryPageKit::pushOnScreen(this, popup, true);
    }
}
