/*
 * Draws the guild's member, request and gift pages from the guild manager's lists and keeps them
 * current as replies arrive. Tab switches, order presses and replies change the page, the order
 * flag or the manager's data and then mark the screen dirty; the redraw in onResetWnd picks the
 * table, sorts its list and reloads it. Rows are built by index from the same arrays, so a list
 * must be sorted before its table reloads. Collecting all gifts runs beside this as a small state
 * machine over m_gifts and m_nextGift, started by a press and stepped by a timer.
 */
#include "Game/Guild/QZ_LayerGuildMember.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GetActivityTemplete.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Guild/QZ_GuildRequestTemplete.h"
#include "Game/Guild/QZ_LayerGuildAgreeList.h"
#include "Game/Guild/QZ_LayerGuildManager.h"
#include "Game/Guild/QZ_LayerGuildNumberItem.h"
#include "Game/Guild/QZ_NodeGuildAgreeNumber.h"
#include "Game/Guild/QZ_NodeGuildGetActivity.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace {
// The numbers init registers. Five of them have no case of their own in onServerMsgRecv and reach
// its default, a plain redraw: kGetInfoReply, kLeaveReply, kUpdateFamilyInfo, kGetRoleEnergyReply
// and kRoleSendEnergyListReply. A number added here gets that redraw without further code.
constexpr uint16_t kRegistered[] = {
    GuildMsg::kRequestJoinReply, GuildMsg::kCancelJoinReply,   GuildMsg::kGetInfoReply,
    GuildMsg::kKickReply,        GuildMsg::kLeaveReply,        GuildMsg::kRequestListReply,
    GuildMsg::kDelRequest,       GuildMsg::kChangeMemberPowerReply, GuildMsg::kUpdateFamilyInfo,
    GuildMsg::kGetRoleEnergyReply, GuildMsg::kRoleSendEnergyListReply, GuildMsg::kSendRoleEnergyListReply};
constexpr float kGiftWait = 2.0f;
const char kNoRight[] = "你没有添加成员的权限";

QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
// Null for an index past the end, so a list that shrank since the table counted it gives an empty
// cell. The cast is unchecked: T has to be the type the array really holds.
template <class T>
T* entry(engine::Array* list, unsigned i) {
    return i < list->count() ? static_cast<T*>(list->objectAtIndex(i)) : nullptr;
}
// The UID is narrowed to 32 bits first so that both sides compare as the same unsigned type.
bool playerOwnsGuild() {
    return static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID()) == guild()->getGuildOwerRoleID();
}
}  // namespace

QZ_LayerGuildMember* QZ_LayerGuildMember::create(kmGuildPage page) {
    auto* screen = new QZ_LayerGuildMember();
    return engine::autoreleasedIfInit(screen, screen->init(page));
}

QZ_LayerGuildMember::~QZ_LayerGuildMember() {
    // Replies are delivered to this pointer, so the registrations must end with the object. They
    // are only taken back while the socket client still lives.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
}

bool QZ_LayerGuildMember::init(kmGuildPage page) {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerGuildMember::onServerMsgRecv), this);
    if (!readLayout()) return false;
    // Must precede onResetWnd, which chooses the table by m_page.
    m_page = page;
    onResetWnd();
    return true;
}

void QZ_LayerGuildMember::onResetWnd() {
    if (!GuildScreenKit::inGuild()) {
        popLayer(false);
        return;
    }
    hideAllAndShowDots(false);
    activateTab(m_page);
    QZ_GuildDataManager* data = guild();
    TableView* table = nullptr;
    switch (m_page) {
        case kmGuildPageRequest: {
            // The row made from nullptr is only a probe for the cell size; if it can't be made,
            // size keeps its default.
            if (m_pCheckNode) m_pCheckNode->setVisible(true);
            engine::Size size;
            if (QZ_NodeGuildAgreeNumber* probe = QZ_NodeGuildAgreeNumber::create(nullptr)) size = probe->get_node_size();
            table = showTable(kmGuildPageRequest, data->getGuildRequestArray()->count(), size);
            // The sort follows the current flag on each redraw, so requests that arrived since the
            // last one fall into place before reloadData below asks for the cells.
            if (m_newestFirst) data->reorderGuildRequestByTimeDown();
            else data->reorderGuildRequestByTimeUp();
            break;
        }
        case kmGuildPageActivity: {
            if (m_pActivityNode) m_pActivityNode->setVisible(true);
            engine::Size size;
            if (QZ_NodeGuildGetActivity* probe = QZ_NodeGuildGetActivity::create(nullptr, false))
                size = probe->get_node_size();
            table = showTable(kmGuildPageActivity, data->getGuildGetEnergyArray()->count(), size);
            engine::log("---------request count is %d----------", data->getGuildGetEnergyArray()->count());
            break;
        }
        // Also takes a page value that is neither requests nor gifts, so an unexpected m_page
        // shows the members.
        default: {
            engine::Size size;
            if (QZ_LayerGuildNumberItem* probe = QZ_LayerGuildNumberItem::create(nullptr, false))
                size = probe->get_node_size();
            table = showTable(kmGuildPageMember, data->getGuildMemberArray()->count(), size);
            engine::log("---------member count is %d----------", data->getGuildMemberArray()->count());
            data->reorderGuildMember();
            break;
        }
    }
    if (table) table->reloadData();
    disableRequestTabWithoutOffice();
}

// Page 3: member i (the flag tells whether the player owns the guild); 4: request i; 5: the
// member who bears giver i's name, an empty cell for one who left.
TableViewCell* QZ_LayerGuildMember::tableCellAtIndex(TableView* table, unsigned idx) {
    // The page is asked of the table and not of m_page, so a table is filled from its own list
    // whatever tab is current.
    kmGuildPage page = pageOf(table);
    QZ_GuildDataManager* data = guild();
    engine::Node* row = nullptr;
    if (page == kmGuildPageRequest) {
        if (auto* r = entry<QZ_GuildRequestTemplete>(data->getGuildRequestArray(), idx))
            row = QZ_NodeGuildAgreeNumber::create(r);
    } else if (page == kmGuildPageActivity) {
        auto* giver = entry<QZ_GetActivityTemplete>(data->getGuildGetEnergyArray(), idx);
        // A gift entry gives only the giver's name here; the row itself is drawn from the member
        // record found under that name.
        if (QZ_GuildMemberTemplete* m = giver ? data->getMemberInfoByRoleName(giver->getRoleName()) : nullptr)
            row = QZ_NodeGuildGetActivity::create(m, playerOwnsGuild());
    } else if (auto* m = entry<QZ_GuildMemberTemplete>(data->getGuildMemberArray(), idx)) {
        row = QZ_LayerGuildNumberItem::create(m, playerOwnsGuild());
    }
    return GuildScreenKit::cellWithRow(table, row, cellSizeForTable(table));
}

// The tables of the other two pages are removed here; the new page's own table comes with the
// redraw, which reads the m_page set first.
void QZ_LayerGuildMember::switchPage(kmGuildPage page) {
    m_page = page;
    for (kmGuildPage other : {kmGuildPageMember, kmGuildPageRequest, kmGuildPageActivity})
        if (other != page) removeTable(other);
    dirty();
}

void QZ_LayerGuildMember::onGuildMemberClicked(engine::Ref*) {
    if (m_page == kmGuildPageMember) return;
    engine::log("onGuildMemberClicked");
    guild()->cs_family_get_role_send_energy_list();
    guild()->cs_family_get_info();
    switchPage(kmGuildPageMember);
}

void QZ_LayerGuildMember::onGuildVerifyClicked(engine::Ref*) {
    if (m_page == kmGuildPageRequest) return;
    QZ_GuildDataManager* data = guild();
    // Both are needed: the agree right and an office other than 0, which is a plain member. When
    // they hold, this screen is replaced by QZ_LayerGuildAgreeList instead of switching its own
    // page.
    if (!data->getGuildCanAgreeJoin() || data->getGuildOfficalPosition() == 0) {
        QZ_Message::sharedQZ_Message()->showMessage(kNoRight);
        return;
    }
    m_page = kmGuildPageRequest;
    replaceLayer(QZ_LayerGuildAgreeList::create(), false);
}

// Unlike the other two tabs, a press on the tab already open still asks for the list again; only
// the page switch is skipped.
void QZ_LayerGuildMember::onActivityGetClicked(engine::Ref*) {
    if (m_page != kmGuildPageActivity) {
        engine::log("onGuildActivityClicked");
        switchPage(kmGuildPageActivity);
    }
    guild()->cs_family_get_role_send_energy_list();
}

void QZ_LayerGuildMember::onGuildOrderClicked(engine::Ref*, unsigned int) {
    if (m_newestFirst) guild()->reorderGuildRequestByTimeDown();
    else guild()->reorderGuildRequestByTimeUp();
    // The redraw sorts by the flag as it stands after this flip. Starting from false, one press
    // ends with the newest request first and the next with the oldest first.
    m_newestFirst = !m_newestFirst;
    dirty();
}

void QZ_LayerGuildMember::onGuildRefuseClicked(engine::Ref*, unsigned int) { guild()->cs_family_refuse_join(0); }

void QZ_LayerGuildMember::onMemberCloseClick(engine::Ref*) {
    engine::log("onMemberCloseClick");
    popLayer(true);
}

// A press during a running collection is ignored. With three givers the first gift is collected
// here, m_nextGift becomes 1 and two are pending, so the timer takes the others; with one giver
// nothing is pending and finishGifts runs at once without a timer.
void QZ_LayerGuildMember::onActivityGetAllClicked(engine::Ref*) {
    if (pendingGifts() > 0) return;
    QZ_Message::sharedQZ_Message()->showMessage(kGiftWait);
    m_gifts.clear();
    m_nextGift = 0;
    // Names are copied because the manager's array may change while the steps run.
    for (engine::Ref* r : *guild()->getGuildGetEnergyArray())
        m_gifts.push_back(static_cast<QZ_GetActivityTemplete*>(r)->getRoleName());
    if (m_gifts.empty()) {
        // With no givers the wait message just shown still has to go, which finishGifts does.
        finishGifts();
        return;
    }
    collectGift(m_gifts[m_nextGift++]);
    if (pendingGifts() == 0) finishGifts();
    else schedule(schedule_selector(QZ_LayerGuildMember::tickGifts));
}

// The name refers into m_gifts, so that vector must not change until this returns; finishGifts is
// therefore called after it, not from it.
void QZ_LayerGuildMember::collectGift(const std::string& name) {
    m_lastGiftAt = engine::Clock::get()->now();
    QZ_GuildDataManager* data = guild();
    data->cs_family_get_role_energy(name);
    if (QZ_GuildMemberTemplete* m = data->getMemberInfoByRoleName(name)) data->cs_family_send_role_energy(m->getMemberRoleID());
}

// One gift at most per tick. The timer fires more often than the step allows, and early ticks just
// return: at 16 ms a frame the tick at 16 ms is skipped and the one at 32 ms collects.
void QZ_LayerGuildMember::tickGifts(float) {
    if (engine::Clock::get()->now() - m_lastGiftAt < GuildIds::kGiftStepSeconds) return;
    collectGift(m_gifts[m_nextGift++]);
    if (pendingGifts() > 0) return;
    // Has to stop before the list is cleared, as a further tick would index an empty m_gifts.
    unschedule(schedule_selector(QZ_LayerGuildMember::tickGifts));
    finishGifts();
}

void QZ_LayerGuildMember::finishGifts() {
    // Clearing the names and zeroing the index belong together: pendingGifts subtracts unsigned
    // values, so an index of 3 over an empty list would wrap to a huge count and block the next
    // press.
    m_gifts.clear();
    m_nextGift = 0;
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    guild()->cs_family_get_role_send_energy_list();
    guild()->getGuildGetEnergyArray()->removeAllObjects();
}

// Read after the manager applied them. 13210, 13212: the members sorted, redraw. 13228, 13229,
// 13253: messages removed, redraw. 13218, 13224, 13243, 13247, 13249: redraw. 13220: u8 result,
// redraw on 0. 13242: the members sorted, redraw unless a guild management popup is on top.
void QZ_LayerGuildMember::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    switch (number) {
        case GuildMsg::kRequestJoinReply:
        case GuildMsg::kCancelJoinReply:
            guild()->reorderGuildMember();
            dirty();
            return;
        case GuildMsg::kRequestListReply:
        case GuildMsg::kDelRequest:
        case GuildMsg::kSendRoleEnergyListReply:
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            dirty();
            return;
        case GuildMsg::kKickReply: {
            ReplyReader reader(buffer);
            // A reply too short to hold the result is treated like a refusal: no redraw.
            uint8_t result = 0xFF;
            if (reader.u8(result) && result == 0) dirty();
            return;
        }
        case GuildMsg::kChangeMemberPowerReply:
            guild()->reorderGuildMember();
            // The cast also gives null when no popup is open, so that case redraws. The sort above
            // is done either way.
            if (!dynamic_cast<QZ_LayerGuildManager*>(getSubLayer())) dirty();
            return;
        default:
            dirty();
            return;
    }
}
