/*
 * Common ground for the tab screens, which reach the server through the shared socket manager and
 * the war data. The constructor registers each number, and replies arrive in the derived screen's
 * onServerMsgRecv. A record request ends in a change of tab when that handler passes the reply's
 * number to changeOnRecords, which queues changeLayer as an action. The table calls back into this
 * object for its cell size and row count, so both are stored before it loads.
 */
#include "Game/RedCliff/QZ_WorldWarTab.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketHeartBit.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/RedCliff/QZ_LayerWorldWarComboRank.h"
#include "Game/RedCliff/QZ_LayerWorldWarHelp.h"
#include "Game/RedCliff/QZ_LayerWorldWarRank.h"
#include "Game/RedCliff/QZ_LayerWorldWarReport.h"
#include "Game/RedCliff/QZ_WorldWarData.h"
#include "Game/RedCliff/WorldWarMessages.h"
#include "Game/UI/QZ_Message.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/actions/CallFunc.h"

namespace {
QZ_WorldWarData* war() { return QZ_WorldWarData::getInstance(); }
// A null image and an image that isn't a sprite both fail the cast and give null.
engine::SpriteFrame* frameOf(engine::Node* image) {
    auto* sprite = dynamic_cast<engine::Sprite*>(image);
    return sprite ? sprite->displayFrame() : nullptr;
}
}  // namespace

QZ_WorldWarTab::QZ_WorldWarTab(std::initializer_list<uint16_t> numbers) {
    for (uint16_t n : numbers) listenFor(n);
}

QZ_WorldWarTab::~QZ_WorldWarTab() {
    // Both checks come before getInstance, so the manager is only asked while client and manager
    // still exist.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    for (engine::SpriteFrame*& f : m_tabFrames) engine::safeRelease(f);
}

void QZ_WorldWarTab::listenFor(uint16_t number) {
    SocketManager::getInstance()->registerResponseObject(number, callfuncND_selector(QZ_WorldWarTab::onServerMsgRecv),
                                                         this);
}

void QZ_WorldWarTab::stopListening(uint16_t number) {
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(number, this);
}

int64_t QZ_WorldWarTab::secondsUntil(uint32_t end) {
    int64_t now = SocketClient::getInstance()->getHeartBit()->getServerTime();
    // The widening to signed 64 bits keeps a passed end negative instead of wrapping: end 100 at
    // server time 130 gives -30, returned as 0.
    int64_t s = static_cast<int64_t>(end) - now;
    return s < 0 ? 0 : s;
}

std::string QZ_WorldWarTab::timeText(const char* key, uint32_t end) {
    // 3725 seconds fill the key with 1, 2 and 5: 3725 / 3600, then the remaining 125 split into 2
    // minutes and 5 seconds.
    int64_t s = secondsUntil(end);
    return QZ_Format::fillKey(key, static_cast<int>(s / 3600), static_cast<int>(s % 3600 / 60),
                              static_cast<int>(s % 3600 % 60));
}

void QZ_WorldWarTab::pressTab(engine::MenuItemImage* tab) {
    if (!tab) return;
    // Both frames are read before the normal image changes, so index 0 keeps the unpressed look.
    // The retains are paired with the releases in the destructor.
    m_tabFrames[0] = frameOf(tab->getNormalImage());
    m_tabFrames[1] = frameOf(tab->getSelectedImage());
    engine::safeRetain(m_tabFrames[0]);
    engine::safeRetain(m_tabFrames[1]);
    auto* normal = dynamic_cast<engine::Sprite*>(tab->getNormalImage());
    if (normal && m_tabFrames[1]) normal->setDisplayFrame(m_tabFrames[1]);
}

void QZ_WorldWarTab::buildList(engine::Node* host, const engine::Size& cellSize, unsigned rows) {
    // Size and rows are set first because the table reads them through cellSizeForTable and
    // numberOfCellsInTableView. With no host, or with a table already built, storing them is all
    // that happens.
    m_cellSize = cellSize;
    m_rows = rows;
    if (!host || m_table) return;
    PlatformHelper::convertScollerViewSuitable(host);
    m_table = GuildScreenKit::addTable(host, this, this);
    if (m_table) m_table->reloadData();
}

void QZ_WorldWarTab::reloadList(unsigned rows) {
    m_rows = rows;
    if (m_table) m_table->reloadData();
}

TableViewCell* QZ_WorldWarTab::cellWith(TableView* table, engine::Node* row) {
    return GuildScreenKit::cellWithRow(table, row, m_cellSize);
}

void QZ_WorldWarTab::changeLayerLater(int type) {
    // The type waits in m_layerType until the action runs, so a second call before then decides
    // which tab opens.
    setLayerType(type);
    runAction(engine::CallFunc::create(this, callfunc_selector(QZ_WorldWarTab::changeLayer)));
}

bool QZ_WorldWarTab::changeOnRecords(uint16_t number) {
    // 14624 gives 2 and 14626 gives 3; 0 is no layer type and marks a number that isn't handled
    // here.
    int type = number == WorldWarMsg::kSelfRecordReply ? kTabReport
             : number == WorldWarMsg::kRecordReply     ? kTabComboRank
                                                       : 0;
    if (!type) return false;
    // Unregistering comes before the queued change, so a repeated reply can't queue another one.
    stopListening(number);
    changeLayerLater(type);
    return true;
}

void QZ_WorldWarTab::changeLayer() {
    QZ_LayerWindow* next = nullptr;
    switch (m_layerType) {
        case kTabRank: next = QZ_LayerWorldWarRank::create(); break;
        case kTabReport: next = QZ_LayerWorldWarReport::create(); break;
        case kTabComboRank: next = QZ_LayerWorldWarComboRank::create(); break;
        // Type 4 closes the boxes and keeps the screen; an unknown type leaves the boxes too.
        case kTabNone: removeBoxes(); return;
        default: return;
    }
    removeBoxes();
    if (next) replaceLayer(next, false);
}

void QZ_WorldWarTab::askSelfRecords() {
    // Registered before the request goes out, and anew for each request, because changeOnRecords
    // drops the number once it is answered. The waiting box is removed by changeLayer.
    listenFor(WorldWarMsg::kSelfRecordReply);
    war()->cs_alien_self_record(WorldWarMsg::kListFirst, WorldWarMsg::kListCount);
    wait(kLongWait);
}

void QZ_WorldWarTab::askWarRecords() {
    listenFor(WorldWarMsg::kRecordReply);
    war()->cs_alien_record(WorldWarMsg::kListFirst, WorldWarMsg::kListCount);
    wait(kLongWait);
}

// Neither registers a number nor shows a waiting box, so the screen must already be listening for
// the answer.
void QZ_WorldWarTab::askKillRank() { war()->cs_alien_kill_num_rank(WorldWarMsg::kListFirst, WorldWarMsg::kListCount); }

void QZ_WorldWarTab::confirmReset(const char* key) {
    // The named string keeps the text alive during the call. The gold is the amount known when the
    // box opens.
    std::string text = QZ_Format::fillKey(key, war()->getRecoveryGold());
    QZ_Message::sharedQZ_Message()->showMessage("", text.c_str(), QZ_TextMgr::getText("30000273").c_str(),
                                                QZ_TextMgr::getText("30000274").c_str(), this,
                                                menu_selector(QZ_WorldWarTab::onResetConfirmed), nullptr);
}

void QZ_WorldWarTab::onResetConfirmed(engine::Ref*) { war()->cs_alien_reset(); }

void QZ_WorldWarTab::openHelp() {
    if (QZ_LayerWorldWarHelp* help = QZ_LayerWorldWarHelp::create()) pushLayerWithParentHiden(help);
}

void QZ_WorldWarTab::wait(float seconds) { QZ_Message::sharedQZ_Message()->showMessage("", seconds); }

void QZ_WorldWarTab::removeBoxes() { QZ_Message::sharedQZ_Message()->removeALLMessage(); }
