#include "Game/Guild/QZ_LayerGuild.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildTemplete.h"
#include "Game/Guild/QZ_LayerCreatGuild.h"
#include "Game/Guild/QZ_LayerGuildMain.h"
#include "Game/Guild/QZ_NodeGuildAskNumber.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/EditBox.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

namespace {
constexpr float kPageWait = 15.0f;
constexpr uint16_t kRegistered[] = {GuildMsg::kCreateReply, GuildMsg::kAgreeJoinReply, GuildMsg::kGetInfoReply,
                                    GuildMsg::kKickReply, GuildMsg::kSearchByNameReply};
QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
QZ_GuildTemplete* listedGuild(unsigned i) {
    engine::Array* list = guild()->getGuildListArray();
    return i < list->count() ? static_cast<QZ_GuildTemplete*>(list->objectAtIndex(i)) : nullptr;
}
}  // namespace

QZ_LayerGuild* QZ_LayerGuild::create(kmGuildPage page) {
    auto* screen = new QZ_LayerGuild();
    return engine::autoreleasedIfInit(screen, screen->init(page));
}

QZ_LayerGuild::QZ_LayerGuild() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerGuild::onServerMsgRecv), this);
}

QZ_LayerGuild::~QZ_LayerGuild() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    if (QZ_GuildDataManager::exists()) guild()->setGuildListStartPos(0);
    engine::safeRelease(creat);
    engine::safeRelease(m_pNodeHasnotTeam);
    engine::safeRelease(m_pNodeHasTeam);
    engine::safeRelease(TeamList);
    engine::safeRelease(m_pGuildRank);
    engine::safeRelease(m_pGuildName);
    engine::safeRelease(m_pGuildLevel);
    engine::safeRelease(m_pGuildOwnerName);
    engine::safeRelease(m_pGuildMember);
    engine::safeRelease(ChangeOfAccount);
}

bool QZ_LayerGuild::init(kmGuildPage page) {
    if (!QZ_LayerWindow::init()) return false;
    m_page = page;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (QZ_NodeGuildAskNumber* probe = QZ_NodeGuildAskNumber::create(nullptr, true)) m_rowSize = probe->get_node_size();
    m_table = GuildScreenKit::addTable(TeamList, this, this);
    if (m_table) m_table->setSwaller(false);
    reload();
    if (creat) creat->setVisible(true);
    GuildScreenKit::setUpNameBox(ChangeOfAccount, this);
    onResetWnd();
    return true;
}

bool QZ_LayerGuild::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                              engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("creat", engine::Node*, creat);
    QZ_BIND_MEMBER("m_pNodeHasnotTeam", engine::Node*, m_pNodeHasnotTeam);
    QZ_BIND_MEMBER("m_pNodeHasTeam", engine::Node*, m_pNodeHasTeam);
    QZ_BIND_MEMBER("TeamList", engine::Node*, TeamList);
    QZ_BIND_MEMBER("m_pGuildRank", engine::LabelTTF*, m_pGuildRank);
    QZ_BIND_MEMBER("m_pGuildName", engine::LabelTTF*, m_pGuildName);
    QZ_BIND_MEMBER("m_pGuildLevel", engine::LabelTTF*, m_pGuildLevel);
    QZ_BIND_MEMBER("m_pGuildOwnerName", engine::LabelTTF*, m_pGuildOwnerName);
    QZ_BIND_MEMBER("m_pGuildMember", engine::LabelTTF*, m_pGuildMember);
    QZ_BIND_MEMBER("ChangeOfAccount", engine::EditBox*, ChangeOfAccount);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGuild::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                      const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerGuild::onCloseClick);
    QZ_BIND_MENU("OnCreateClicked", QZ_LayerGuild::OnCreateClicked);
    QZ_BIND_MENU("OnSearchClicked", QZ_LayerGuild::OnSearchClicked);
    QZ_BIND_MENU("OnSelectSystem", QZ_LayerGuild::OnSelectSystem);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGuild::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The rows follow the browse list; every reload is fenced so its scroll events page nothing.
void QZ_LayerGuild::reload() {
    m_rows = guild()->getGuildListArray()->count();
    if (!m_table) return;
    m_reloading = true;
    m_table->reloadData();
    m_reloading = false;
}

void QZ_LayerGuild::onResetWnd() {
    if (m_pNodeHasTeam) m_pNodeHasTeam->setVisible(false);
    if (m_pNodeHasnotTeam) m_pNodeHasnotTeam->setVisible(true);
    if (creat) creat->setVisible(true);
    reload();
}

engine::Size QZ_LayerGuild::cellSizeForTable(TableView*) { return m_rowSize; }

unsigned QZ_LayerGuild::numberOfCellsInTableView(TableView*) { return m_rows; }

TableViewCell* QZ_LayerGuild::tableCellAtIndex(TableView* table, unsigned idx) {
    QZ_GuildTemplete* g = listedGuild(idx);
    QZ_NodeGuildAskNumber* row = g ? QZ_NodeGuildAskNumber::create(g, true) : nullptr;
    return GuildScreenKit::cellWithRow(table, row, m_rowSize, static_cast<int>(idx) + 1);
}

// y is the container's offset: above half a row the list was pulled past its last row, below
// (view height - rows x row height) past its first.
int QZ_LayerGuild::pageStartFor(float y) const {
    float h = m_rowSize.height;
    if (h <= 0) return -1;
    engine::Array* list = guild()->getGuildListArray();
    if (y > h * 0.5f) {
        if (list->count() < GuildIds::kListPage) return -1;
        uint32_t largest = 0;
        for (engine::Ref* r : *list) largest = std::max(largest, static_cast<QZ_GuildTemplete*>(r)->getGuildRank());
        return static_cast<int>(std::min<uint32_t>(largest, 0xFFFF));
    }
    float top = m_table->getViewSize().height - static_cast<float>(m_rows) * h;
    if (y < top && list->count() > 0 && listedGuild(0)->getGuildRank() > 1) return 0;
    return -1;
}

void QZ_LayerGuild::scrollViewDidScroll(engine::ScrollView* view) {
    if (!m_table || view != m_table || m_reloading || m_searched || m_table->isDragging()) return;
    int start = pageStartFor(m_table->getContentOffset().y);
    if (start >= 0) askPage(static_cast<uint16_t>(start));
}

void QZ_LayerGuild::askPage(uint16_t start) {
    QZ_Message::sharedQZ_Message()->showMessage("", kPageWait);
    SocketManager::getInstance()->registerResponseObject(
        GuildMsg::kGetListReply, callfuncND_selector(QZ_LayerGuild::onServerMsgRecv), this);
    guild()->cs_family_get_list(start, GuildIds::kListPage);
    m_table->getContainer()->stopAllActions();
    m_table->unscheduleAllSelectors();
}

void QZ_LayerGuild::editBoxEditingDidBegin(engine::EditBox* editBox) {
    editBox->setPosition(editBox->getPosition());
    engine::log("editBox %p DidBegin !", static_cast<void*>(editBox));
}

void QZ_LayerGuild::editBoxEditingDidEnd(engine::EditBox* editBox) {
    engine::log("editBox %p DidEnd !", static_cast<void*>(editBox));
    editBox->setText(GuildScreenKit::withoutBlanks(editBox->getText(), "30000132"));
}

void QZ_LayerGuild::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerGuild::OnSelectSystem(engine::Ref*) {}

void QZ_LayerGuild::OnSearchClicked(engine::Ref*) {
    std::string name = ChangeOfAccount ? ChangeOfAccount->getText() : "";
    if (name.empty()) {
        GuildPrompts::toast("30000129");
        return;
    }
    if (!GuildScreenKit::isClean(name)) {
        QZ_Message::sharedQZ_Message()->showMessage(GuildPrompts::text("30000130").c_str(),
                                                    GuildPrompts::text("30000131").c_str(),
                                                    GuildPrompts::text("30000127").c_str());
        return;
    }
    engine::log("-----------------guild name is %s --------", name.c_str());
    guild()->cs_family_search_by_family_name(name);
    m_searched = true;
    dirty();
}

void QZ_LayerGuild::OnCreateClicked(engine::Ref*) {
    if (GuildScreenKit::showCooldownBox()) return;
    if (!GuildScreenKit::inGuild()) {
        pushLayer(QZ_LayerCreatGuild::create(), false);
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage(
        "", GuildPrompts::text("30000126").c_str(), GuildPrompts::text("30000127").c_str(),
        GuildPrompts::text("30000128").c_str(), guild(), menu_selector(QZ_GuildDataManager::on_go_new_guild), nullptr);
}

// Read after the manager applied them:
// 13206: u8 result (the manager replaced the browse list) -> the rows follow, the page request ends.
// 13208: u8 result: 0 founded (the hub takes this screen's place), 9 founded under protection
//        (this screen closes); the manager shows the other results.
// 13214: u8 result: 0 approved -> in the guild, the hub takes this screen's place.
// 13220: u8 result: 1 -> redraw. 13240 (search answered) -> redraw. 13218: nothing.
void QZ_LayerGuild::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    ReplyReader reader(buffer);
    uint8_t result = 0xFF;
    switch (number) {
        case GuildMsg::kGetListReply:
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            SocketManager::getInstance()->unregisterResponseObject(GuildMsg::kGetListReply, this);
            reload();
            if (creat) creat->setVisible(true);
            return;
        case GuildMsg::kCreateReply:
            if (!reader.u8(result)) return;
            if (result == 0) {
                engine::log("change scene to guild");
                replaceLayer(QZ_LayerGuildMain::create(), false);
            } else if (result == 9) {
                popLayer(false);
            }
            return;
        case GuildMsg::kAgreeJoinReply:
            if (!reader.u8(result) || result != 0) return;
            QZ_RoleData::getInstance()->setClan(1);
            replaceLayer(QZ_LayerGuildMain::create(), false);
            return;
        case GuildMsg::kKickReply:
            if (reader.u8(result) && result == 1) dirty();
            return;
        case GuildMsg::kSearchByNameReply:
            dirty();
            return;
        default:
            return;
    }
}
