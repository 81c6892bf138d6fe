/*
 * Shows what the next level costs and unlocks, and sends the upgrade request, for either the
 * smelter or the workshop. create() fixes the mode, then initPopup() reads the layouts and calls
 * drawPopup() once, so the labels have to be bound by then. The mode picks the manager tables to
 * read and the row type that fills m_preview, so the drawing and the click handler both branch on
 * it. A click that passes the checks sends a request and leaves the popup open until a registered
 * reply closes it.
 */
#include "Game/Item/QZ_LayerSmeltUpgradeLevel.h"

#include "Common/QZ_Format.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Item/FactoryMessages.h"
#include "Game/Item/QZ_DataSmeltManager.h"
#include "Game/Item/QZ_NodeSmeltItem.h"
#include "Game/Item/SmeltScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

namespace {
constexpr float kGridDivisor = 6;
void toast(const char* text) { QZ_Message::sharedQZ_Message()->showMessage(text); }

// Works for both level tables because their rows share the three cost getters. Stock equal to the
// cost is enough, but one short material refuses the whole upgrade: 100 mineral pays a cost of
// 100, 99 does not.
template <class Row>
bool canPay(const Row* row) {
    const FactoryMoney& money = QZ_DataSmeltManager::getInstance()->getMoney();
    return money.m_mineral >= row->getMineral() && money.m_wood >= row->getWood() &&
           money.m_adhesive >= row->getAdhesive();
}
}  // namespace

QZ_LayerSmeltUpgradeLevel* QZ_LayerSmeltUpgradeLevel::create(uint8_t mode) {
    QZ_LayerSmeltUpgradeLevel* popup = new QZ_LayerSmeltUpgradeLevel();
    return engine::autoreleasedIfInit(popup, popup->initPopup(mode));
}

bool QZ_LayerSmeltUpgradeLevel::canLevelUp(uint8_t mode) {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    // Levels are compared with the row count, so with 10 rows level 9 may still rise and level 10
    // may not. A mode other than kSmelter is treated as the workshop.
    if (mode == kSmelter) return smelt->getSmelter().m_level < smelt->getSmeltLevels()->count();
    return smelt->getStore().m_level < smelt->getFactoryLevels()->count();
}

QZ_LayerSmeltUpgradeLevel::QZ_LayerSmeltUpgradeLevel() : m_preview(engine::Array::create()) {
    m_preview->retain();
    QZ_DataSmeltManager::getInstance();
    // Both replies are registered because the mode is not known until initPopup() runs.
    for (uint16_t number : {SmeltMsg::kSmelterUpLvlReply, SmeltMsg::kStoreUpReply})
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerSmeltUpgradeLevel::onServerMsgRecv), this);
}

QZ_LayerSmeltUpgradeLevel::~QZ_LayerSmeltUpgradeLevel() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    m_preview->release();
    for (engine::Node** n : {&m_cellSize, &m_pMaxLevel1, &m_pMaxLevel2, &m_pItemNode}) engine::safeRelease(*n);
    for (engine::LabelTTF** l : {&m_pCurLevel, &m_pNeedTime, &m_pNeedMineral, &m_pNeedWood, &m_pNeedAdhesive,
                                 &m_pNextLevel})
        engine::safeRelease(*l);
}

bool QZ_LayerSmeltUpgradeLevel::initPopup(uint8_t mode) {
    if (!QZ_LayerWindow::init()) return false;
    // Set before drawPopup(), which chooses its tables by mode.
    m_mode = mode;
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    // The cell layout is read just for its named members: cellSize comes from there, and
    // drawPopup() needs it to lay out the grid.
    QZ_LayoutFile::readMembersOnly(QZ_NodeSmeltItem::kLayout, this);
    drawPopup();
    return true;
}

void QZ_LayerSmeltUpgradeLevel::drawPopup() {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    const uint16_t level = m_mode == kSmelter ? smelt->getSmelter().m_level : smelt->getStore().m_level;
    if (m_pCurLevel) m_pCurLevel->setString(QZ_Format::fill("%d级", level));
    if (m_pNextLevel) m_pNextLevel->setString(QZ_Format::fill("%d级", level + 1));
    uint32_t time = 0, mineral = 0, wood = 0, adhesive = 0;
    bool hasRow = false;
    if (m_mode == kSmelter) {
        // The row of the current level holds the cost of leaving it, while the preview asks for
        // the level after. At level 3 the labels show 3 and 4, the cost comes from row 3 and the
        // grid lists the items of level 4.
        if (SmeltLevelInfo* row = smelt->getSmeltLevelInfoByLevel(level)) {
            hasRow = true;
            time = row->getNeedTime(), mineral = row->getMineral(), wood = row->getWood(), adhesive = row->getAdhesive();
        }
        smelt->getSmeltItemByLevel(static_cast<uint16_t>(level + 1), m_preview);
    } else {
        if (FactoryLevelInfo* row = smelt->getFactoryLevelInfoByLevel(level)) {
            hasRow = true;
            time = row->getNeedTime(), mineral = row->getMineral(), wood = row->getWood(), adhesive = row->getAdhesive();
        }
        smelt->getFactoryItemByEquLevel(static_cast<uint16_t>(level + 1), m_preview);
    }
    // Without a row for this level the time and cost labels keep the text they already have,
    // rather than showing zeros.
    if (hasRow) {
        if (m_pNeedTime) m_pNeedTime->setString(QZ_Format::fill("%d秒", time));
        const struct {
            engine::LabelTTF* label;
            uint32_t value;
        } costs[] = {{m_pNeedMineral, mineral}, {m_pNeedWood, wood}, {m_pNeedAdhesive, adhesive}};
        for (const auto& c : costs)
            if (c.label) c.label->setString(QZ_Format::fill("%d", c.value));
    }
    const int n = static_cast<int>(m_preview->count());
    // When the next level unlocks nothing, no scroll view is made and getScroll() stays null.
    if (n == 0) return;
    m_scroll = SmeltScreenKit::makeScroll(m_pItemNode);
    engine::log("the count is %d", n);
    const SmeltScreenKit::CellGrid grid(m_scroll->getViewSize(), m_cellSize ? m_cellSize->getContentSize() : engine::Size(),
                                        n, kGridDivisor);
    SmeltScreenKit::resetContainer(m_scroll, grid);
    for (int i = 0; i < n; ++i) {
        engine::Ref* row = m_preview->objectAtIndex(i);
        // The cast depends on m_preview having been filled above under the same mode; SmeltItem
        // and FactoryItem rows are never mixed in it.
        const uint16_t type = m_mode == kSmelter ? static_cast<SmeltItem*>(row)->getItemTypeID()
                                                 : static_cast<FactoryItem*>(row)->getItemTypeID();
        QZ_NodeSmeltItem* cell = QZ_NodeSmeltItem::create(type, 0, static_cast<uint16_t>(i), QZ_NodeSmeltItem::kDisplay);
        // A cell that cannot be made leaves a gap: positions follow i, so the later cells do not
        // move up.
        if (!cell) continue;
        cell->setPosition(grid.cellCentre(i));
        m_scroll->getContainer()->addChild(cell);
    }
}

void QZ_LayerSmeltUpgradeLevel::onUpgradeClick(engine::Ref*) {
    QZ_DataSmeltManager* smelt = QZ_DataSmeltManager::getInstance();
    if (m_mode == kSmelter) {
        // A nonzero start time means an upgrade is already running, so no second request is sent.
        if (smelt->getSmelter().m_uplvl_start_time != 0) return toast("正在升级中");
        SmeltLevelInfo* row = smelt->getSmeltLevelInfoByLevel(smelt->getSmelter().m_level);
        if (!row) return;
        if (canPay(row)) smelt->cs_factory_smelterupLvl();
        else toast("升级材料不足");
        return;
    }
    const StoreInfo& store = smelt->getStore();
    if (store.m_uplvl_start_time != 0) return toast("正在升级中");
    // The workshop has a further condition: one slot with a nonzero start time is enough to block
    // the upgrade, and this is tested before the cost.
    for (const StoreSlot& slot : store.m_slots)
        if (slot.m_start_time != 0) return toast("正在锻造物品中，无法升级");
    FactoryLevelInfo* row = smelt->getFactoryLevelInfoByLevel(store.m_level);
    if (!row) return;
    if (canPay(row)) smelt->cs_factory_storeUp();
    else toast("升级材料不足");
}

void QZ_LayerSmeltUpgradeLevel::onCloseClick(engine::Ref*) { popLayer(true); }

// Neither the data nor the mode is looked at, so a smelter popup also closes on the workshop's
// reply, and the other way round.
void QZ_LayerSmeltUpgradeLevel::onServerMsgRecv(engine::Node*, void*) { popLayer(true); }

bool QZ_LayerSmeltUpgradeLevel::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // This name is matched during the second, members-only read in initPopup(); the names below
    // belong to the popup.
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pCurLevel", engine::LabelTTF*, m_pCurLevel);
    QZ_BIND_MEMBER("m_pNeedTime", engine::LabelTTF*, m_pNeedTime);
    QZ_BIND_MEMBER("m_pNeedMineral", engine::LabelTTF*, m_pNeedMineral);
    QZ_BIND_MEMBER("m_pNeedWood", engine::LabelTTF*, m_pNeedWood);
    QZ_BIND_MEMBER("m_pNeedAdhesive", engine::LabelTTF*, m_pNeedAdhesive);
    QZ_BIND_MEMBER("m_pNextLevel", engine::LabelTTF*, m_pNextLevel);
    QZ_BIND_MEMBER("m_pMaxLevel1", engine::Node*, m_pMaxLevel1);
    QZ_BIND_MEMBER("m_pMaxLevel2", engine::Node*, m_pMaxLevel2);
    QZ_BIND_MEMBER("m_pItemNode", engine::Node*, m_pItemNode);
    return false;
}

engine::SEL_MenuHandler QZ_LayerSmeltUpgradeLevel::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                  const std::string& selectorName) {
    QZ_BIND_MENU("onUpgradeClick", QZ_LayerSmeltUpgradeLevel::onUpgradeClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerSmeltUpgradeLevel::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerSmeltUpgradeLevel::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
