/*
 * Draws one production of the factory list, counts its remaining time down and handles its click.
 * The tile retains its own QZ_ArmamentConfig, while the running record and its finish time are
 * shared and read afresh from QZ_FactorySystemData. initTile binds the layout, runs tick once,
 * starts the one-second timer for a begun production and then draws with onResetWnd. When the time
 * is over, tick calls dirty() and stops; a click or an auto-collecting redraw then passes the
 * production to QZ_LayerFactorySystem::collect.
 */
#include "Game/Item/QZ_NodeFactorySystem.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/TableView.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/QZ_ArmamentConfig.h"
#include "Game/Item/QZ_FactorySystemData.h"
#include "Game/Item/QZ_LayerFactorySystem.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"

namespace {
constexpr uint32_t kLevelOnly = 99;   // needVip 99: only the level opens the production
constexpr uint32_t kVipOnly = 300;    // needLevel 300: only the VIP level does
constexpr uint32_t kGeneral = 2;
void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}
// In a list the row's touch picks the tile by x; the tile's own item would answer a second time.
void disableMenus(engine::Node* node) {
    // The walk stops at a Menu, whose items need no visit once it takes no touches. Every other
    // child is cast to Node without a check, so the tree must hold nodes only.
    for (engine::Ref* r : *node->getChildren()) {
        if (auto* menu = dynamic_cast<engine::Menu*>(r)) menu->setTouchEnabled(false);
        else disableMenus(static_cast<engine::Node*>(r));
    }
}
}  // namespace

QZ_NodeFactorySystem* QZ_NodeFactorySystem::create(QZ_ArmamentConfig* production, bool autoCollect, TableView* table) {
    QZ_NodeFactorySystem* tile = new QZ_NodeFactorySystem();
    return engine::autoreleasedIfInit(tile, tile->initTile(production, autoCollect, table));
}

QZ_NodeFactorySystem::~QZ_NodeFactorySystem() {
    // The timer goes first, so no tick can run on members already released. m_table is not
    // released because the tile never retained it.
    unscheduleAllSelectors();
    engine::safeRelease(m_production);
    for (engine::LabelTTF** l : {&m_pName, &m_pTime, &m_pLimitvip}) engine::safeRelease(*l);
    for (engine::Node** n : {&m_pVipBack1, &m_pVipBack2, &m_cellSize, &m_pIcon, &m_pIconVip, &m_pIconVip2})
        engine::safeRelease(*n);
}

bool QZ_NodeFactorySystem::initTile(QZ_ArmamentConfig* production, bool autoCollect, TableView* table) {
    if (!QZ_LayerWindow::init()) return false;
    m_production = production;
    engine::safeRetain(m_production);
    m_autoCollect = autoCollect;
    m_table = table;
    if (!QZ_LayoutFile::readInto(this, kLayout, this)) return false;
    if (m_table) disableMenus(this);
    // Fills or hides the time label at once; with the timer alone it would stay as the layout drew
    // it for the first second.
    tick(0);
    if (m_production && m_production->getIsBegin()) schedule(schedule_selector(QZ_NodeFactorySystem::tick), 1.0f);
    onResetWnd();
    return true;
}

engine::Size QZ_NodeFactorySystem::getCellSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }

// One met requirement opens the tile, as both comparisons must hold to lock it. With needVip 99
// and needLevel 30, a role of VIP 5 and level 30 gives 5 < 99 but not 30 < 30, so the tile is
// open.
bool QZ_NodeFactorySystem::isLocked(const QZ_ArmamentConfig* production) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    return static_cast<uint32_t>(role->getVipLevel()) < production->getNeedVip() &&
           static_cast<uint32_t>(role->getLevel()) < production->getNeedLevel();
}

// Speaks of the one running record, not of a given tile, so callers also check that their own
// production is the running one.
bool QZ_NodeFactorySystem::isFinished() {
    QZ_FactorySystemData* data = QZ_FactorySystemData::getInstance();
    return data->getCurArmament() &&
           data->getFinishTime() - static_cast<int64_t>(SocketClient::getInstance()->getServerTime()) < 0;
}

void QZ_NodeFactorySystem::onResetWnd() {
    for (engine::Node* n : {m_pVipBack1, m_pVipBack2, m_pIconVip, static_cast<engine::Node*>(m_pLimitvip), m_pIconVip2})
        show(n, false);
    if (!m_production) return;
    QZ_FactorySystemData* data = QZ_FactorySystemData::getInstance();
    const uint32_t needVip = m_production->getNeedVip(), needLevel = m_production->getNeedLevel();
    if (m_pLimitvip) {
        if (needVip == kLevelOnly) {
            m_pLimitvip->setString(QZ_Format::fillKey("30000661", needLevel));
        } else {
            m_pLimitvip->setString(QZ_Format::fill("会员%d", needVip));
            if (needLevel != kVipOnly) {
                engine::log("%s", QZ_Format::fillKey("30000662", needLevel).c_str());
                engine::log("%s", QZ_Format::fillKey("30000663", needVip).c_str());
                engine::log("ID:%d", m_production->getArmamentID());
            }
        }
    }
    bool hardLocked = false;
    if (isLocked(m_production)) {
        // Two kinds of lock. With a limit VIP level of 6, a needVip of 5 keeps the name visible
        // beside the requirement, while a needVip of 8 is a hard lock, which hides the name and
        // shows the second set of marks.
        if (needVip <= data->getLimitVipLevel()) {
            for (engine::Node* n : {m_pIconVip, static_cast<engine::Node*>(m_pLimitvip), m_pVipBack1,
                                    static_cast<engine::Node*>(m_pName)})
                show(n, true);
            show(m_pVipBack2, false);
            show(m_pIconVip2, false);
        } else {
            hardLocked = true;
            for (engine::Node* n : {static_cast<engine::Node*>(m_pLimitvip), m_pVipBack2, m_pIconVip2}) show(n, true);
            for (engine::Node* n : {m_pIconVip, m_pVipBack1, static_cast<engine::Node*>(m_pName)}) show(n, false);
        }
    }
    // While the factory runs, each tile without a hard lock gets m_pIconVip, open ones included;
    // the next block takes it off the running production.
    if (!hardLocked && data->getFactoryIsBegin()) {
        show(m_pVipBack2, false);
        show(m_pIconVip, true);
    }
    if (m_production->getIsBegin() && data->getCurArmament()) {
        show(m_pIconVip, false);
        if (isFinished()) {
            if (m_pTime) {
                m_pTime->setString(QZ_TextMgr::getText("30000664"));
                m_pTime->setVisible(true);
            }
        } else {
            // Needed for a production begun after the tile was built, since initTile starts the
            // timer only for one that had already begun.
            schedule(schedule_selector(QZ_NodeFactorySystem::tick), 1.0f);
        }
    } else if (!m_production->getIsBegin()) {
        show(m_pTime, false);
    }
    if (m_pName) m_pName->setString(m_production->getName());
    if (m_pIcon) {
        // onResetWnd can run more than once; without this each redraw would put one more icon on
        // top of the last.
        m_pIcon->removeAllChildren();
        engine::Node* icon = m_production->getItemType() == kGeneral
                                 ? static_cast<engine::Node*>(QZ_NodeGer::create(m_production->getItemTypeID(), 0, 0))
                                 : static_cast<engine::Node*>(QZ_NodeItem::create(m_production->getItemTypeID()));
        if (icon) m_pIcon->addChild(icon);
    }
    // Comes last, when the drawing is done. getIsBegin ties the shared finish time to this tile,
    // so that tiles of other productions do not collect as well.
    if (data->getFactoryIsBegin() && m_production->getIsBegin() && m_autoCollect && isFinished())
        QZ_LayerFactorySystem::collect(m_production);
}

void QZ_NodeFactorySystem::tick(float) {
    if (!m_production || !m_production->getIsBegin()) {
        show(m_pTime, false);
        unschedule(schedule_selector(QZ_NodeFactorySystem::tick));
        return;
    }
    QZ_FactorySystemData* data = QZ_FactorySystemData::getInstance();
    // Without a running record the timer is left on and the next second tries again.
    if (!data->getCurArmament()) return;
    const int64_t left = data->getFinishTime() - static_cast<int64_t>(SocketClient::getInstance()->getServerTime());
    // With finish time 1000, server time 990 shows 10 seconds left and 1000 still shows 0; at 1001
    // the result is -1 and the countdown ends. isFinished uses the same limit, so both turn at the
    // same second.
    if (left >= 0) {
        if (m_pTime) {
            m_pTime->setString(QZ_LayerFactorySystem::durationText(left));
            m_pTime->setVisible(true);
        }
        return;
    }
    dirty();
    unschedule(schedule_selector(QZ_NodeFactorySystem::tick));
}

void QZ_NodeFactorySystem::onItemClicked(engine::Ref*) {
    if (!m_production || (m_table && m_table->isDragged())) return;
    QZ_FactorySystemData* data = QZ_FactorySystemData::getInstance();
    if (data->getFactoryIsBegin()) {
        // While a production runs, tiles of other productions ignore the click; they are told
        // apart by pointer, not by ID. The running one, if unfinished, goes on to the checks
        // below.
        if (m_production != QZ_LayerFactorySystem::runningProduction()) return;
        if (isFinished()) return QZ_LayerFactorySystem::collect(m_production);
    }
    if (isLocked(m_production)) {
        QZ_Message::sharedQZ_Message()->showMessage(
            QZ_TextMgr::getText(m_production->getNeedVip() == kLevelOnly ? "30000665" : "30000666").c_str());
        return;
    }
    QZ_LayerFactorySystem* list = engine::findAncestor<QZ_LayerFactorySystem>(this);
    if (list && list->getCanTableCellTouched()) list->openTip(m_production);
}

engine::Node* QZ_NodeFactorySystem::getMember(const char* name) const {
    const struct {
        const char* name;
        engine::Node* node;
    } members[] = {{"m_pName", m_pName},         {"m_pTime", m_pTime},         {"m_pLimitvip", m_pLimitvip},
                   {"m_pVipBack1", m_pVipBack1}, {"m_pVipBack2", m_pVipBack2}, {"m_pIcon", m_pIcon},
                   {"m_pIconVip", m_pIconVip},   {"m_pIconVip2", m_pIconVip2}};
    // cellSize is not in the table, so asking for it gives null like an unknown name. The name
    // must not be null, as a std::string is built from it.
    for (const auto& m : members)
        if (std::string(name) == m.name) return m.node;
    return nullptr;
}

bool QZ_NodeFactorySystem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pTime", engine::LabelTTF*, m_pTime);
    QZ_BIND_MEMBER("m_pLimitvip", engine::LabelTTF*, m_pLimitvip);
    QZ_BIND_MEMBER("m_pVipBack1", engine::Node*, m_pVipBack1);
    QZ_BIND_MEMBER("m_pVipBack2", engine::Node*, m_pVipBack2);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pIcon", engine::Node*, m_pIcon);
    QZ_BIND_MEMBER("m_pIconVip", engine::Node*, m_pIconVip);
    QZ_BIND_MEMBER("m_pIconVip2", engine::Node*, m_pIconVip2);
    return false;
}

engine::SEL_MenuHandler QZ_NodeFactorySystem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onItemClicked", QZ_NodeFactorySystem::onItemClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeFactorySystem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
