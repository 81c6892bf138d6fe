#include "Game/Guild/QZ_LayerGuildAgreeList.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GetActivityTemplete.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildRequestTemplete.h"
#include "Game/Guild/QZ_LayerGuildMember.h"
#include "Game/Guild/QZ_NodeGuildAgreeNumber.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"

namespace {
constexpr uint16_t kRegistered[] = {GuildMsg::kAgreeJoinReply, GuildMsg::kRefuseJoinReply, GuildMsg::kRequestListReply,
                                    GuildMsg::kDelRequest};
QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
}  // namespace

QZ_LayerGuildAgreeList* QZ_LayerGuildAgreeList::create() {
    auto* screen = new QZ_LayerGuildAgreeList();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerGuildAgreeList::~QZ_LayerGuildAgreeList() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

bool QZ_LayerGuildAgreeList::init() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerGuildAgreeList::onServerMsgRecv), this);
    if (!readLayout()) return false;
    m_page = kmGuildPageRequest;
    onResetWnd();
    return true;
}

void QZ_LayerGuildAgreeList::onResetWnd() {
    if (!GuildScreenKit::inGuild()) {
        popLayer(false);
        return;
    }
    hideAllAndShowDots(true);
    activateTab(kmGuildPageRequest);
    if (m_pCheckNode) m_pCheckNode->setVisible(true);
    engine::Size size;
    if (QZ_NodeGuildAgreeNumber* probe = QZ_NodeGuildAgreeNumber::create(nullptr)) size = probe->get_node_size();
    TableView* table = showTable(kmGuildPageRequest, guild()->getGuildRequestArray()->count(), size);
    guild()->reorderGuildRequestByTimeUp();
    if (table) table->reloadData();
    disableRequestTabWithoutOffice();
}

TableViewCell* QZ_LayerGuildAgreeList::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Array* requests = guild()->getGuildRequestArray();
    QZ_NodeGuildAgreeNumber* row = nullptr;
    if (idx < requests->count())
        row = QZ_NodeGuildAgreeNumber::create(static_cast<QZ_GuildRequestTemplete*>(requests->objectAtIndex(idx)));
    return GuildScreenKit::cellWithRow(table, row, cellSizeForTable(table));
}

void QZ_LayerGuildAgreeList::reloadRequests() {
    m_rows[slot(kmGuildPageRequest)] = guild()->getGuildRequestArray()->count();
    if (TableView* table = getTable(kmGuildPageRequest)) table->reloadData();
    dirty();
}

void QZ_LayerGuildAgreeList::onGuildMemberClicked(engine::Ref*) {
    replaceLayer(QZ_LayerGuildMember::create(kmGuildPageMember), false);
}

void QZ_LayerGuildAgreeList::onActivityGetClicked(engine::Ref*) {
    replaceLayer(QZ_LayerGuildMember::create(kmGuildPageActivity), false);
}

void QZ_LayerGuildAgreeList::onGuildRefuseClicked(engine::Ref*, unsigned int) { guild()->cs_family_refuse_join(0); }

void QZ_LayerGuildAgreeList::onMemberCloseClick(engine::Ref*) {
    engine::log("onMemberCloseClick");
    popLayer(true);
}

// Every giver of the list at once.
void QZ_LayerGuildAgreeList::onActivityGetAllClicked(engine::Ref*) {
    std::vector<std::string> names;
    for (engine::Ref* r : *guild()->getGuildGetEnergyArray())
        names.push_back(static_cast<QZ_GetActivityTemplete*>(r)->getRoleName());
    for (const std::string& name : names) guild()->cs_family_get_role_energy(name);
}

// 13214, 13229: the rows follow the request list. 13216, 13228: the same after every message is
// removed.
void QZ_LayerGuildAgreeList::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    if (!QZ_Replies::open(response, number)) return;
    if (number == GuildMsg::kRefuseJoinReply || number == GuildMsg::kRequestListReply)
        QZ_Message::sharedQZ_Message()->removeALLMessage();
    reloadRequests();
}
