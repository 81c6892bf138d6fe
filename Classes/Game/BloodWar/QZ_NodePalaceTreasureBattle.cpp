/*
 * Presents one dungeon of a chapter and starts its battle. The chapter id and index come from the
 * constructor; onResetWnd uses the index to fetch the dungeon and derives two things the battle
 * button later relies on, the dungeon id and the cleared flag. The flag comes from comparing that
 * id with the manager's current level. showDrop fills the two reward slots. Since the button reads
 * the stored flag and does not ask the manager again, the cell has to be reset after progress
 * changes.
 */
#include "Game/BloodWar/QZ_NodePalaceTreasureBattle.h"

#include "Game/BloodWar/BloodWarView.h"
#include "Game/BloodWar/PalaceTreasureIds.h"
#include "Game/BloodWar/QZ_ManagerPalaceTreasure.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/General/GerDisplay.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/Log.h"

using namespace PalaceTreasureIds;

namespace {
QZ_ManagerPalaceTreasure* pt() { return QZ_ManagerPalaceTreasure::getInstance(); }
}  // namespace

QZ_NodePalaceTreasureBattle* QZ_NodePalaceTreasureBattle::create(uint16_t chapterID, uint16_t index) {
    auto* cell = new QZ_NodePalaceTreasureBattle(chapterID, index);
    return engine::autoreleasedIfInit(cell, cell->init());
}

QZ_NodePalaceTreasureBattle::~QZ_NodePalaceTreasureBattle() {
    // A braced list in a range loop must hold a single pointer type, so nodes and labels each get
    // their own loop.
    for (engine::Node* n : {m_spriteBack, m_pItem0, m_pItem1, m_pNodeSweep, m_pNodeStar}) engine::safeRelease(n);
    for (engine::LabelTTF* l : {m_levelName, m_leftTimes, m_pExp, m_pMoney, m_pItem0Name, m_pItem1Name}) engine::safeRelease(l);
    QZ_RELEASE_MEMBER_ARRAY(m_star);
    engine::safeRelease(m_menu);
}

bool QZ_NodePalaceTreasureBattle::init() {
    if (!QZ_LayerWindow::init()) return false;
    engine::Node* root = QZ_LayoutFile::readInto(this, kDungeonLayout, this);
    // The row layout is drawn from its corner: shift it so the cell is centred on its origin.
    engine::Size size = getCellSize();
    // Needs the layout read first, because the size comes from the bound back sprite. A cell of
    // 600 x 120 moves its root 300 left and 60 down; without the sprite the size is zero and the
    // root stays put.
    if (root) root->setPosition(engine::Point(root->getPosition().x - size.width / 2, root->getPosition().y - size.height / 2));
    if (m_menu) m_menu->setSwallowsTouches(false);
    // Hidden once here; onResetWnd does not touch these two nodes.
    BloodWarView::show(m_pNodeStar, false);
    BloodWarView::show(m_pNodeSweep, false);
    onResetWnd();
    return true;
}

bool QZ_NodePalaceTreasureBattle::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("sprite_back", engine::Node*, m_spriteBack);
    QZ_BIND_MEMBER("level_name", engine::LabelTTF*, m_levelName);
    QZ_BIND_MEMBER("lefttimes", engine::LabelTTF*, m_leftTimes);
    // The layout numbers these stars from 1, so star1 goes to m_star[0], unlike the compose row,
    // which counts from 0.
    QZ_BIND_MEMBER_ARRAY("star%d", engine::Node*, m_star, 1);
    QZ_BIND_MEMBER("m_pExp", engine::LabelTTF*, m_pExp);
    QZ_BIND_MEMBER("m_pMoney", engine::LabelTTF*, m_pMoney);
    QZ_BIND_MEMBER("m_pItem0", engine::Node*, m_pItem0);
    QZ_BIND_MEMBER("m_pItem1", engine::Node*, m_pItem1);
    QZ_BIND_MEMBER("m_pItem0Name", engine::LabelTTF*, m_pItem0Name);
    QZ_BIND_MEMBER("m_pItem1Name", engine::LabelTTF*, m_pItem1Name);
    QZ_BIND_MEMBER("m_pNodeSweep", engine::Node*, m_pNodeSweep);
    QZ_BIND_MEMBER("m_pNodeStar", engine::Node*, m_pNodeStar);
    QZ_BIND_MEMBER("menu", engine::Menu*, m_menu);
    return false;
}

engine::SEL_MenuHandler QZ_NodePalaceTreasureBattle::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                    const std::string& selectorName) {
    QZ_BIND_MENU("onBattleClick", QZ_NodePalaceTreasureBattle::onBattleClick);
    QZ_BIND_MENU("onSweepClick", QZ_NodePalaceTreasureBattle::onSweepClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePalaceTreasureBattle::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodePalaceTreasureBattle::getCellSize() const {
    return m_spriteBack ? m_spriteBack->getContentSize() : engine::Size();
}

// An id without an item template shows " " and no icon; the name shows, in its quality colour
// when "quality.xml" has the star.
void QZ_NodePalaceTreasureBattle::showDrop(uint16_t itemID, engine::Node* holder, engine::LabelTTF* name) {
    ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(itemID);
    if (!t) {
        BloodWarView::setText(name, " ");
        return;
    }
    // The holder and the icon may each be missing; the name is still written below. The icon is
    // added to what the holder already has, so the caller empties it first.
    if (holder)
        if (QZ_NodeItem* icon = QZ_NodeItem::create(itemID)) {
            icon->setScale(kDropScale);
            holder->addChild(icon);
        }
    engine::Color3B colour;
    // qualityColor both fills the colour and reports whether it found one; on false the label
    // keeps the colour it had.
    if (name && GerDisplay::qualityColor(t->getItemStar(), 0, colour)) name->setColor(colour);
    BloodWarView::setText(name, t->name);
}

void QZ_NodePalaceTreasureBattle::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_DungeonData* dungeon = pt()->getChapterDataByIndex(m_index);
    // No dungeon at this index: the id, the cleared flag and the labels keep their earlier values.
    if (!dungeon) return;
    m_dungeonID = dungeon->getID();
    // Number 3 with the name X gives "第3回 X".
    BloodWarView::setText(m_levelName, engine::formatString("第%d回 %s", dungeon->getNumber(), dungeon->name.c_str()));
    // Compares dungeon ids, not the cell's index or the number in the title. At current level 12,
    // dungeon 12 counts as cleared and 13 as open. So does 14, which shows the same attempt text,
    // as the state belongs to the manager and not to one dungeon.
    if (m_dungeonID > pt()->getCurChapterLevel()) {
        // States other than 3 (1, 2 and anything unexpected) show no attempt left.
        BloodWarView::setText(m_leftTimes, pt()->getNextDungeonState() == kOneAttemptLeft ? "1" : "0");
        m_cleared = 0;
    } else {
        BloodWarView::setText(m_leftTimes, "0");
        m_cleared = 1;
    }
    BloodWarView::setText(m_pExp, engine::formatString("%d", dungeon->getExpRole()));
    BloodWarView::setText(m_pMoney, engine::formatString("%d", dungeon->getCoin()));
    // Both holders are emptied before they are refilled; otherwise each reset would stack another
    // icon on the last. It also removes the old icon when the new drop has no template.
    for (engine::Node* holder : {m_pItem0, m_pItem1})
        if (holder) holder->removeAllChildrenWithCleanup(true);
    showDrop(dungeon->getDropItem1(), m_pItem0, m_pItem0Name);
    showDrop(dungeon->getDropItem2(), m_pItem1, m_pItem1Name);
}

void QZ_NodePalaceTreasureBattle::onBattleClick(engine::Ref*) {
    // A cleared dungeon answers with a message and no request goes out.
    if (m_cleared) {
        BloodWarView::toastKey("90000251");
        return;
    }
    pt()->cs_hgbz_battle(m_chapterID, m_dungeonID);
}

// Does nothing, but the selector hook above takes its address, so removing it means removing that
// binding too.
void QZ_NodePalaceTreasureBattle::onSweepClick(engine::Ref*) {}
