// The slot node's taps, the open-for-reputation request and its replies.
#include "Game/General/QZ_NodeGerAid.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/SocketResponse.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/Arena/QZ_LayerArenaMain.h"
#include "Game/General/GerAidKinds.h"
#include "Game/General/QZ_LayerEqCompare.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_LayerGerEquipment.h"
#include "Game/General/QZ_LayerGerTeam.h"
#include "Game/General/QZ_LayerGerUniqueSkill.h"
#include "Game/General/QZ_NodeGerList.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"

using ger_aid::kKinds;
using ger_aid::Tap;
using namespace general_view;

namespace {

// moveToIndex with the tag of the node's parent on the first host of that kind above the node.
template <class Host>
void moveHost(QZ_NodeGerAid* node) {
    // The slot number comes from the parent's tag, not from m_index, so the row holding the node
    // must carry the right tag.
    Host* host = engine::findAncestor<Host>(node);
    if (host && node->getParent()) host->moveToIndex(node->getParent()->getTag());
}

template <class Host>
void pushList(QZ_NodeGerAid* node, int layer, int type) {
    // m_index promotes to int and type is an int, so this picks the create overload of position
    // and type, not the one of filter type id and uid. The list is built only once a host is
    // found.
    if (Host* host = engine::findAncestor<Host>(node))
        if (QZ_NodeGerList* list = QZ_NodeGerList::create(layer, node->getIndex(), type)) host->pushLayer(list, true);
}

}  // namespace

void QZ_NodeGerAid::onIconClick(engine::Ref*) {
    QZ_LayerGerTeam* page = engine::findAncestor<QZ_LayerGerTeam>(this);
    if (page && page->getShownTeam() != 0) return;
    // setType takes any byte, so the bound is tested before the type indexes the table.
    if (m_type >= kTypes) return;
    const ger_aid::Kind& kind = kKinds[m_type];
    switch (kind.tap) {
        case Tap::None: break;
        case Tap::MoveEquipTutorial:
            if (engine::findAncestor<QZ_LayerGerEquipment>(this)) {
                QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
                if (tutorial->getIsOpen()) tutorial->triggerComplete(false);
            }
            moveHost<QZ_LayerGerEquipment>(this);
            break;
        case Tap::MoveEquip: moveHost<QZ_LayerGerEquipment>(this); break;
        case Tap::ListOnEquip: pushList<QZ_LayerGerEquipment>(this, kind.listLayer, kind.listType); break;
        case Tap::ListOnTeam: pushList<QZ_LayerGerTeam>(this, kind.listLayer, kind.listType); break;
        case Tap::Unlock: openForReputation(); break;
        case Tap::Command:
            if (QZ_LayerGerCommand* menu = engine::findAncestor<QZ_LayerGerCommand>(this)) {
                // The general is stored as the current one before the menu switches, so that the
                // switch can already read it.
                QZ_TeamData::getInstance()->setNowGer(m_data);
                menu->enterGerEquip();
            }
            break;
        case Tap::MoveCompare: moveHost<QZ_LayerEqCompare>(this); break;
        case Tap::MoveArena: moveHost<QZ_LayerArenaMain>(this); break;
        case Tap::MoveUniqueSkill: moveHost<QZ_LayerGerUniqueSkill>(this); break;
        case Tap::MoveRune: moveHost<QZ_LayerRuneMain>(this); break;
    }
}

// Short of reputation: the type's text; else the confirm box whose first button sends.
void QZ_NodeGerAid::openForReputation() {
    // For the types that open for reputation m_data holds the price, not a uid.
    const ger_aid::Kind& kind = kKinds[m_type];
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    int reputation = QZ_RoleData::getInstance()->getReputation();
    // The negative test comes first because the cast would turn -1 into the largest 64-bit value,
    // which passes as enough for every price. With a price of 500, a reputation of 499 gets the
    // short text and 500 gets the confirm box.
    if (reputation < 0 || static_cast<uint64_t>(reputation) < m_data) {
        message->showMessage(QZ_TextMgr::getText(kind.shortKey).c_str());
        return;
    }
    std::string text = QZ_Format::fillKey(kUnlockConfirmText, m_data);
    message->showMessage(QZ_TextMgr::getText(kUnlockTitle).c_str(), text.c_str(), QZ_TextMgr::getText(kUnlockTitle).c_str(),
                         QZ_TextMgr::getText(kUnlockCancel).c_str(), this, menu_selector(QZ_NodeGerAid::goUnlock), nullptr);
}

void QZ_NodeGerAid::goUnlock(engine::Ref*) {
    // Tested again because the type can change while the confirm box is open: a success reply runs
    // becomeAdd, and an add form must not send the request.
    if (m_type >= kTypes || kKinds[m_type].tap != Tap::Unlock) return;
    uint16_t request = kKinds[m_type].request;
    QZ_Message::sharedQZ_Message()->showMessage(" ", kUnlockWaitSeconds);
    uint16_t reply = request == kReinActive ? kReinActiveReply : kLieuUntieReply;
    // A second confirm while the same reply is awaited keeps the one registration and just sends
    // the request again. Registering comes before sending, so the listener is in place when the
    // reply arrives.
    if (m_waiting != reply) {
        stopWaiting();
        SocketManager::getInstance()->registerResponseObject(reply, callfuncND_selector(QZ_NodeGerAid::onServerMsgRecv), this);
        m_waiting = reply;
    }
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // Positions count from 1 in both requests and m_index from 0: index 2 is sent as 3.
    if (request == kReinActive)
        team->cs_reinforcements_active_pos(static_cast<unsigned char>(m_index + 1));
    else
        team->cs_ger_lieu_untie(static_cast<unsigned char>(m_index + 1));
}

void QZ_NodeGerAid::stopWaiting() {
    // The manager is called only while the socket client is alive, but the number is cleared
    // either way, so a second call does nothing.
    if (m_waiting && SocketClient::isAlive()) SocketManager::getInstance()->unregisterResponseObject(m_waiting, this);
    m_waiting = 0;
}

void QZ_NodeGerAid::becomeAdd(const char* layout, uint8_t type) {
    // The old children and the members bound to them go before the new layout is read, since
    // reading it binds the members again. passTouches comes last, when the new nodes exist.
    removeAllChildren();
    releaseMembers();
    m_type = type;
    readLayout(layout);
    passTouches();
}

// 10457 (a lieutenant slot opened): u8 result (1 success), then the slots the line-up data reads.
// 15305 (an assistant slot opened): u8 position, u8 result (0 success), then the assistant list.
// Either way the node stops listening: a success turns it into its add form, a refusal leaves it
// closed (the line-up data shows the server's text).
void QZ_NodeGerAid::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    uint16_t number = 0;
    SerBuffer* b = static_cast<SocketResponse*>(data)->startReading(number);
    // After stopWaiting the awaited number is 0, so a late or repeated reply ends here and cannot
    // change the node twice.
    if (number != m_waiting) return;
    // The node unregisters itself and rebuilds its children inside its own handler; the scope
    // holds a reference until the handler returns.
    engine::RetainScope keep(this);
    ReplyReader reader(b);
    if (number == kLieuUntieReply) {
        uint8_t result = 0;
        if (!reader.u8(result)) return;
        stopWaiting();
        if (result != 1) return;
        // Types 5 and 13 share this reply, so the type tells which add form follows: 13 becomes 12
        // with the assistant layout, otherwise the node becomes 4.
        if (m_type == 13)
            becomeAdd(kSlotAssisAdd, 12);
        else
            becomeAdd(kSlotAdd, 4);
        return;
    }
    if (number == kReinActiveReply) {
        // Takes down the waiting box that goUnlock put up.
        QZ_Message::sharedQZ_Message()->removeALLMessage();
        uint8_t position = 0, result = 0;
        if (!reader.u8(position) || !reader.u8(result)) return;
        stopWaiting();
        if (result != 0) return;
        if (m_type == 9) becomeAdd(kSlotAdd, 8);
    }
}
