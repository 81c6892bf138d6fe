/*
 * Fills a screen from its layout, paints it from the event manager's state and turns touches into
 * move requests or marks. The visibility of the m_pUp nodes is the live mark, and m_protect is
 * only a saved copy that onResetWnd paints back over it. A drag sends a request and leaves the
 * line-up alone; the reply handler later swaps marks and cards. A tap changes marks locally, and
 * they are read when the challenge is sent. init must bind the layout and copy the reset flag and
 * rank before the first onResetWnd, which uses them all.
 */
#include "Game/Dungeon/QZ_LayerChangban.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Activity/QZ_LayerNewFuncTip.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_CBDungeonData.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/General/GerData.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/MenuItem.h"
#include "engine/actions/MoveTo.h"

using namespace EventIds;

namespace {
constexpr const char* kLayout = "ccbfiles/gui_main_longboard.ccbi";
// Must match the cases in onServerMsgRecv: a number handled only there never reaches the screen
// through this list, and one added only here falls into the default case.
constexpr uint16_t kHeard[] = {kGerMovePosReply, kCbInfoReply, kCbFightReply, kCbBuyBuffReply,
                               kCbPassRewardReply, kCbRankPush, kCbResetReply, kCbPassReply};
const engine::Color3B kNoChallengeColour(77, 77, 77);

QZ_EventManager* events() { return QZ_EventManager::getInstence(); }
// Takes null because a layout may leave a member unbound.
void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}
}  // namespace

QZ_LayerChangban* QZ_LayerChangban::create() {
    auto* screen = new QZ_LayerChangban();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerChangban::~QZ_LayerChangban() {
    // Goes first, so that no reply is delivered to a screen that is being taken apart.
    CampaignWire::unlistenAll(this);
    // The callback set in onBuffReply captures this, and another owner could keep the animation
    // manager alive after the release below.
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    engine::safeRelease(m_pAnimationManager);
    for (auto* list : {m_pNodeGer, m_pUp, m_pNotice}) for (int i = 0; i < kPositions; ++i) engine::safeRelease(list[i]);
    QZ_RELEASE_MEMBER_ARRAY(m_pGerName);
    QZ_RELEASE_MEMBER_ARRAY(m_pItem);
    // Each member bound in onAssignCCBMemberVariable is released in this destructor; a new binding
    // needs its release here as well.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pTitle, m_pTimes, m_pMoney, m_pEffect, m_pAutoFight, m_pOneAutoFight, m_pUpNum, m_pToAid, m_pHasAid,
             m_pBossLevel, m_goBattle, m_goReset, m_pFightNode, m_pRectifyArmy})
        engine::safeRelease(n);
}

bool QZ_LayerChangban::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_TeamData::getInstance();  // the line-up hears 10410 before the screen
    // Binds the node members through onAssignCCBMemberVariable, so the code that touches them has
    // to come after this.
    QZ_LayoutFile::readInto(this, kLayout, this, m_pAnimationManager);
    // Copies, not live views: later the info reply renews m_reset and the rank push renews m_rank.
    m_reset = events()->getCBReset() ? 1 : 0;
    m_rank = events()->getCBRank();
    for (int i = 0; i < kPositions; ++i) {
        show(m_pUp[i], false);
        // The count behind surplus is taken here alone. onMoveReply ignores buildCard's result,
        // since a swap does not change the number of generals.
        if (buildCard(i, " ")) ++m_gerCount;
    }
    // onResetWnd fills only the first two drop labels.
    show(m_pItem[2], false);
    show(m_pEffect, false);
    // 0 means no level noted, which keeps onResetWnd from opening the new-function tip before a
    // first battle click.
    m_notedLevel = 0;
    cleanProtectPosition();
    onResetWnd();
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    // A touch claimed by ccTouchBegan stops here; one it refuses goes on to the layers below.
    setSwallowsTouches(true);
    setTouchEnabled(true);
    for (uint16_t n : kHeard) CampaignWire::listen(this, n, callfuncND_selector(QZ_LayerChangban::onServerMsgRecv));
    return true;
}

// The holder emptied and named blank; a general there gets its card and its name in its quality
// colour. True when the position holds a general.
bool QZ_LayerChangban::buildCard(int position, const char* blank) {
    // The card must be the holder's first child, because cardOf takes child 0 for it; an old card
    // left in place would be the one dragged.
    if (m_pNodeGer[position]) m_pNodeGer[position]->removeAllChildren();
    if (m_pGerName[position]) m_pGerName[position]->setString(blank);
    TeamDataStruct* slot = QZ_TeamData::getInstance()->getTeamPos(position);
    GerData* ger = slot ? slot->getGer() : nullptr;
    if (!ger) return false;
    QZ_NodeGer* card = QZ_NodeGer::create(ger->getGerTypeID(), static_cast<short>(ger->getGerLevel()),
                                          static_cast<short>(ger->getGerQuallity()));
    // A card that could not be created still leaves the name set and the result true, so the
    // general counts towards the surplus.
    if (card && m_pNodeGer[position]) {
        m_pNodeGer[position]->addChild(card);
        // The card's frame sprite sets the touch area; a frame without a size, the holder's.
        const engine::Size frame = card->getSize();
        // One size serves all six positions in itemForTouch, and the last card built sets it.
        m_cardSize = frame.width > 0 ? frame : m_pNodeGer[position]->getContentSize();
    }
    if (m_pGerName[position]) {
        m_pGerName[position]->setString(CampaignText::gerName(ger->getGerTypeID(), ger->getGerQuallity()));
        CampaignText::colourByQuality(m_pGerName[position],
                                      CampaignText::gerQualityKey(ger->getGerTypeID(), ger->getGerQuallity()));
    }
    return true;
}

bool QZ_LayerChangban::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pTitle", engine::LabelTTF*, m_pTitle);
    // The last argument is the layout's number for element 0: "m_pItem1" goes into m_pItem[0].
    QZ_BIND_MEMBER_ARRAY("m_pItem%d", engine::LabelTTF*, m_pItem, 1);
    QZ_BIND_MEMBER("m_pTimes", engine::LabelTTF*, m_pTimes);
    QZ_BIND_MEMBER_ARRAY("m_pNodeGer%d", engine::Node*, m_pNodeGer, 1);
    QZ_BIND_MEMBER_ARRAY("m_pGerName%d", engine::LabelTTF*, m_pGerName, 1);
    // Here the number stands inside the name, so "m_p1Up" goes into m_pUp[0].
    QZ_BIND_MEMBER_ARRAY("m_p%dUp", engine::Node*, m_pUp, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNotice%d", engine::Node*, m_pNotice, 1);
    QZ_BIND_MEMBER("m_pMoney", engine::LabelTTF*, m_pMoney);
    QZ_BIND_MEMBER("m_pEffect", engine::Node*, m_pEffect);
    QZ_BIND_MEMBER("m_pAutoFight", engine::MenuItem*, m_pAutoFight);
    QZ_BIND_MEMBER("m_pOneAutoFight", engine::MenuItem*, m_pOneAutoFight);
    QZ_BIND_MEMBER("m_pUpNum", engine::LabelTTF*, m_pUpNum);
    QZ_BIND_MEMBER("m_pToAid", engine::Node*, m_pToAid);
    QZ_BIND_MEMBER("m_pHasAid", engine::Node*, m_pHasAid);
    QZ_BIND_MEMBER("m_pBossLevel", engine::LabelTTF*, m_pBossLevel);
    QZ_BIND_MEMBER("goBattle", engine::Node*, m_goBattle);
    QZ_BIND_MEMBER("goReset", engine::Node*, m_goReset);
    QZ_BIND_MEMBER("m_pFightNode", engine::Node*, m_pFightNode);
    QZ_BIND_MEMBER("m_pRectifyArmy", engine::Node*, m_pRectifyArmy);
    return false;
}

engine::SEL_MenuHandler QZ_LayerChangban::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                        const std::string& selectorName) {
    QZ_BIND_MENU("onAddBuffClick", QZ_LayerChangban::onAddBuffClick);
    QZ_BIND_MENU("onBattleClick", QZ_LayerChangban::onBattleClick);
    QZ_BIND_MENU("onOneBattleClick", QZ_LayerChangban::onOneBattleClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerChangban::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Node* QZ_LayerChangban::getMember(const std::string& name) const {
    // Null is the answer both for a name outside this table and for a listed member that the
    // layout left unbound.
    const std::pair<const char*, engine::Node*> members[] = {
        {"m_pTitle", m_pTitle}, {"m_pItem1", m_pItem[0]}, {"m_pItem2", m_pItem[1]}, {"m_pItem3", m_pItem[2]},
        {"m_pTimes", m_pTimes}, {"m_pMoney", m_pMoney}, {"m_pEffect", m_pEffect}, {"m_pAutoFight", m_pAutoFight},
        {"m_pUpNum", m_pUpNum}, {"m_pToAid", m_pToAid}, {"m_pHasAid", m_pHasAid}, {"m_pBossLevel", m_pBossLevel},
        {"goBattle", m_goBattle}, {"m_pFightNode", m_pFightNode}, {"m_pRectifyArmy", m_pRectifyArmy},
        {"m_pGerName1", m_pGerName[0]}, {"m_pNotice1", m_pNotice[0]}};
    for (const auto& m : members)
        if (name == m.first) return m.second;
    return nullptr;
}

void QZ_LayerChangban::onExit() {
    // The completion callback that would hide the effect is dropped next, so the effect is hidden
    // by hand. The screen may come back after this: a fight is pushed over it as a scene, and its
    // listeners stay until the destructor.
    show(m_pEffect, false);
    if (m_pAnimationManager) m_pAnimationManager->clearAnimationCompletedCallback();
    QZ_LayerWindow::onExit();
}

// Null when the current id has no row, so callers check before use.
QZ_CBDungeonData* QZ_LayerChangban::currentRow() const {
    return events()->getCBDDungeonByID(events()->getCBDungeonID());
}

int QZ_LayerChangban::surplus() const {
    QZ_CBDungeonData* row = currentRow();
    // With 6 generals and a limit of 4 this gives 2; with 3 generals it gives -1, which callers
    // treat as no surplus. The cast keeps the subtraction signed.
    return row ? m_gerCount - static_cast<int>(row->getCanUpNum()) : 0;
}

// "%s*1" with the item's name in its quality colour; hidden for an item without a template.
void QZ_LayerChangban::showDrop(engine::LabelTTF* label, uint16_t itemID) {
    if (!label) return;
    if (!ItemManager::getInstance()->getItemTempleteByID(itemID)) {
        label->setVisible(false);
        return;
    }
    // The label is reused from row to row and may have been hidden for the previous one.
    label->setVisible(true);
    label->setString(QZ_Format::fill("%s*1", ItemManager::getInstance()->getItemNameByTid(itemID)));
    CampaignText::colourByQuality(label, CampaignText::itemQualityKey(itemID));
}

// Repaints everything from current state, and may also send the pass reward request, so a call is
// more than a redraw.
void QZ_LayerChangban::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    QZ_EventManager* ev = events();
    if (m_reset) {
        show(m_pFightNode, false);
        show(m_pRectifyArmy, true);
        // Must come before refreshProtectPic, which would otherwise show the previous round's
        // marks again.
        cleanProtectPosition();
    } else {
        show(m_pFightNode, true);
        show(m_pRectifyArmy, false);
        show(m_goBattle, true);
    }
    refreshProtectPic();
    // Has to precede the messages shown further down, or it would take them away too.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    // The marks were just repainted from the flags, so the memory of the last tap no longer
    // applies; tapped then falls back to the first visible mark.
    m_lastMarked = -1;
    if (m_pTimes) m_pTimes->setString(QZ_Format::fill("%d", ev->getCBTimes()));
    if (m_pMoney) m_pMoney->setString(QZ_Format::fillKey("30000175", ev->getCBBuffGold()));
    // Without a row the title, drops and surplus text keep what they showed before.
    if (QZ_CBDungeonData* row = currentRow()) {
        if (m_pTitle) m_pTitle->setString(row->name);
        showDrop(m_pItem[0], row->getDropItem1());
        showDrop(m_pItem[1], row->getDropItem2());
        int over = surplus();
        if (m_pUpNum)
            m_pUpNum->setString(over > 0 ? QZ_Format::fillKey("30000177", over) : QZ_TextMgr::getText("30000176"));
    }
    bool noChallenge = ev->getCBTimes() == 0;
    if (noChallenge) {
        if (m_pAutoFight) m_pAutoFight->setColor(kNoChallengeColour);
        if (m_goBattle) m_goBattle->setColor(kNoChallengeColour);
    }
    // Stays clickable even when greyed, so that a click can still be answered with a message.
    if (m_pAutoFight) m_pAutoFight->setEnabled(true);
    if (m_pBossLevel) m_pBossLevel->setString(QZ_Format::fill("%d", m_rank));
    // A waiting reward comes before the no-challenge message and the level tip. The noted level is
    // left as it was, so a later repaint can still show the tip.
    if (ev->getCBGetPassReward() == 1) {
        QZ_Message::sharedQZ_Message()->showMessage("", 15.0f);
        ev->cs_get_pass_reward();
    } else {
        if (noChallenge) QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("30000178").c_str());
        int level = static_cast<int>(QZ_RoleData::getInstance()->getLevel());
        // Noted 29 at the battle click and 30 now: the tip opens once, and 30 is stored first so
        // the next repaint stays quiet.
        if (m_notedLevel != 0 && level != m_notedLevel) {
            m_notedLevel = level;
            QZ_LayerNewFuncTip::getIsGoNewTip(nullptr, nullptr);
        }
    }
    show(m_pHasAid, ev->getIs_Buff() == 1);
    show(m_pToAid, ev->getIs_Buff() != 1);
}

// --- marks

bool QZ_LayerChangban::isMarked(int position) const {
    // The range check lets callers pass -1, such as an empty m_lastMarked; an unbound node counts
    // as unmarked.
    return position >= 0 && position < kPositions && m_pUp[position] && m_pUp[position]->isVisible();
}

int QZ_LayerChangban::getSelectCount() const {
    int n = 0;
    for (int i = 0; i < kPositions; ++i) n += isMarked(i) ? 1 : 0;
    return n;
}

void QZ_LayerChangban::checkProtectPosition() {
    // onBattleClick saves here before anything else, so the marks survive the repaints that follow
    // a fight.
    for (int i = 0; i < kPositions; ++i) m_protect[i] = isMarked(i);
}

void QZ_LayerChangban::cleanProtectPosition() {
    for (bool& p : m_protect) p = false;
}

void QZ_LayerChangban::refreshProtectPic() {
    // Overwrites the live marks: one tapped since the last checkProtectPosition is lost, so save
    // first whatever must outlast a repaint.
    for (int i = 0; i < kPositions; ++i) show(m_pUp[i], m_protect[i]);
}

// --- touches: drag to reorder, tap to mark

int QZ_LayerChangban::itemForTouch(engine::Touch* touch) const {
    for (int i = 0; i < kPositions; ++i) {
        if (!m_pNodeGer[i]) continue;
        // The card rests at its holder's origin, so the area is centred on 0: a width of 100
        // accepts x from -50 to 50, edges included. Where areas overlap, the lowest position wins.
        engine::Point p = m_pNodeGer[i]->convertTouchToNodeSpace(touch);
        if (p.x >= -m_cardSize.width / 2 && p.x <= m_cardSize.width / 2 && p.y >= -m_cardSize.height / 2 &&
            p.y <= m_cardSize.height / 2)
            return i;
    }
    return -1;
}

namespace {
engine::Node* cardOf(engine::Node* holder) {
    engine::Array* children = holder ? holder->getChildren() : nullptr;
    return children && children->count() ? static_cast<engine::Node*>(children->objectAtIndex(0)) : nullptr;
}
}  // namespace

bool QZ_LayerChangban::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touched = itemForTouch(touch);
    // An empty position refuses the touch, so it can neither be dragged nor marked, though a card
    // may be dropped on it.
    if (m_touched < 0 || !cardOf(m_pNodeGer[m_touched])) {
        m_touched = -1;
        return false;
    }
    engine::Node* holder = m_pNodeGer[m_touched];
    // Lifts the holder over siblings at order 0 while its card is dragged; ccTouchEnded and
    // ccTouchCancelled put it back.
    if (holder->getParent()) holder->getParent()->reorderChild(holder, 1);
    return true;
}

void QZ_LayerChangban::ccTouchMoved(engine::Touch* touch, engine::Event*) {
    if (m_touched < 0) return;
    for (engine::Node* n : m_pNotice) show(n, false);
    engine::Node* holder = m_pNodeGer[m_touched];
    // A child's position is in its parent's space, hence the conversion through the holder.
    if (engine::Node* card = cardOf(holder)) card->setPosition(holder->convertTouchToNodeSpace(touch));
}

void QZ_LayerChangban::moveCardBack(int position) {
    if (engine::Node* card = cardOf(m_pNodeGer[position]))
        card->runAction(engine::MoveTo::create(kCardBackSeconds, engine::Point(0.0f, 0.0f)));
}

void QZ_LayerChangban::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    int from = m_touched;
    // Cleared before any early return, so no later touch event acts on a finished drag.
    m_touched = -1;
    if (from < 0) return;
    for (engine::Node* n : m_pNotice) show(n, true);
    engine::Node* holder = m_pNodeGer[from];
    if (holder->getParent()) holder->getParent()->reorderChild(holder, 0);
    int to = itemForTouch(touch);
    // The card slides home even when a move is requested, because the order changes only with the
    // reply, which rebuilds both holders. A refused move needs no undoing.
    moveCardBack(from);
    if (to < 0) return;
    if (to != from) {
        QZ_Message::sharedQZ_Message()->showMessage("", 15.0f);
        // Positions count from 1 on the wire: a drag from index 0 to index 2 sends 1 and 3, and
        // onMoveReply subtracts 1 again.
        QZ_TeamData::getInstance()->cs_ger_move_pos(static_cast<unsigned char>(from + 1), static_cast<unsigned char>(to + 1));
        m_lastMarked = -1;
        return;
    }
    // Any drag that ends over its own holder counts as a tap, however far it went in between.
    tapped(from);
}

void QZ_LayerChangban::ccTouchCancelled(engine::Touch*, engine::Event*) {
    // Restores what a touch changed, as ccTouchEnded does, but neither sends a move nor marks.
    if (m_touched < 0) return;
    for (engine::Node* n : m_pNotice) show(n, true);
    engine::Node* holder = m_pNodeGer[m_touched];
    if (holder->getParent()) holder->getParent()->reorderChild(holder, 0);
    moveCardBack(m_touched);
    m_touched = -1;
}

// A tap marks only while the line-up holds more generals than the dungeon allows: a marked
// position is unmarked; with the surplus already marked, one other mark goes first (the last
// marked, or else the first visible one of another position).
void QZ_LayerChangban::tapped(int position) {
    int over = surplus();
    if (!currentRow() || over <= 0) return;
    if (isMarked(position)) {
        show(m_pUp[position], false);
        // m_lastMarked may now name an unmarked position; the isMarked test below covers that.
        return;
    }
    // With a surplus of 2, marks on 0 and 3 and 3 the last, a tap on 5 clears 3 and leaves 0 and
    // 5. After a repaint the last is -1, so the same tap clears 0 instead. One tap clears at most
    // one mark, so a count above the surplus stays above it; onBattleClick only asks for at least
    // the surplus.
    if (getSelectCount() >= over) {
        int drop = m_lastMarked;
        if (drop < 0 || drop == position || !isMarked(drop)) {
            drop = -1;
            for (int i = 0; i < kPositions && drop < 0; ++i)
                if (i != position && isMarked(i)) drop = i;
        }
        if (drop >= 0) show(m_pUp[drop], false);
    }
    show(m_pUp[position], true);
    m_lastMarked = position;
}
