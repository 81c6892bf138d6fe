/*
 * Fills a report row with the names of one fight and requests its replay on demand. init()
 * registers for the replay reply before reading the layout, and setInfo() then supplies the names
 * and the two ids. A click first stores names and ids in the data manager and then sends the
 * request. When the reply comes, the row closes open messages and passes the data on to the reply
 * helper.
 */
#include "Game/RedCliff/QZ_NodeViewUnit.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/RedCliff/QZ_DataRedCliff.h"
#include "Game/RedCliff/RedCliffIds.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

QZ_NodeViewUnit* QZ_NodeViewUnit::create() {
    auto* row = new QZ_NodeViewUnit();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeViewUnit::~QZ_NodeViewUnit() {
    // The registration made in init() must end with the row, or the reply would go to a destroyed
    // target. At shutdown the socket objects may be gone already, hence the two checks.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_nodeSize);
    for (engine::LabelTTF** l : {&m_pName, &m_pAttackName, &m_pDefenceName}) engine::safeRelease(*l);
}

bool QZ_NodeViewUnit::init() {
    if (!QZ_LayerWindow::init()) return false;
    SocketManager::getInstance()->registerResponseObject(RedCliff::kReplayReply,
                                                         callfuncND_selector(QZ_NodeViewUnit::onServerMsgRecv), this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeViewUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_nodeSize);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pAttackName", engine::LabelTTF*, m_pAttackName);
    QZ_BIND_MEMBER("m_pDefenceName", engine::LabelTTF*, m_pDefenceName);
    return false;
}

engine::SEL_MenuHandler QZ_NodeViewUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_NodeViewUnit::onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onShowClicked", QZ_NodeViewUnit::onShowClicked);
    return nullptr;
}

// The winner comes fourth in the arguments but goes to m_pName, the first label. The ids are
// stored even if labels are missing, so a click still names the right replay.
void QZ_NodeViewUnit::setInfo(uint32_t replayId, const std::string& attacker, const std::string& defender,
                              const std::string& winner, uint16_t islandId) {
    m_replayId = replayId;
    m_islandId = islandId;
    if (m_pName) m_pName->setString(winner);
    if (m_pAttackName) m_pAttackName->setString(attacker);
    if (m_pDefenceName) m_pDefenceName->setString(defender);
    // The three log lines give the winner's, the attacker's and the defender's name, in that
    // order.
    engine::log("胜利名字%s", winner.c_str());
    engine::log("进攻名字%s", attacker.c_str());
    engine::log("防守名字%s", defender.c_str());
}

engine::Size QZ_NodeViewUnit::getNodeSize() const { return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size(0, 0); }

void QZ_NodeViewUnit::onShowClicked(engine::Ref*, unsigned int) {
    QZ_DataRedCliff* d = QZ_DataRedCliff::getInstance();
    // The names are read back from the labels, as the row keeps no copy; a missing label gives an
    // empty name. This call precedes the request so that the manager has the details before a
    // reply can arrive.
    d->setReplayInfo(m_pAttackName ? m_pAttackName->getString() : "", m_pDefenceName ? m_pDefenceName->getString() : "",
                     m_replayId, m_islandId);
    d->cs_familyShip_viewReplay(m_replayId, m_islandId);
}

// 16440: the boxes go; the manager plays the replay.
void QZ_NodeViewUnit::onServerMsgRecv(engine::Node*, void* data) {
    uint8_t result = 0;
    // Open messages are removed before the result is read, so a message raised while reading it
    // would stay on screen.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_Replies::result(data, result);
}
