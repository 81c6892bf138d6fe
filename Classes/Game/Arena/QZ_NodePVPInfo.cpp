/*
 * Draws one ladder entry and starts a fight or a look at its player. init picks a layout by rank,
 * reads it to bind the nodes, and then draws through onResetWnd, which is refreshData without a
 * new entry; the same refreshData can later swap the entry and redraw. The texts come from the
 * retained entry, while the title, friend, emperor and role singletons are asked again at a
 * redraw. Clicks use the same entry, so a row without one ignores them.
 */
#include "Game/Arena/QZ_NodePVPInfo.h"

#include "Common/QZ_Format.h"
#include "Common/Util.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Arena/PvpBuyPrompt.h"
#include "Game/Arena/QZ_DataPVPManager.h"
#include "Game/Arena/QZ_DataPVPRank.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Role/RebornTemplete.h"
#include "Game/Social/QZ_FriendManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

using namespace ArenaIds;

namespace {
constexpr float kFightWait = 60.0f;
constexpr size_t kUnionBytes = 100;

// The texts are matched to the fields of PvpBuyPromptTexts by position, so the order here must
// follow the struct's declaration.
const PvpBuyPromptTexts kBuyTexts = {"30000606", "30000605", "30000604", "30000600", "30000601",
                                     "30000603", "30000602", "30000583", "30000584"};

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
}  // namespace

QZ_NodePVPInfo* QZ_NodePVPInfo::create(QZ_DataPVPRank* entry, bool tutorial) {
    auto* row = new QZ_NodePVPInfo();
    return engine::autoreleasedIfInit(row, row->init(entry, tutorial));
}

QZ_NodePVPInfo::~QZ_NodePVPInfo() {
    engine::safeRelease(m_entry);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pRoleIcon, m_pRoleRank, m_pRoleLevel, m_pFightPower, m_pRoleName, m_pIsEmper, m_pUnion, m_pNodeEnemy,
             m_pNodeFriend, m_pNodeBattle, m_pNodeCheck, m_pSpriteRebornTag})
        engine::safeRelease(n);
}

const char* QZ_NodePVPInfo::layoutOfRank(uint16_t rank) {
    switch (rank) {
        case 1: return kLadderRowTop1;
        case 2: return kLadderRowTop2;
        case 3: return kLadderRowTop3;
        default: return rank > 10 ? kLadderRowLayout : kLadderRowTop4;
    }
}

bool QZ_NodePVPInfo::init(QZ_DataPVPRank* entry, bool tutorial) {
    if (!QZ_LayerWindow::init()) return false;
    // A null entry is only logged: it counts as rank 0 for the layout, and the row is still
    // created, with its marks and buttons hidden by refreshData.
    if (!entry) QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
    // The flag must be set before the layout is read, because onAssignCCBMemberVariable tests it
    // during the reading.
    m_tutorial = tutorial;
    m_entry = entry;
    engine::safeRetain(m_entry);
    // The layout is chosen once. A later refreshData with an entry of another rank changes the
    // texts but not the layout.
    m_layout = layoutOfRank(entry ? entry->getRoleRank() : 0);
    QZ_LayoutFile::readInto(this, m_layout, this);
    onResetWnd();
    return true;
}

bool QZ_NodePVPInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                               engine::Node* node) {
    if (m_tutorial) QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("roleIcon", engine::Sprite*, m_pRoleIcon);
    QZ_BIND_MEMBER("roleRank", engine::LabelTTF*, m_pRoleRank);
    QZ_BIND_MEMBER("roleLevel", engine::LabelTTF*, m_pRoleLevel);
    QZ_BIND_MEMBER("fightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER("roleName", engine::LabelTTF*, m_pRoleName);
    QZ_BIND_MEMBER("m_pIsEmper", engine::LabelTTF*, m_pIsEmper);
    QZ_BIND_MEMBER("m_pUnion", engine::LabelTTF*, m_pUnion);
    QZ_BIND_MEMBER("nodeEnemy", engine::Node*, m_pNodeEnemy);
    QZ_BIND_MEMBER("nodeFriend", engine::Node*, m_pNodeFriend);
    QZ_BIND_MEMBER("nodeBattle", engine::Node*, m_pNodeBattle);
    QZ_BIND_MEMBER("nodeCheck", engine::Node*, m_pNodeCheck);
    QZ_BIND_MEMBER("m_pSpriteRebornTag", engine::Sprite*, m_pSpriteRebornTag);
    // With swallowing off, a drag that begins on the row's menu can also reach what lies beneath.
    // The name counts as handled even when the node is no menu.
    if (target == this && memberName == "scrollmenu") {
        if (auto* menu = dynamic_cast<engine::Menu*>(node)) menu->setSwallowsTouches(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_NodePVPInfo::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                     const std::string& selectorName) {
    QZ_BIND_MENU("onFightClicked", QZ_NodePVPInfo::onFightClicked);
    QZ_BIND_MENU("onCheckClicked", QZ_NodePVPInfo::onCheckClicked);
    QZ_BIND_MENU("onCompareClick", QZ_NodePVPInfo::onCompareClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodePVPInfo::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodePVPInfo::onResetWnd() { refreshData(nullptr); }

bool QZ_NodePVPInfo::isOwn() const {
    return m_entry && m_entry->getRoleID() == static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
}

// A title or rebirth row that is missing leaves the face or the badge's picture as laid out.
void QZ_NodePVPInfo::refreshData(QZ_DataPVPRank* entry) {
    // The new entry is retained before the old one is released, so it survives even if the old one
    // held the last reference to it. Passing the entry already kept changes no count and just
    // redraws.
    if (entry && entry != m_entry) {
        entry->retain();
        engine::safeRelease(m_entry);
        m_entry = entry;
    }
    // These four start hidden, so a redraw carries over no button or mark from the former entry,
    // and a row without an entry shows none of them.
    for (engine::Node* n : {m_pNodeCheck, m_pNodeBattle, m_pNodeFriend, m_pNodeEnemy}) show(n, false);
    if (!m_entry) return;

    if (QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(m_entry->getRoleTitle())) {
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        // The sheet has to be in the cache before the lookup, which searches loaded frames.
        frames->addSpriteFramesWithFile(kFaceSheet);
        const char* face = m_entry->getIsMale() ? title->getMFaceFrame() : title->getFFaceFrame();
        if (engine::SpriteFrame* frame = frames->findSpriteFrame(face))
            if (m_pRoleIcon) m_pRoleIcon->setDisplayFrame(frame);
    }
    if (m_entry->getRebornNum() != 0 && m_pSpriteRebornTag) {
        m_pSpriteRebornTag->setVisible(true);
        if (RebornTemplete* row = QZ_RolePicture::getRebornTemByNum(m_entry->getRebornNum()))
            QZ_RolePicture::apply(m_pSpriteRebornTag, row->getFramePic());
    }

    setText(m_pFightPower, Util::getShortDesc(m_entry->getRoleFightPower()));
    setText(m_pRoleLevel, std::to_string(m_entry->getRoleLevel()));
    setText(m_pRoleRank, std::to_string(m_entry->getRoleRank()));
    setText(m_pRoleName, m_entry->name);

    QZ_FriendManager* friends = QZ_FriendManager::getInstance();
    bool isFriend = QZ_FriendManager::listHolds(friends->getFriendList(), m_entry->getRoleID());
    show(m_pNodeFriend, isFriend);
    // Friend wins: a player on both lists gets the friend mark alone.
    if (!isFriend) show(m_pNodeEnemy, QZ_FriendManager::listHolds(friends->getEnemyList(), m_entry->getRoleID()));

    bool own = isOwn();
    // Another player's row gets one button, fight if the entry allows it and check if not; the own
    // row gets neither.
    if (m_entry->getCanFight() && !own) show(m_pNodeBattle, true);
    else if (!own) show(m_pNodeCheck, true);

    const std::string& emperor = QZ_MoneyEevntManager::getInstance()->getSignEmperor()->getEmperorName();
    // The empty test keeps an entry without a name from matching while there is no emperor.
    show(m_pIsEmper, !emperor.empty() && m_entry->name == emperor);

    // Without a guild the text is set to empty rather than skipped, which clears a former entry's
    // guild.
    std::string guild;
    if (!m_entry->guildName.empty()) guild = Util::fitBuffer(QZ_Format::fillKey("30000607", m_entry->guildName), kUnionBytes);
    setText(m_pUnion, guild);
}

void QZ_NodePVPInfo::onFightClicked(engine::Ref*) {
    if (!m_entry) return;
    // With no fights left the click sends nothing and opens the purchase prompt instead.
    if (QZ_RoleData::getInstance()->getPVPTimes() != 0) {
        engine::log("onFightClicked");
        QZ_DataPVPManager* ladder = QZ_DataPVPManager::getInstance();
        ladder->cs_pvp_fight(m_entry->getRoleID(), m_entry->getRoleRank());
        ladder->setTarget(m_entry);
        QZ_Message::sharedQZ_Message()->showMessage("", kFightWait);
        return;
    }
    PvpBuyPrompt::show(kBuyTexts);
}

void QZ_NodePVPInfo::viewOther(const char* line) {
    // Both clicks end here and differ only in the logged line; asking about oneself is dropped
    // before anything is sent.
    if (!m_entry || isOwn()) return;
    engine::log("%s", line);
    QZ_TeamData::getInstance()->cs_ger_view_other(m_entry->getRoleID(), 0);
}

void QZ_NodePVPInfo::onCheckClicked(engine::Ref*) { viewOther("onCheckClicked."); }

void QZ_NodePVPInfo::onCompareClick(engine::Ref*) { viewOther("onCompareClicked."); }
