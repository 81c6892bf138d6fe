/*
 * Draws the ship panels and the build log from the guild data store and sends build requests. init
 * reads two layouts into this one object, the main one first because the panels go inside a node
 * it binds. onResetWnd then fills the panels and stores the log's row count, which the table asks
 * for through the data source methods. A build press only checks the gold and sends; the panels
 * change later, when a server message marks the window dirty.
 */
#include "Game/Guild/QZ_LayerShipyard.h"

#include "Common/ButtonWithFX.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/ScrollViewEX.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Common/Util.h"
#include "Game/Guild/BuildShipLogTemplete.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/RichBox.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::setText;

namespace {
// onServerMsgRecv treats the first two specially and answers any other number with a redraw, so a
// number added here gets a redraw without further code.
constexpr uint16_t kRegistered[] = {GuildMsg::kKickReply, GuildMsg::kShipUpLevelReply, GuildMsg::kShipLog};
constexpr float kLogRowHeight = 30;
constexpr float kLogWidthShare = 0.95f;
// The tag by which tableCellAtIndex finds the text box again in a reused cell.
constexpr int kLogBoxTag = 1;
QZ_GuildDataManager* guild() { return QZ_GuildDataManager::getInstance(); }
ShipTemplete* shipRow(int k) {
    engine::Array* table = guild()->getShipTempleteArray();
    // An index outside the table gives null, so callers test the row and not the bounds. With 4
    // rows, k = 3 gives the last row and k = 4 gives null.
    return k >= 0 && static_cast<unsigned>(k) < table->count() ? static_cast<ShipTemplete*>(table->objectAtIndex(k))
                                                               : nullptr;
}
}  // namespace

QZ_LayerShipyard* QZ_LayerShipyard::create() {
    auto* screen = new QZ_LayerShipyard();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerShipyard::QZ_LayerShipyard() {
    // Done in the constructor, so the registrations exist even when init fails; the destructor
    // removes them in either case.
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerShipyard::onServerMsgRecv), this);
}

QZ_LayerShipyard::~QZ_LayerShipyard() {
    // The test comes first so that the socket manager is not called from here once the client is
    // gone.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    // m_strip and m_logTable are missing from this list on purpose of ownership: they are plain
    // pointers, and the strip is held by the node it was added to.
    engine::safeRelease(m_pScrolledCommand);
    engine::safeRelease(m_pScrolledMessage);
    engine::safeRelease(cellSize);
    QZ_RELEASE_MEMBER_ARRAY(m_pShipBuild);
    QZ_RELEASE_MEMBER_ARRAY(m_pShipExp);
    QZ_RELEASE_MEMBER_ARRAY(m_pShipSpeed);
    QZ_RELEASE_MEMBER_ARRAY(m_pShipHealth);
    QZ_RELEASE_MEMBER_ARRAY(m_pShipAttack);
    QZ_RELEASE_MEMBER_ARRAY(m_pButton);
}

bool QZ_LayerShipyard::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pScrolledCommand) {
        m_strip = ScrollViewEX::create(m_pScrolledCommand->getContentSize(), nullptr);
        m_strip->setDirection(engine::ScrollViewDirection::Horizontal);
        m_strip->setSwaller(false);
        m_pScrolledCommand->addChild(m_strip);
        // The panels bind to this same screen, so cellSize and the slot arrays may only be filled
        // by this call. That is why cellSize is tested after it.
        if (engine::Node* panels = QZ_LayoutFile::readInto(m_strip, kPanelLayout, this)) {
            // The strip's content size sets how far it can scroll. It follows the cellSize node
            // when there is one, otherwise the panel layout's own size.
            if (cellSize) panels->setContentSize(cellSize->getContentSize());
            m_strip->setContentSize(panels->getContentSize());
        }
    }
    // A button that swallowed its touch would stop a drag begun on it from reaching the strip
    // underneath. The loop runs after both layouts, when the buttons are bound.
    for (ButtonWithFX* button : m_pButton)
        if (button) button->setSwallowsTouches(false);
    if (m_pScrolledMessage) {
        // The row size is set before the table exists, because the table takes it from
        // cellSizeForTable. m_logCount is still 0 here, so the table starts empty until
        // onResetWnd.
        m_logCellSize = engine::Size(m_pScrolledMessage->getContentSize().width, kLogRowHeight);
        m_logTable = GuildScreenKit::addTable(m_pScrolledMessage, this, this);
    }
    onResetWnd();
    return true;
}

bool QZ_LayerShipyard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScrolledCommand", engine::Node*, m_pScrolledCommand);
    QZ_BIND_MEMBER("m_pScrolledMessage", engine::Node*, m_pScrolledMessage);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    // Names count from 1 and array slots from 0: "m_pShipBuild1" lands in slot 0, which onResetWnd
    // fills from table row 1.
    QZ_BIND_MEMBER_ARRAY("m_pShipBuild%d", engine::LabelTTF*, m_pShipBuild, 1);
    QZ_BIND_MEMBER_ARRAY("m_pShipExp%d", engine::LabelTTF*, m_pShipExp, 1);
    QZ_BIND_MEMBER_ARRAY("m_pShipSpeed%d", engine::LabelTTF*, m_pShipSpeed, 1);
    QZ_BIND_MEMBER_ARRAY("m_pShipHealth%d", engine::LabelTTF*, m_pShipHealth, 1);
    QZ_BIND_MEMBER_ARRAY("m_pShipAttack%d", engine::LabelTTF*, m_pShipAttack, 1);
    QZ_BIND_MEMBER_ARRAY("m_pButton%d", ButtonWithFX*, m_pButton, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerShipyard::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerShipyard::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerShipyard::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) {
    QZ_BIND_CONTROL("onBuildClick1", QZ_LayerShipyard::onBuildClick1);
    QZ_BIND_CONTROL("onBuildClick2", QZ_LayerShipyard::onBuildClick2);
    QZ_BIND_CONTROL("onBuildClick3", QZ_LayerShipyard::onBuildClick3);
    QZ_BIND_CONTROL("onBuildClick4", QZ_LayerShipyard::onBuildClick4);
    QZ_BIND_CONTROL("onBuildClick5", QZ_LayerShipyard::onBuildClick5);
    QZ_BIND_CONTROL("onBuildClick6", QZ_LayerShipyard::onBuildClick6);
    return nullptr;
}

// A ship without the guild's state keeps its progress and button as they were.
void QZ_LayerShipyard::onResetWnd() {
    if (QZ_RoleData::getInstance()->getClan() < 1) {
        popLayer(false);
        return;
    }
    for (int k = 1; k <= kSlots; ++k) {
        ShipTemplete* row = shipRow(k);
        // The first missing row ends the loop, and later panels keep the texts they had. A table
        // of 5 rows (0 to 4) fills slots 0 to 3 and leaves slots 4 and 5 alone.
        if (!row) break;
        int s = k - 1;
        setText(m_pShipBuild[s], QZ_Format::fill("%d", row->getShipCost()));
        setText(m_pShipSpeed[s], QZ_Format::fill("%d", row->getShipSpeed()));
        setText(m_pShipHealth[s], row->getHpBuff());
        setText(m_pShipAttack[s], row->getAtkBuff());
        // The guild's state is looked up by the row's ship type, not by k, so the two need not be
        // equal.
        if (ShipInfo* ship = guild()->getShipCurrentInfoById(row->getShipType())) {
            setText(m_pShipExp[s], QZ_Format::fill("%d/%d", ship->getShipSchedule(), row->getShipBuildNumber()));
            // The button is visible while getIsLock is nonzero and hidden at zero.
            GuildScreenKit::show(m_pButton[s], ship->getIsLock());
        }
    }
    // The count is stored before reloadData, which asks for it through numberOfCellsInTableView.
    // It then stays fixed until the next redraw even if the log array changes.
    m_logCount = guild()->getShipLogArray()->count();
    if (m_logTable) m_logTable->reloadData();
}

engine::Size QZ_LayerShipyard::cellSizeForTable(TableView*) { return m_logCellSize; }

unsigned QZ_LayerShipyard::numberOfCellsInTableView(TableView*) { return m_logCount; }

// "60000184" filled with the builder's name (escaped for the rich text), the ship's cost and name;
// a line whose ship has no table row is empty.
TableViewCell* QZ_LayerShipyard::tableCellAtIndex(TableView* table, unsigned idx) {
    TableViewCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewCell::create();
    // A new cell has no child with this tag, so the cast gives null and the box is built once; a
    // reused cell keeps its box and only gets new text.
    RichBox* box = dynamic_cast<RichBox*>(cell->getChildByTag(kLogBoxTag));
    if (!box) {
        box = RichBox::create();
        sRbfContent& content = box->getRbContent();
        // The text wraps a little inside the view: a view 400 wide gives a line width of 380.
        content.lockWidth = table->getViewSize().width * kLogWidthShare;
        content.lockHeight = 20.0f;
        content.isLockHeight = false;
        cell->addChild(box, 0, kLogBoxTag);
    }
    engine::Array* logs = guild()->getShipLogArray();
    std::string text;
    // Checked against the live array, since it may have become shorter than the count stored at
    // the last redraw.
    if (idx < logs->count()) {
        auto* line = static_cast<BuildShipLogTemplete*>(logs->objectAtIndex(idx));
        if (ShipTemplete* ship = guild()->getShipTempleteById(line->getShipId()))
            text = QZ_Format::fillKey("60000184", Util::escapeRbfText(line->getBuilderName()).c_str(), ship->getShipCost(),
                                      ship->getShipName().c_str());
    }
    // Assigned even when empty, otherwise a reused cell would go on showing its former line.
    // reparse has to follow, as it works from this text.
    box->getRbContent().text = text;
    box->reparse();
    box->setPosition(engine::Point(0, 0));
    return cell;
}

void QZ_LayerShipyard::onCloseClick(engine::Ref*) { popLayer(true); }

// Row k's cost against gold plus bound gold ("60000176" when short); the store shows the wait.
void QZ_LayerShipyard::onBuildClick(int k) {
    ShipTemplete* row = shipRow(k);
    if (!row) return;
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // The sum is made in 64 bits so that two large balances cannot overflow an int. An exact match
    // is enough: 300 gold and 200 bound gold pay for a cost of 500.
    if (static_cast<int64_t>(role->getGold()) + role->getGoldBoune() < row->getShipCost()) {
        GuildPrompts::toast("60000176");
        return;
    }
    // The request carries the ship type, not the row index k.
    guild()->cs_familyShip_upLevel(static_cast<uint16_t>(row->getShipType()));
}

// Every message removes the message boxes; 16405 (u8 result) and 16409 redraw; 13220 closes the
// screen once the player is out of the guild.
void QZ_LayerShipyard::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    if (!buffer) return;
    GuildPrompts::removeAll();
    if (number == GuildMsg::kKickReply) {
        // The message alone does not close the screen: if the role still has a guild, the method
        // returns without a redraw.
        if (QZ_RoleData::getInstance()->getClan() <= 0) popLayer(false);
        return;
    }
    if (number == GuildMsg::kShipUpLevelReply) {
        ReplyReader r(buffer);
        uint8_t result = 0;
        r.u8(result);
    }
    // Both the build reply, whatever its result, and the log message end here; the redraw reads
    // its values from the store, not from the message.
    dirty();
}
