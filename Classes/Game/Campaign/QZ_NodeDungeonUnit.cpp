/*
 * Builds and refreshes one dungeon row and turns its two buttons into calls on the surrounding
 * popup. Creation loads the layout for the row type, which fills the node members by name, adds
 * the drops, boss picture and rewards once, and then runs the refresh that can be repeated
 * whenever the dungeon data changes. A fight click goes straight to the enclosing popup or pillage
 * layer, while a sweep click passes through message boxes first. The row type drives the layout,
 * the kind of parent searched for and the star display, so it has to match the popup that holds
 * the row.
 */
#include "Game/Campaign/QZ_NodeDungeonUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/QZ_ExpDungeonData.h"
#include "Game/Campaign/QZ_LayerNodeDownInfoAdvance.h"
#include "Game/Campaign/QZ_LayerNodeDownInfoHard.h"
#include "Game/Campaign/QZ_NodeDowninfo.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Guild/QZ_LayerPillageDungeon.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RoleTypes.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NodeSearch.h"

using namespace CampaignIds;
using CampaignText::setText;
using CampaignText::show;
using CampaignText::text;

namespace {

constexpr float kDropScale = 0.4f;
constexpr float kBossScale = 0.6f;
// The test against this value is strict, so level 19 still gets the recharge offer and level 20 is
// the first that does not.
constexpr int kNoPurchaseVipAbove = 19;

// Only the elite and hard types have layouts of their own. Pillage rows share the default one with
// the normal rows, so a node renamed in that layout affects both.
const char* layoutOf(uint8_t type) {
    if (type == kTypeElite) return kRowLayoutElite;
    if (type == kTypeHard) return kRowLayoutHard;
    return kRowLayout;
}

// The popup of the row type among the row's parents, or none (the guild list has no sweep).
QZ_DungeonPopup* popupOf(engine::Node* row, uint8_t type) {
    if (type == kTypeElite) return engine::findAncestor<QZ_LayerNodeDownInfoAdvance>(row);
    if (type == kTypeHard) return engine::findAncestor<QZ_LayerNodeDownInfoHard>(row);
    if (type == kTypePillage) return nullptr;
    return engine::findAncestor<QZ_NodeDowninfo>(row);
}

}  // namespace

QZ_NodeDungeonUnit* QZ_NodeDungeonUnit::create(QZ_DungeonData* dungeon, uint8_t type) {
    auto* row = new QZ_NodeDungeonUnit();
    return engine::autoreleasedIfInit(row, row->init(dungeon, type));
}

// Gives up the references held on the bound nodes. A node member added to the binding below
// belongs in this list too; m_dungeon stays out of it because the row does not own the dungeon.
QZ_NodeDungeonUnit::~QZ_NodeDungeonUnit() {
    QZ_RELEASE_MEMBER_ARRAY(m_pStar);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pLevelName, m_pLeftTimes, m_pCostEnergy, m_pSpriteBack, m_pPass, m_pItem0, m_pItem1, m_pItem0Name,
             m_pItem1Name, m_pNodeGer, m_MenuItem, m_pExp, m_pMoney, m_pNodeButton, m_pNodeBattleWarn, m_pNodeStar,
             m_pNodeHpBar, m_pSpritePercent, m_pLabelPercent, m_pNodeSweep, m_pMenu})
        engine::safeRelease(n);
}

bool QZ_NodeDungeonUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("level_name", engine::Node*, m_pLevelName);
    QZ_BIND_MEMBER("lefttimes", engine::Node*, m_pLeftTimes);
    QZ_BIND_MEMBER("costEnergy", engine::Node*, m_pCostEnergy);
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Node*, m_pStar, 1);
    QZ_BIND_MEMBER("sprite_back", engine::Node*, m_pSpriteBack);
    QZ_BIND_MEMBER("m_pPass", engine::Node*, m_pPass);
    QZ_BIND_MEMBER("m_pItem0", engine::Node*, m_pItem0);
    QZ_BIND_MEMBER("m_pItem1", engine::Node*, m_pItem1);
    QZ_BIND_MEMBER("m_pItem0Name", engine::Node*, m_pItem0Name);
    QZ_BIND_MEMBER("m_pItem1Name", engine::Node*, m_pItem1Name);
    QZ_BIND_MEMBER("m_pNodeGer", engine::Node*, m_pNodeGer);
    QZ_BIND_MEMBER("m_MenuItem", engine::MenuItem*, m_MenuItem);
    QZ_BIND_MEMBER("m_pExp", engine::Node*, m_pExp);
    QZ_BIND_MEMBER("m_pMoney", engine::Node*, m_pMoney);
    QZ_BIND_MEMBER("m_pNodeButton", engine::Node*, m_pNodeButton);
    QZ_BIND_MEMBER("m_pNodeBattleWarn", engine::Node*, m_pNodeBattleWarn);
    QZ_BIND_MEMBER("m_pNodeStar", engine::Node*, m_pNodeStar);
    QZ_BIND_MEMBER("m_pNodeHpBar", engine::Node*, m_pNodeHpBar);
    QZ_BIND_MEMBER("m_pSpritePercent", engine::Node*, m_pSpritePercent);
    QZ_BIND_MEMBER("m_pLabelPercent", engine::Node*, m_pLabelPercent);
    QZ_BIND_MEMBER("m_pNodeSweep", engine::Node*, m_pNodeSweep);
    QZ_BIND_MEMBER("menu", engine::Menu*, m_pMenu);
    return false;
}

engine::SEL_MenuHandler QZ_NodeDungeonUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_MENU("onBattleClick", QZ_NodeDungeonUnit::onBattleClick);
    QZ_BIND_MENU("onSweepClick", QZ_NodeDungeonUnit::onSweepClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeDungeonUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Fills in what stays the same for the life of the row and leaves the changing part to onResetWnd.
// The drop icons and the boss picture are added as children here and not in the refresh, so
// repeated refreshes do not stack them.
bool QZ_NodeDungeonUnit::init(QZ_DungeonData* dungeon, uint8_t type) {
    if (!QZ_LayerWindow::init()) return false;
    m_type = type;
    m_dungeon = dungeon;
    // Everything below works on members that this read binds, so it has to come first. A node
    // absent from the layout leaves its member null, hence the checks that follow.
    QZ_LayoutFile::readInto(this, layoutOf(type), this);
    // Without this the row's menu would keep a touch to itself, and a drag that starts on a button
    // would not reach the nodes behind it.
    if (m_pMenu) m_pMenu->setSwallowsTouches(false);
    if (m_pSpriteBack) m_cellSize = m_pSpriteBack->getContentSize();
    // A row without a dungeon still counts as created: it keeps its layout and cell size, and the
    // refresh and the fight click return early for it.
    if (!dungeon) return true;
    showDrop(dungeon->getDropItem1(), m_pItem0, m_pItem0Name);
    showDrop(dungeon->getDropItem2(), m_pItem1, m_pItem1Name);
    if (m_pNodeGer)
        if (QZ_NodeGer* boss = QZ_NodeGer::create(static_cast<unsigned short>(dungeon->getDungeon_icon()), 0, 0)) {
            boss->setScale(kBossScale);
            m_pNodeGer->addChild(boss);
        }
    setText(m_pMoney, std::to_string(dungeon->getCoin()));
    setText(m_pExp, std::to_string(dungeon->getExpRole()));
    onResetWnd();
    return true;
}

// An id without a template leaves the slot empty and the label " ".
void QZ_NodeDungeonUnit::showDrop(uint16_t itemID, engine::Node* holder, engine::Node* label) {
    // Id 0 means no drop and skips the lookup; an unknown id ends up in the same branch through
    // the null template.
    ItemTemplete* t = itemID ? ItemManager::getInstance()->getItemTempleteByID(itemID) : nullptr;
    if (!t) {
        setText(label, " ");
        return;
    }
    if (holder)
        if (QZ_NodeItem* icon = QZ_NodeItem::create(itemID)) {
            icon->setScale(kDropScale);
            holder->addChild(icon);
        }
    setText(label, t->name);
    CampaignText::colourByQuality(label, t->getItemStar());
}

// The refresh sets the first star again from the best score, so call this after onResetWnd, not
// before it.
void QZ_NodeDungeonUnit::setPass() {
    show(m_pPass, true);
    show(m_pStar[0], false);
    show(m_pNodeButton, false);
}

void QZ_NodeDungeonUnit::onResetWnd() {
    if (!m_dungeon) return;
    QZ_DungeonData* d = m_dungeon;
    setText(m_pLevelName, d->name);
    setText(m_pLeftTimes, engine::formatString("%d/%d", d->getLeftTime(), d->getMaxTimes()));
    setText(m_pCostEnergy, std::to_string(d->getCostEnergy()));
    // The data's class, not the row type, decides on the encounter display. The state counts the
    // percentage already lost: a state of 30 gives the label "70%" and a bar scaled to 0.7.
    if (auto* encounter = dynamic_cast<QZ_ExpDungeonData*>(d)) {
        show(m_pNodeHpBar, true);
        setText(m_pLabelPercent, engine::formatString("%d%%", 100 - encounter->getState()));
        if (m_pSpritePercent) m_pSpritePercent->setScaleX(1.0f - encounter->getState() * 0.01f);
        show(m_pNodeStar, false);
        show(m_pNodeSweep, false);
        // Replaces the "left/max" text written above, so this line has to stay after it.
        setText(m_pLeftTimes, text("10000446"));
    } else {
        show(m_pNodeHpBar, false);
        QZ_RoleData* role = QZ_RoleData::getInstance();
        // Sweeping needs both the role level and a best score of exactly 3; otherwise the stars
        // are shown in place of the sweep node.
        if (role->getLevel() >= role->getRoleSweepLimit() && d->getBestScore() == 3) {
            show(m_pNodeSweep, true);
        } else {
            show(m_pNodeStar, true);
            show(m_pNodeSweep, false);
            // A best score of 2 shows the stars at index 0 and 1 and hides the one at index 2.
            for (int i = 0; i < 3; ++i) show(m_pStar[i], i < d->getBestScore());
        }
    }
    // Hidden first, so the warning shows only when the branch below finds a touchable dungeon with
    // a best score of 0.
    show(m_pNodeBattleWarn, false);
    if (d->getIsCanTouch()) {
        if (d->getBestScore() == 0 && m_pNodeBattleWarn) {
            // Clears the previous copy, since each refresh reads the warning layout into this node
            // again.
            m_pNodeBattleWarn->removeAllChildrenWithCleanup(true);
            m_pNodeBattleWarn->setVisible(true);
            QZ_LayoutFile::readInto(m_pNodeBattleWarn, kDungeonBattleWarn, nullptr);
        }
        if (m_MenuItem) {
            m_MenuItem->setEnabled(true);
            m_MenuItem->setVisible(true);
        }
    } else if (m_MenuItem) {
        // Only disables the button; its visibility stays as it was, so a locked dungeon can still
        // show it.
        m_MenuItem->setEnabled(false);
    }
    // Runs last because the branch above may have just shown the stars, which a pillage row must
    // not have.
    if (m_type == kTypePillage) show(m_pNodeStar, false);
}

// An empty line-up shows its own box and nothing else happens.
void QZ_NodeDungeonUnit::onBattleClick(engine::Ref*) {
    // The dungeon is tested first, so a row without one does not bring up the line-up box.
    if (!m_dungeon || QZ_TeamData::getInstance()->isTeamNone()) return;
    // The pillage layer is looked up separately because popupOf has no popup to give for this
    // type.
    if (m_type == kTypePillage) {
        if (auto* pillage = engine::findAncestor<QZ_LayerPillageDungeon>(this)) pillage->onGoBattle(m_dungeon);
        return;
    }
    if (QZ_DungeonPopup* popup = popupOf(this, m_type)) popup->onGoBattle(m_dungeon);
}

// The VIP level first, then a confirmation while energy is left, else the energy purchase.
void QZ_NodeDungeonUnit::onSweepClick(engine::Ref*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_Message* message = QZ_Message::sharedQZ_Message();
    if (role->getVipLevel() < role->getRoleSweepVip()) {
        std::string body = QZ_Format::fillKey("10000634", role->getRoleSweepVip());
        message->showMessage(text("30000208"), body.c_str(), text("30000154"), text("30000155"), role,
                             menu_selector(QZ_RoleData::goCharge), nullptr);
        return;
    }
    // Any energy above zero leads to the confirmation; the dungeon's own cost is not compared
    // here. The sweep itself starts in goSweep once the box is confirmed.
    if (role->getEnergy() > 0) {
        message->showMessage(text("10000639"), text("10000638"), text("30000670"), text("30000671"), this,
                             menu_selector(QZ_NodeDungeonUnit::goSweep), nullptr);
        return;
    }
    // With a limit of 5 and 5 purchases made, 0 are left and the purchase is not offered; with 3
    // made, the offer below names 2.
    int left = role->getNowBuyLimit(kBuyTimesEnergy) - static_cast<int>(role->getEnergyBuyTimes());
    if (left <= 0) {
        if (role->getVipLevel() > kNoPurchaseVipAbove) message->showMessage(text("10000637"));
        else message->showMessage(text("10000060"), text("30000508"), text("30000479"), text("30000013"), role,
                                  menu_selector(QZ_RoleData::goCharge), nullptr);
        return;
    }
    std::string body = QZ_Format::fillKey("10000059", role->getNeedGold(), left);
    message->showMessage(text("10000060"), body.c_str(), text("10000014"), text("30000013"), role,
                         menu_selector(QZ_RoleData::goBuyEnergy), menu_selector(QZ_RoleData::goSecondTip));
}

// The popup is searched for again at the time of confirming, so nothing has to be stored while the
// box is open. If the row no longer sits under a popup of its type, nothing happens.
void QZ_NodeDungeonUnit::goSweep(engine::Ref*) {
    if (QZ_DungeonPopup* popup = popupOf(this, m_type)) popup->onSweepGo(m_dungeon);
}
