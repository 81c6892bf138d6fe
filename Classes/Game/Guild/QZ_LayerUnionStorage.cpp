/*
 * Shows the guild storage as a table of three entries a row, above it the guild's grain and level,
 * and leads on to the guild boss screen. The entries stay in QZ_UnionStorageData; the screen keeps
 * just their count from the last redraw, and the table callbacks fetch the entries themselves when
 * a row is built. Server messages arrive in one handler, which either marks the screen for a
 * redraw or, for the boss reply, swaps the screen. init must know the cell size and the final list
 * area before the table is added.
 */
#include "Game/Guild/QZ_LayerUnionStorage.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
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
#include "Game/Guild/QZ_LayerUnionBoss.h"
#include "Game/Guild/QZ_NodeUnionStorage.h"
#include "Game/Guild/QZ_UnionBossData.h"
#include "Game/Guild/QZ_UnionStorageData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {
// Registered for the screen's whole life. The boss reply is left out on purpose: it is registered
// by the boss button and dropped with its reply, so this screen opens the boss only when its own
// button asked.
constexpr uint16_t kRegistered[] = {UnionStorageMsg::kReqReply, UnionStorageMsg::kAssignReply,
                                    UnionStorageMsg::kUpdate};
QZ_UnionStorageData* storage() { return QZ_UnionStorageData::getInstance(); }

// The list area grows once more by the window height beyond 480 points, half above and half below.
void stretch(engine::Node* area) {
    // A vertical scale of 0 would make the division below fail.
    if (!area || area->getScaleY() == 0.0f) return;
    float e = PlatformHelper::extraHeightIn(area->getParent());
    engine::Size size = area->getContentSize();
    // The content size is in the area's own scale. With 88 extra points and a scale of 0.5 it
    // grows by 176, which is 88 on the parent. The position then moves by -44 for an anchor at 0,
    // by nothing at 0.5 and by 44 at 1, which keeps the growth even on both sides.
    size.height += e / area->getScaleY();
    area->setContentSize(size);
    area->setPositionY(area->getPositionY() + (area->getAnchorPoint().y - 0.5f) * e);
}
}  // namespace

QZ_LayerUnionStorage* QZ_LayerUnionStorage::create() {
    auto* screen = new QZ_LayerUnionStorage();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerUnionStorage::QZ_LayerUnionStorage() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerUnionStorage::onServerMsgRecv), this);
}

QZ_LayerUnionStorage::~QZ_LayerUnionStorage() {
    // The constructor registered this object as a message target, so the entries have to go with
    // it; this is skipped once the socket client is gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    engine::safeRelease(m_pUnionLevel);
    engine::safeRelease(m_pUnionFood);
    engine::safeRelease(m_pScrollView);
    engine::safeRelease(m_pTip);
}

bool QZ_LayerUnionStorage::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // An item without an entry is made only to measure it. The size must be known before the table
    // exists, as cellSizeForTable hands it out.
    if (QZ_NodeUnionStorage* probe = QZ_NodeUnionStorage::create(nullptr)) m_cellSize = probe->getNodeSize();
    if (m_pScrollView) {
        PlatformHelper::convertScollerViewSuitable(m_pScrollView);
        stretch(m_pScrollView);
        // Added after both size changes, so that the table meets the area at its final height. The
        // screen is its data source and its delegate.
        m_table = GuildScreenKit::addTable(m_pScrollView, this, this);
    }
    onResetWnd();
    return true;
}

bool QZ_LayerUnionStorage::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pUnionLevel", engine::LabelTTF*, m_pUnionLevel);
    QZ_BIND_MEMBER("m_pUnionFood", engine::LabelTTF*, m_pUnionFood);
    QZ_BIND_MEMBER("m_pScrollView", engine::Node*, m_pScrollView);
    QZ_BIND_MEMBER("m_pTip", engine::Node*, m_pTip);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionStorage::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionStorage::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClicked", QZ_LayerUnionStorage::onCloseClicked);
    QZ_BIND_CONTROL("onUnionFightClicked", QZ_LayerUnionStorage::onUnionFightClicked);
    return nullptr;
}

// "30000320" with the guild's grain (64 bits); "30000322" with the level while a next level
// exists, else "30000321"; the tip for an empty storage, else the grid.
void QZ_LayerUnionStorage::onResetWnd() {
    QZ_GuildDataManager* guild = QZ_GuildDataManager::getInstance();
    GuildScreenKit::show(m_pTip, false);
    GuildScreenKit::show(m_pScrollView, false);
    GuildScreenKit::setText(m_pUnionFood, QZ_Format::fillKey("30000320", guild->getRice()));
    // An experience of 0 for the level above means there is none: at level 10 the value for level
    // 11 decides between the two texts.
    if (guild->getGuildExperienceByLevel(guild->getGuildLevel() + 1) != 0)
        GuildScreenKit::setText(m_pUnionLevel, QZ_Format::fillKey("30000322", guild->getGuildLevel()));
    else
        GuildScreenKit::setText(m_pUnionLevel, GuildPrompts::text("30000321"));
    // The count is taken before reloadData, because numberOfCellsInTableView works from it and not
    // from the live array.
    m_count = storage()->getStorageArray()->count();
    if (m_count == 0) {
        GuildScreenKit::show(m_pTip, true);
        // An empty storage leaves the table unloaded; it stays hidden with its area.
        return;
    }
    GuildScreenKit::show(m_pScrollView, true);
    if (m_table) m_table->reloadData();
}

engine::Size QZ_LayerUnionStorage::cellSizeForTable(TableView*) { return m_cellSize; }

// Rounds up, so a partly filled last row still gets a cell: 7 entries give (7 + 2) / 3 = 3 rows, 0
// entries give none.
unsigned QZ_LayerUnionStorage::numberOfCellsInTableView(TableView*) { return (m_count + kPerRow - 1) / kPerRow; }

TableViewCell* QZ_LayerUnionStorage::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueEmptiedCell();
    float width = getContentSize().width;
    for (unsigned k = 0; k < kPerRow; ++k) {
        // Row 2 asks for the entries 6, 7 and 8. With 7 entries stored, 7 finds nothing and the
        // loop ends with one item in the row.
        QZ_UnionStorageTemplete* entry = storage()->getUnionStorageTemplete(static_cast<int>(idx * kPerRow + k));
        if (!entry) break;
        if (QZ_NodeUnionStorage* item = QZ_NodeUnionStorage::create(entry)) {
            // Puts each item in the middle of its third: for a width of 600 the items stand at
            // 100, 300 and 500.
            item->setPosition(engine::Point(width * static_cast<float>(2 * k + 1) / 6.0f, m_cellSize.height / 2));
            cell->addChild(item);
        }
    }
    return cell;
}

void QZ_LayerUnionStorage::onCloseClicked(engine::Ref*, unsigned int) { popLayer(true); }

void QZ_LayerUnionStorage::onUnionFightClicked(engine::Ref*, unsigned int) {
    GuildPrompts::wait(30);
    // Registered before the request goes out, so the reply finds its handler.
    SocketManager::getInstance()->registerResponseObject(
        UnionBossMsg::kBaseInfoReply, callfuncND_selector(QZ_LayerUnionStorage::onServerMsgRecv), this);
    QZ_UnionBossData::getInstance()->cs_familyBoss_base_info();
}

// 13260, 13263: messages removed, redraw; 13262: redraw. 14302: u8 result, 1 puts the guild boss
// screen in this one's place, else "30000323".
void QZ_LayerUnionStorage::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    if (number == UnionBossMsg::kBaseInfoReply) {
        // Ends the registration made by the button; the next click makes a new one.
        SocketManager::getInstance()->unregisterResponseObject(number, this);
        GuildPrompts::removeAll();
        ReplyReader r(buffer);
        uint8_t result = 0;
        // A reply too short to hold the result counts as a refusal and shows the same text.
        if (r.u8(result) && result == 1) {
            if (QZ_LayerUnionBoss* boss = QZ_LayerUnionBoss::create()) replaceLayer(boss, false);
        } else {
            GuildPrompts::toast("30000323");
        }
        return;
    }
    if (number != UnionStorageMsg::kAssignReply) GuildPrompts::removeAll();
    dirty();
}
