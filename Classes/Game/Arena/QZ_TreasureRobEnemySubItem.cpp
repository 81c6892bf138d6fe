/*
 * Draws one rob target and starts the fight against it. The row holds no target data, only an
 * index into the list of QZ_TreasureScrambleManager. init reads the layout and binds the nodes,
 * setIndex then stores the index and fills them, and a click looks the target up again by the same
 * index. Until setIndex is called the row shows what the layout holds. Friend, enemy and emperor
 * marks are worked out from other managers at each reset.
 */
#include "Game/Arena/QZ_TreasureRobEnemySubItem.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_MoneySignEmperor.h"
#include "Game/Arena/ArenaText.h"
#include "Game/Arena/QZ_TreasureScrambleManager.h"
#include "Game/Arena/TreasureIds.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Role/RebornTemplete.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using ArenaText::setText;

namespace {
// Lets the reset switch nodes that the layout may not have bound.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

QZ_TreasureRobEnemySubItem* QZ_TreasureRobEnemySubItem::create() {
    auto* row = new QZ_TreasureRobEnemySubItem();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_TreasureRobEnemySubItem::~QZ_TreasureRobEnemySubItem() {
    // Labels and plain nodes need an array each, and the two sprites are released singly: a
    // pointer to a Sprite pointer does not convert to a pointer to a Node pointer, even though
    // Sprite derives from Node.
    engine::LabelTTF** labels[] = {&m_pRoleName, &m_pFightPower, &m_pRoleLevel, &m_pUnion, &m_pItemName};
    for (engine::LabelTTF** l : labels) engine::safeRelease(*l);
    engine::Node** nodes[] = {&m_pCannotFight, &m_pCellSize, &m_pNodeFight, &m_pNodeFriend, &m_pNodeEnemy, &m_pIsEmper};
    for (engine::Node** n : nodes) engine::safeRelease(*n);
    engine::safeRelease(m_pRoleIcon);
    engine::safeRelease(m_pSpriteRebornTag);
}

bool QZ_TreasureRobEnemySubItem::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, TreasureIds::kTargetRowLayout, this);
    return true;
}

bool QZ_TreasureRobEnemySubItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                           engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("roleName", engine::LabelTTF*, m_pRoleName);
    QZ_BIND_MEMBER("fightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("roleLevel", engine::LabelTTF*, m_pRoleLevel);
    QZ_BIND_MEMBER("roleIcon", engine::Sprite*, m_pRoleIcon);
    QZ_BIND_MEMBER("CannotFight", engine::Node*, m_pCannotFight);
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_pCellSize);
    QZ_BIND_MEMBER("nodeFight", engine::Node*, m_pNodeFight);
    QZ_BIND_MEMBER("nodeFriend", engine::Node*, m_pNodeFriend);
    QZ_BIND_MEMBER("nodeEnemy", engine::Node*, m_pNodeEnemy);
    QZ_BIND_MEMBER("m_pIsEmper", engine::Node*, m_pIsEmper);
    QZ_BIND_MEMBER("m_pUnion", engine::LabelTTF*, m_pUnion);
    QZ_BIND_MEMBER("itemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("m_pSpriteRebornTag", engine::Sprite*, m_pSpriteRebornTag);
    // A drag that starts on the row still scrolls the list.
    if (target == this && memberName == "scrollmenu") {
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_TreasureRobEnemySubItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onClickItem", QZ_TreasureRobEnemySubItem::onClickItem);
    return nullptr;
}

engine::SEL_ControlHandler QZ_TreasureRobEnemySubItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Must follow init, since the reset it triggers writes into the bound nodes.
void QZ_TreasureRobEnemySubItem::setIndex(uint32_t index) {
    m_index = index;
    onResetWnd();
}

void QZ_TreasureRobEnemySubItem::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    const auto& targets = QZ_TreasureScrambleManager::getInstance()->getFightRoleList121();
    // The index may lie past the end if the list has become shorter: with two targets, index 2
    // stops here and the row keeps its present content.
    if (m_index >= targets.size()) return;
    const sRoleInformation121& t = targets[m_index];
    // Clears the marks first, because the code below only shows the ones that apply and a second
    // reset could otherwise leave an old friend or enemy mark standing.
    for (engine::Node* n : {m_pNodeFight, m_pNodeFriend, m_pNodeEnemy}) show(n, false);
    setText(m_pRoleName, t.name);
    setText(m_pRoleLevel, engine::formatString("%d", static_cast<int>(t.level)));
    std::string power;
    QZ_TeamData::getInstance()->formatFightPower(t.fightPower, power);
    setText(m_pFightPower, power);
    show(m_pCannotFight, false);
    if (QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(t.titleID)) {
        // A non-zero sex takes the M card and 0 the F card. If the title or the sprite frame is
        // not found, the icon keeps its present picture.
        const char* card = t.sex ? title->getMCardFrame() : title->getFCardFrame();
        if (m_pRoleIcon)
            if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(card))
                m_pRoleIcon->setDisplayFrame(frame);
    }
    if (t.rebirthCount > 0 && m_pSpriteRebornTag) {
        m_pSpriteRebornTag->setVisible(true);
        // The tag is already visible at this point, so a rebirth count without a template row
        // shows it with the picture it has.
        if (RebornTemplete* row = QZ_RolePicture::getRebornTemByNum(t.rebirthCount))
            QZ_RolePicture::apply(m_pSpriteRebornTag, row->getFramePic());
    }
    QZ_FriendManager* friends = QZ_FriendManager::getInstance();
    const bool isFriend = QZ_FriendManager::listHolds(friends->getFriendList(), t.roleID);
    show(m_pNodeFriend, isFriend);
    // The friend mark wins: a role on both lists shows only as a friend, and the enemy list is not
    // searched for it.
    if (!isFriend) show(m_pNodeEnemy, QZ_FriendManager::listHolds(friends->getEnemyList(), t.roleID));
    const std::string& emperor = QZ_MoneyEevntManager::getInstance()->getSignEmperor()->getEmperorName();
    // The emperor is matched by name, not by role id. The empty test matters because an empty
    // emperor name would otherwise equal the name of a target that has none.
    show(m_pIsEmper, !emperor.empty() && t.name == emperor);
    // A target without a guild gets a blank label instead of the guild text filled with an empty
    // name.
    setText(m_pUnion, t.guildName.empty() ? std::string() : QZ_Format::fillKey("30000366", t.guildName));
    show(m_pNodeFight, true);
    setText(m_pItemName, ItemManager::getInstance()->getItemNameByTid(t.itemTypeID));
}

void QZ_TreasureRobEnemySubItem::onClickItem(engine::Ref*) {
    engine::log("onClickItem");
    QZ_TreasureScrambleManager* treasure = QZ_TreasureScrambleManager::getInstance();
    const auto& targets = treasure->getFightRoleList121();
    // The list is read anew at the click and may have changed since the row was drawn, so the
    // index is checked again before use.
    if (m_index >= targets.size()) return;
    // A copy, not a reference: the calls below go to the manager that owns the list, and a
    // reference would dangle if one of them replaced its contents.
    const sRoleInformation121 t = targets[m_index];
    if (t.itemTypeID == 0) engine::log("roleInfo.itemTypeID==0");
    treasure->cs_plunder_fight(t.roleID, t.itemTypeID);
    // The panel reads this material back to name the piece in its success text, so it has to be
    // the item of the target just chosen.
    treasure->setCurrentRobMaterial(t.itemTypeID);
    treasure->fightRoleName(t.name);
    // A click on a row is a first fight against the chosen target, so the repeat flag is cleared.
    treasure->setIsFightAgain(false);
}
