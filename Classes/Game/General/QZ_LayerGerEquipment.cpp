/*
 * Lets the player page through the generals of the team and look after the equipment, treasures
 * and growth of the chosen one. A strip of heads and a row of card pages are built from one list
 * and share m_nIndex; moveToIndex and the dragging of pages both go through changeSelect, which
 * stores m_gerID and m_kind. These two, with m_posIndex or m_lieuIndex, decide what the panels
 * show and what the buttons act on. Star-up runs as a chain of requests and replies through
 * onServerMsgRecv, and a power refresh reply marks the whole page for a redraw.
 */
#include "Game/General/QZ_LayerGerEquipment.h"

#include <cstdio>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/ScrollViewEX.h"
#include "Common/Util.h"
#include "Game/Activity/QZ_TutorialManager.h"
#include "Game/General/EquipActions.h"
#include "Game/General/EquipPageIds.h"
#include "Game/General/EquipView.h"
#include "Game/General/GerData.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/NoticeObject.h"
#include "Game/General/QZ_DestinyData.h"
#include "Game/General/QZ_DestinyManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerAidGerBatBox.h"
#include "Game/General/QZ_LayerGerCommand.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/General/QZ_LayerGerTeam.h"
#include "Game/General/QZ_LayerGerUniqueSkill.h"
#include "Game/General/QZ_LayerStarGer.h"
#include "Game/General/QZ_NodeGerAid.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/General/QZ_StarGerManager.h"
#include "Game/Item/ItemData.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_LayerRuneMain.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Team/LieutenantData.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/NodeNotice.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Actions.h"
#include "engine/Array.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

using namespace equip_page_ids;

namespace {


// Labels missing from the layout stay null, so the fill methods can pass any member without
// checking it.
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

void show(engine::Node* node, bool on) {
    if (node) node->setVisible(on);
}

int roleLevel() { return QZ_RoleData::getInstance()->getLevel(); }

}  // namespace

QZ_LayerGerEquipment* QZ_LayerGerEquipment::create(unsigned long long gerID) {
    QZ_LayerGerEquipment* page = new QZ_LayerGerEquipment();
    // The id passes through long long and is cast back to uint64_t in init, which keeps all 64
    // bits.
    return engine::autoreleasedIfInit(page, page->init(static_cast<long long>(gerID)));
}

QZ_LayerGerEquipment::~QZ_LayerGerEquipment() {
    // Comes first, so that no reply is delivered to a page that is being taken apart.
    listen(false);
    // The scroll views may outlive this page if something else still holds them; without a
    // delegate they cannot call scrollViewDidScroll on a destroyed object.
    if (m_pages) m_pages->setDelegate(nullptr);
    if (m_strip) m_strip->setDelegate(nullptr);
    engine::safeRelease(m_pages);
    engine::safeRelease(m_strip);
    engine::safeRelease(m_pScoller);
    engine::safeRelease(m_pNodeScroller);
    engine::safeRelease(m_pSpLeft);
    engine::safeRelease(m_pSpRight);
    engine::safeRelease(m_pNodeLibox);
    engine::safeRelease(m_pAidFightPower);
    engine::safeRelease(m_pGerLetterRankName);
    engine::safeRelease(m_pGerLetterRankName2);
    engine::safeRelease(m_pLabelFigterCovert);
    equip_view::releaseBoxes(m_boxes);
    QZ_RELEASE_MEMBER_ARRAY(m_pRedDot);
    engine::safeRelease(m_pMainGerCmd);
    engine::safeRelease(m_pNodeLiCmd);
    engine::safeRelease(m_pNodeMainInfo);
    engine::safeRelease(m_pNodeAidInfo);
    engine::safeRelease(m_pNodeGerStarMain);
    engine::safeRelease(m_pNodeGerStarAid);
    engine::safeRelease(m_pNodeScrollGerIdle);
    engine::safeRelease(m_pLabelGerIdleNum);
    engine::safeRelease(m_pBtnGerUniqueSkill);
    engine::safeRelease(m_pMenuRune);
    engine::safeRelease(m_pMenu);
}

// The layout comes first because it supplies the two holder nodes that size the scroll views. Both
// views must exist before onResetWnd, which uses them without a null check.
bool QZ_LayerGerEquipment::init(long long gerID) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    setZOrder(kZOrder);
    // Touches on the buttons are passed on, so that a drag which begins on one can still reach the
    // pages below.
    if (m_pMenu) m_pMenu->setSwallowsTouches(false);
    // Only a first guess at the page: onResetWnd brings the index back into range once the page
    // count is known.
    m_nIndex = equip_strip::startIndex(*QZ_TeamData::getInstance(), static_cast<uint64_t>(gerID));
    // Without the holder node the view gets an empty size and is not attached to the page, but it
    // still exists for the later calls.
    const engine::Size pageSize = m_pScoller ? m_pScoller->getContentSize() : engine::Size();
    m_pages = ScrollViewEX::create(pageSize, nullptr);
    // This reference is the page's own and is given back in the destructor; the same holds for
    // m_strip.
    engine::safeRetain(m_pages);
    m_pages->setDirection(engine::ScrollViewDirection::Horizontal);
    m_pages->setSwallowsTouches(false);
    m_pages->setDelegate(this);
    if (m_pScoller) m_pScoller->addChild(m_pages);
    const engine::Size stripSize = m_pNodeScroller ? m_pNodeScroller->getContentSize() : engine::Size();
    m_strip = engine::ScrollView::create(stripSize, nullptr);
    engine::safeRetain(m_strip);
    m_strip->setDirection(engine::ScrollViewDirection::Horizontal);
    // Both scroll views report to this page, so scrollViewDidScroll has to tell them apart.
    m_strip->setDelegate(this);
    if (m_pNodeScroller) {
        m_pNodeScroller->addChild(m_strip);
        m_pNodeScroller->setVisible(true);
    }
    m_locks = equip_strip::locksForLevel(roleLevel());
    listen(true);
    onResetWnd();
    return true;
}

// Turning it off removes every registration of this page at once, so the destructor need not know
// the message numbers.
void QZ_LayerGerEquipment::listen(bool on) {
    if (!on) {
        QZ_Replies::unregisterAll(this);
        return;
    }
    QZ_StarGerManager::getInstance();  // registered first, so it parses the star replies before the page
    // Three replies of the star-up chain and the power refresh share one handler, which sorts them
    // by message number.
    QZ_Replies::registerAll(this, {kStarInfoReply, kStarOpenOneReply, kStarActiveReply, kRefreshPower},
                            callfuncND_selector(QZ_LayerGerEquipment::onServerMsgRecv));
}

bool QZ_LayerGerEquipment::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    // The base class takes the names it knows first; what remains belongs to this page.
    QZ_BIND_BASE(EquipGerPage);
    QZ_BIND_MEMBER("m_pScoller", engine::Node*, m_pScoller);
    QZ_BIND_MEMBER("m_pNodeScroller", engine::Node*, m_pNodeScroller);
    QZ_BIND_MEMBER("m_pSpLeft", engine::Sprite*, m_pSpLeft);
    QZ_BIND_MEMBER("m_pSpRight", engine::Sprite*, m_pSpRight);
    QZ_BIND_MEMBER("node_libox", engine::Node*, m_pNodeLibox);
    QZ_BIND_MEMBER("m_pAidFightPower", engine::LabelTTF*, m_pAidFightPower);
    QZ_BIND_MEMBER("m_pGerLetterRankName", engine::LabelTTF*, m_pGerLetterRankName);
    QZ_BIND_MEMBER("m_pGerLetterRankName2", engine::LabelTTF*, m_pGerLetterRankName2);
    QZ_BIND_MEMBER("m_pLabelFigterCovert", engine::LabelTTF*, m_pLabelFigterCovert);
    // The boxes are matched only for names that target this page. A name that bindBoxes takes ends
    // the search here.
    if (target == this && equip_view::bindBoxes(m_boxes, memberName, node, true)) return true;
    // The order is relied on by onResetNodeNotice: 0 to 2 are the equipment slots, 3 to 5 the
    // treasures, then level, rank and star. Moving an entry makes the dot of another button light
    // up.
    QZ_BIND_MEMBER("m_pNodeWeapon", engine::Node*, m_pRedDot[0]);
    QZ_BIND_MEMBER("m_pNodeEquip", engine::Node*, m_pRedDot[1]);
    QZ_BIND_MEMBER("m_pNodeHorse", engine::Node*, m_pRedDot[2]);
    QZ_BIND_MEMBER("m_pNodeTreasure1", engine::Node*, m_pRedDot[3]);
    QZ_BIND_MEMBER("m_pNodeTreasure2", engine::Node*, m_pRedDot[4]);
    QZ_BIND_MEMBER("m_pNodeTreasure3", engine::Node*, m_pRedDot[5]);
    QZ_BIND_MEMBER("m_pNodeUpgrade", engine::Node*, m_pRedDot[6]);
    QZ_BIND_MEMBER("m_pNodeEnhance", engine::Node*, m_pRedDot[7]);
    QZ_BIND_MEMBER("m_pNodeStar", engine::Node*, m_pRedDot[8]);
    QZ_BIND_MEMBER("m_pMainGerCmd", engine::Node*, m_pMainGerCmd);
    QZ_BIND_MEMBER("m_pNodeLiCmd", engine::Node*, m_pNodeLiCmd);
    QZ_BIND_MEMBER("m_pNodeMainInfo", engine::Node*, m_pNodeMainInfo);
    QZ_BIND_MEMBER("m_pNodeAidInfo", engine::Node*, m_pNodeAidInfo);
    QZ_BIND_MEMBER("m_pNodeGerStarMain", engine::Node*, m_pNodeGerStarMain);
    QZ_BIND_MEMBER("m_pNodeGerStarAid", engine::Node*, m_pNodeGerStarAid);
    QZ_BIND_MEMBER("m_pNodeScrollGerIdle", engine::Node*, m_pNodeScrollGerIdle);
    QZ_BIND_MEMBER("m_pLabelGerIdleNum", engine::LabelTTF*, m_pLabelGerIdleNum);
    QZ_BIND_MEMBER("m_pBtnGerUniqueSkill", engine::ControlButton*, m_pBtnGerUniqueSkill);
    QZ_BIND_MEMBER("m_pMenuRune", engine::Menu*, m_pMenuRune);
    QZ_BIND_MEMBER("menu", engine::Menu*, m_pMenu);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGerEquipment::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onTeamClick", QZ_LayerGerEquipment::onTeamClick);
    QZ_BIND_MENU("onCardClick", QZ_LayerGerEquipment::onCardClick);
    QZ_BIND_MENU("onWeapon1Click", QZ_LayerGerEquipment::onWeapon1Click);
    QZ_BIND_MENU("onWeapon2Click", QZ_LayerGerEquipment::onWeapon2Click);
    QZ_BIND_MENU("onWeapon3Click", QZ_LayerGerEquipment::onWeapon3Click);
    QZ_BIND_MENU("onBao1Click", QZ_LayerGerEquipment::onBao1Click);
    QZ_BIND_MENU("onBao2Click", QZ_LayerGerEquipment::onBao2Click);
    QZ_BIND_MENU("onBao3Click", QZ_LayerGerEquipment::onBao3Click);
    QZ_BIND_MENU("onLevelUpClick", QZ_LayerGerEquipment::onLevelUpClick);
    QZ_BIND_MENU("onQualityUpClick", QZ_LayerGerEquipment::onQualityUpClick);
    QZ_BIND_MENU("onChangeClick", QZ_LayerGerEquipment::onChangeClick);
    QZ_BIND_MENU("onResetClick", QZ_LayerGerEquipment::onResetClick);
    QZ_BIND_MENU("onAddHpClick", QZ_LayerGerEquipment::onAddHpClick);
    QZ_BIND_MENU("onSuperStarClick", QZ_LayerGerEquipment::onSuperStarClick);
    QZ_BIND_MENU("onSuperGerClick", QZ_LayerGerEquipment::onSuperGerClick);
    QZ_BIND_MENU("onRuneClick", QZ_LayerGerEquipment::onRuneClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGerEquipment::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    // The unique skill button is a control, whose handler also takes an event, so it cannot be
    // listed with the menu items above.
    QZ_BIND_CONTROL("onGerUniqueSkillClick", QZ_LayerGerEquipment::onGerUniqueSkillClick);
    return nullptr;
}

// Null until init has created the strip.
engine::Node* QZ_LayerGerEquipment::getStripContainer() const { return m_strip ? m_strip->getContainer() : nullptr; }
engine::Node* QZ_LayerGerEquipment::getPageContainer() const { return m_pages ? m_pages->getContainer() : nullptr; }
// 0 is the left arrow and 1 the right one; other numbers give null.
engine::Node* QZ_LayerGerEquipment::getArrow(int k) const { return k == 0 ? m_pSpLeft : k == 1 ? m_pSpRight : nullptr; }

// ---------------------------------------------------------------- strip and pages

void QZ_LayerGerEquipment::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Set before changeSelect below, which ends in onResetNodeNotice; without the flag the red
    // dots would be drawn from the notices of the former line-up.
    m_noticeDirty = true;
    resetTeamShow();
    QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
    // During two tutorial steps the page at index 2 is forced open, provided more than two
    // generals are owned.
    const int type = tutorial->getCurTypeID(0);
    engine::Array* owned = QZ_GerManager::getInstance()->getGerDataArray();
    if ((type == kTutorialPickThird[0] || type == kTutorialPickThird[1]) && owned && owned->count() > 2)
        m_nIndex = 2;
    // A line-up change can leave fewer pages than the index remembered.
    if (m_nIndex >= m_pageCount) m_nIndex = m_pageCount > 0 ? m_pageCount - 1 : 0;
    // The -1 says that no head was chosen before: the heads have just been built anew, so there is
    // none to unmark, and a redraw must not count as the player's choice in the tutorial.
    if (m_pageCount > 0) changeSelect(-1, m_nIndex);
    const float pageWidth = m_pages->getViewSize().width;
    // Pages lie side by side to the right, so the container moves left: with pages 600 wide, index
    // 2 puts it at x = -1200.
    m_pages->getContainer()->setPosition(engine::Point(-m_nIndex * pageWidth, 0));
    // No slide runs here that would call it at its end, so it is called directly to leave only the
    // chosen page visible.
    whenMoveOver(m_pages->getContainer());
    placeStrip(false);
}

// Builds the heads and cards anew from the team data and sets the counts that onResetWnd uses to
// correct m_nIndex. It selects nothing itself; the caller has to do so, since the new heads carry
// no mark.
void QZ_LayerGerEquipment::resetTeamShow() {
    const equip_strip::Strip strip = equip_strip::build(*QZ_TeamData::getInstance(), roleLevel());
    engine::Node* cells = m_strip->getContainer();
    engine::Node* cards = m_pages->getContainer();
    // Old cells and cards go first, because the new ones use the same tags from 0 upwards.
    cells->removeAllChildren();
    cards->removeAllChildren();
    const engine::Size stripSize = m_strip->getViewSize();
    const engine::Size pageSize = m_pages->getViewSize();
    // Four cells fill the visible strip: a strip 400 wide gives cells of 100.
    m_cellWidth = stripSize.width * 0.25f;
    m_stripCount = static_cast<int>(strip.cells.size());
    m_pageCount = strip.pages;
    m_freeCount = strip.freeCount;
    int lineupHeads = 0;
    for (int n = 0; n < m_stripCount; ++n) {
        const equip_strip::Cell& c = strip.cells[static_cast<size_t>(n)];
        // The counter moves only for line-up heads, because && skips the right side for other
        // kinds. The flag is therefore true for one head at most, the one whose number among the
        // line-up heads, counted from 0, is kWindowMembersHead.
        const bool windowMembers = c.kind == equip_strip::kLineupGer && lineupHeads++ == kWindowMembersHead;
        engine::Node* cell = engine::Node::create();
        cell->setPosition(engine::Point(n * m_cellWidth, 0));
        // The tag is the index in the strip, the same number that m_nIndex and the card tags use.
        cell->setTag(n);
        cells->addChild(cell);
        QZ_NodeGerAid* head = QZ_NodeGerAid::create(static_cast<unsigned long long>(c.data), c.kind, windowMembers);
        // Without a head the cell stays empty and gets no card either, but it keeps its place so
        // that the later indexes do not shift.
        if (!head) continue;
        head->setPosition(engine::Point(m_cellWidth * 0.5f, stripSize.height * 0.5f));
        head->setTag(kHeadTag);
        // Cells marked kNoIndex keep the head's own default instead of a number cut down to 8
        // bits.
        if (c.index != equip_strip::kNoIndex) head->setIndex(static_cast<uint8_t>(c.index));
        cell->addChild(head);
        // The cells that have a page stand at the front of the list, so one index serves both head
        // and card; the cells behind them have a head only.
        if (n < m_pageCount) {
            if (QZ_NodeGerCard* card = QZ_NodeGerCard::create(static_cast<long long>(c.data))) {
                // Places the card at the middle of its page: with pages 600 wide, card 1 stands at
                // x = 900.
                card->setPosition(engine::Point((n + 0.5f) * pageSize.width, pageSize.height * 0.5f));
                card->setTag(n);
                cards->addChild(card);
            }
        }
    }
    m_strip->setContentSize(engine::Size(m_stripCount * m_cellWidth, stripSize.height));
    cells->setPosition(engine::Point(0, 0));
    m_pages->setContentSize(engine::Size(m_pageCount * pageSize.width, pageSize.height));
    cards->setPosition(engine::Point(0, 0));
    // The arrows appear from five cells on, since four fit into the view without scrolling.
    show(m_pSpLeft, m_stripCount >= 5);
    show(m_pSpRight, m_stripCount >= 5);
    show(m_pNodeScrollGerIdle, m_freeCount > 0);
    show(m_pLabelGerIdleNum, false);
}

// The offset is worked out in cells from the count and the chosen index, and turned into a
// distance with m_cellWidth, which resetTeamShow must have set before.
void QZ_LayerGerEquipment::placeStrip(bool animated) {
    equip_view::placeStrip(m_strip, equip_strip::stripOffsetCells(m_stripCount, m_nIndex), m_cellWidth, animated);
}

// Moves the mark from one head to another and fills the panels for the new one. It does not change
// m_nIndex; each caller does that itself. An oldIndex of -1 means there is nothing to unmark.
void QZ_LayerGerEquipment::changeSelect(int oldIndex, int newIndex) {
    if (oldIndex != newIndex && oldIndex != -1) {
        if (QZ_NodeGerAid* head = equip_view::stripHead(m_strip, oldIndex, kHeadTag)) head->setIsSelect(false);
        QZ_TutorialManager* tutorial = QZ_TutorialManager::getInstance();
        // The tutorial step of choosing a general is completed only by a real change of the index,
        // not by a redraw or by choosing the same head again.
        if (tutorial->getIsOpen() && tutorial->getCurTypeID(0) == kTutorialChoose) tutorial->triggerComplete(false);
    }
    QZ_NodeGerAid* head = equip_view::stripHead(m_strip, newIndex, kHeadTag);
    // Without a head at this index m_gerID, m_kind and the panels stay with the former general.
    if (!head) return;
    head->setIsSelect(true);
    // From here on the buttons act on the new general, and the panel methods called below find it
    // by this id.
    m_gerID = head->getData();
    m_kind = head->getType();
    // Line-up and assisting generals both stand in m_pTeamPos and share one panel; the remaining
    // kind is looked up among the lieutenants.
    if (m_kind == equip_strip::kLineupGer || m_kind == equip_strip::kAssisGer) onRestMainGer();
    else onRestLiGer();
}

void QZ_LayerGerEquipment::moveToIndex(int index) {
    changeSelect(m_nIndex, index);
    // Has to be set before the slide begins, because whenMoveOver reads it when the slide ends and
    // placeStrip reads it at once.
    m_nIndex = index;
    equip_view::slidePages(m_pages, index, this, callfuncN_selector(QZ_LayerGerEquipment::whenMoveOver));
    placeStrip(true);
}

// Called at the end of a slide. It goes by m_nIndex and not by the node handed in, so it shows the
// page chosen last.
void QZ_LayerGerEquipment::whenMoveOver(engine::Node*) { equip_view::showOnlyPage(m_pages->getContainer(), m_nIndex); }

void QZ_LayerGerEquipment::scrollViewDidScroll(engine::ScrollView* view) {
    // The strip scrolls freely and is ignored here; only the pages snap to an index.
    if (view != m_pages || m_pageCount <= 0) return;
    const int target = equip_view::settlePages(m_pages, m_nIndex, m_pageCount);
    // A negative target means that there is no page to settle on yet.
    if (target < 0) return;
    const int old = m_nIndex;
    // Stored before the slide, so that scroll callbacks arriving while it runs already compare
    // against the new page. The old index is kept for changeSelect, which has to unmark its head.
    m_nIndex = target;
    equip_view::slidePages(m_pages, m_nIndex, this, callfuncN_selector(QZ_LayerGerEquipment::whenMoveOver));
    placeStrip(true);
    changeSelect(old, m_nIndex);
}

// ---------------------------------------------------------------- the chosen general

void QZ_LayerGerEquipment::onRestMainGer() {
    // Each of the two panel methods sets the full list of shared nodes, shown or hidden, so the
    // result does not depend on which panel was up before. A node added to one list needs its
    // counterpart in the other.
    show(m_pNodeTreasure, true);
    show(m_pNodeMainInfo, true);
    show(m_pMainGerCmd, true);
    show(m_pMenuRune, true);
    show(m_pNodeLibox, false);
    show(m_pNodeAidInfo, false);
    show(m_pNodeLiCmd, false);
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // Reset before the search, so that a general no longer in the line-up leaves -1 and not the
    // position of the one shown before; chosenItem then returns null.
    m_posIndex = -1;
    for (int p = 0; p < QZ_TeamData::kPositions; ++p) {
        GerData* g = team->m_pTeamPos[p].getGer();
        if (g && g->getGerID() == m_gerID) m_posIndex = p;
    }
    if (m_posIndex < 0) return;  // the line-up changed under the strip: keep the texts
    TeamDataStruct& record = team->m_pTeamPos[m_posIndex];
    GerData* ger = record.getGer();
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
    // A missing template counts as star 0 and hides the star-up node.
    const int star = t ? t->getGerStar() : 0;
    show(m_pNodeGerStarMain, t && t->getSuperGer() != 0);
    char name[QZ_GerManager::kNameBytes + 1] = {};
    setText(m_pGerName, gers->getGerRealName(name, m_gerID));
    GerDisplay::tint(m_pGerName, star, ger->getGerQuallity());
    setText(m_pAttack, Util::getShortDesc(ger->getGerAttack()));
    // Life below 0 is shown as 0. Cast directly, a value of -1 would turn into
    // 18446744073709551615.
    setText(m_pLife, Util::getShortDesc(static_cast<uint64_t>(ger->getGerHpMax() > 0 ? ger->getGerHpMax() : 0)));
    setText(m_pFightPower, Util::getShortDesc(ger->getGerFightPower()));
    setText(m_pLevel, equip_view::levelText(ger->getGerLevel()));
    equip_view::showStars(m_pStar, kStars, star, ger->getGerQuallity());
    equip_view::showDestinies(m_pDestiny, t, [&](QZ_DestinyData* d) { return team->IsUnLockDestiny(d, &record); });
    // The record numbers its items from 1: 1 to 3 are equipment and 4 to 6 treasures, while the
    // display slots count from 0. So k = 2 reads items 3 and 6.
    for (int k = 0; k < 3; ++k) setItemShow(record.getItem(k + 1), k);
    for (int k = 0; k < 3; ++k) setBaoShow(record.getItem(k + 4), k);
    // Each treasure slot has its own role level, and its limit node stays up until that level is
    // reached.
    for (int k = 0; k < 3; ++k) show(m_pNodeLimit[k], roleLevel() < kTreasureLevels[k]);
    int attack = 0, hp = 0;
    // Positions from QZ_LayerGerTeam::kPositions upwards get the lieutenants' bonus only once the
    // role has kAidBonusReborn rebirths; before that both sums stay 0 and are shown so.
    if (m_posIndex < QZ_LayerGerTeam::kPositions || QZ_RoleData::getInstance()->getRebornNum() >= kAidBonusReborn)
        equip_view::lieutenantSums(roleLevel(), attack, hp);
    setText(m_pAidAddAtk, equip_view::bonusText(kBonusFormat, attack));
    setText(m_pAidAddHp, equip_view::bonusText(kBonusFormat, hp));
    const std::string letter = equip_view::letterRankName(ger, star);
    // An empty rank name clears the label; the title format is used only when there is a name to
    // put into it.
    setText(m_pGerLetterRankName, letter.empty() ? letter : QZ_Format::fill(kLetterTitleFormat, letter));
    // Stays last, because the dots are picked by the m_posIndex found above.
    onResetNodeNotice();
}

// The lieutenant's counterpart of onRestMainGer. It has its own power and letter labels, but
// shares name, level, stars, destinies and the three equipment slots with it.
void QZ_LayerGerEquipment::onRestLiGer() {
    show(m_pNodeLibox, true);
    show(m_pNodeAidInfo, true);
    show(m_pNodeLiCmd, true);
    show(m_pNodeTreasure, false);
    show(m_pNodeMainInfo, false);
    show(m_pMainGerCmd, false);
    show(m_pMenuRune, false);
    QZ_TeamData* team = QZ_TeamData::getInstance();
    // Stored in the member first, because setAddAtk and setAddHp below read the lieutenant's power
    // change through it.
    m_lieuIndex = team->getLiPosByGerID(m_gerID);
    LieutenantData* lieu = team->getLieutenantData(m_lieuIndex);
    GerData* ger = lieu ? lieu->getGer() : nullptr;
    // The record found must really hold the chosen general. If the line-up changed under the
    // strip, the texts stay as they were.
    if (!ger || ger->getGerID() != m_gerID) return;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    GerTemplete* t = gers->getGerTempleteByID(ger->getGerTypeID());
    const int star = t ? t->getGerStar() : 0;
    char name[QZ_GerManager::kNameBytes + 1] = {};
    setText(m_pGerName, gers->getGerRealName(name, m_gerID));
    GerDisplay::tint(m_pGerName, star, ger->getGerQuallity());
    equip_view::showStars(m_pStar, kStars, star, ger->getGerQuallity());
    equip_view::showDestinies(m_pDestiny, t, [&](QZ_DestinyData* d) { return team->IsUnLockDestiny(d, lieu); });
    setText(m_pLevel, equip_view::levelText(ger->getGerLevel()));
    setText(m_pAttack, Util::getShortDesc(ger->getGerAttack()));
    setText(m_pLife, Util::getShortDesc(static_cast<uint64_t>(ger->getGerHpMax() > 0 ? ger->getGerHpMax() : 0)));
    setText(m_pAidFightPower, Util::getShortDesc(ger->getGerFightPower()));
    show(m_pNodeGerStarAid, t && t->getSuperGer() != 0);
    // Lieutenants have equipment positions 1 to 3 only; the treasure node was hidden above.
    for (int k = 0; k < 3; ++k) setItemShow(lieu->getEquip(k + 1), k);
    setSpecial(lieu->getSpecialID(), lieu->isActive());
    setAddAtk(lieu->getAtkID());
    setAddHp(lieu->getHP());
    setText(m_pLabelFigterCovert, equip_view::bonusText(kPowerChangeFormat, lieu->getFighterChange()));
    const std::string letter = equip_view::letterRankName(ger, star);
    setText(m_pGerLetterRankName2,
            letter.empty() ? letter : QZ_Format::fill(kLieuLetterFormat, QZ_TextMgr::getText(kLieuLetterText), letter));
    // A lieutenant has no dots of its own; the call switches off those left from a line-up
    // general.
    onResetNodeNotice();
}

// Keeps one notice entry for each team position and works them out again only when onResetWnd has
// set the flag. Changing the chosen general therefore only picks another entry.
void QZ_LayerGerEquipment::onResetNodeNotice() {
    for (engine::Node* dot : m_pRedDot) show(dot, false);
    QZ_TeamData* team = QZ_TeamData::getInstance();
    if (m_noticeDirty) {
        m_noticeDirty = false;
        m_notices.clear();
        for (int p = 0; p < QZ_TeamData::kPositions; ++p) {
            TeamDataStruct& record = team->m_pTeamPos[p];
            GerData* ger = record.getGer();
            if (!ger) {
                // An empty position gets a blank entry, so that m_notices[p] still belongs to
                // position p.
                m_notices.push_back(std::make_unique<GerNoticeData>());
                continue;
            }
            // The list has six entries in slot order. An empty slot is filled with a NoticeObject
            // that carries its number, so an entry's place in the list still tells its slot; for
            // treasure slots 4 to 6 it also carries the general's id.
            engine::Array* entries = engine::Array::create();
            for (int slot = 1; slot <= 6; ++slot) {
                if (ItemData* item = record.getItem(slot)) entries->addObject(item);
                else if (slot <= 3) entries->addObject(NoticeObject::create(slot));
                else entries->addObject(NoticeObject::create(slot, ger->getGerID(), static_cast<uint8_t>(slot)));
            }
            m_notices.push_back(NodeNotice::GerScrollNodeNotice(ger, entries, false));
        }
    }
    if (m_kind != equip_strip::kLineupGer && m_kind != equip_strip::kAssisGer) return;
    // Covers a general who was not found, whose position is -1, before the value is cast to an
    // unsigned size.
    if (m_posIndex < 0 || static_cast<size_t>(m_posIndex) >= m_notices.size()) return;
    const GerNoticeData& n = *m_notices[static_cast<size_t>(m_posIndex)];
    // Slot codes 0 to 5 match the first six dots in the order of the binding; any code other than
    // 0 lights the dot.
    for (int k = 0; k < 6; ++k) show(m_pRedDot[k], n.slotCode[k] != 0);
    show(m_pRedDot[6], n.flags.flag[GerNoticeFlags::kLevel] != 0);
    show(m_pRedDot[7], n.flags.flag[GerNoticeFlags::kRank] != 0);
    show(m_pRedDot[8], n.flags.flag[GerNoticeFlags::kStar] != 0);
}

void QZ_LayerGerEquipment::setSpecial(uint16_t boxID, bool active) { equip_view::showSpecial(m_boxes, boxID, active); }
// This box and the life box also need the power change of the chosen lieutenant, so m_lieuIndex
// has to be current before they are drawn.
void QZ_LayerGerEquipment::setAddAtk(uint16_t boxID) {
    equip_view::showAttackBox(m_boxes, boxID, chosenLieutenantChange());
}
void QZ_LayerGerEquipment::setAddHp(uint16_t boxID) { equip_view::showHpBox(m_boxes, boxID, chosenLieutenantChange()); }

// 0 stands for no lieutenant at the index, so the boxes can be drawn without a check of their own.
int QZ_LayerGerEquipment::chosenLieutenantChange() const {
    LieutenantData* lieu = QZ_TeamData::getInstance()->getLieutenantData(m_lieuIndex);
    return lieu ? lieu->getFighterChange() : 0;
}

// slot counts from 0, unlike the item positions of the record. Each equipment slot has its own
// text for when it is empty.
void QZ_LayerGerEquipment::setItemShow(ItemData* item, int slot) {
    if (slot < 0 || slot > 2) return;
    equip_view::showSlot(m_pItem[slot], m_pItemName[slot], item, kEmptyEquipText[slot]);
}

// The treasure slots are alike and share one text for an empty slot.
void QZ_LayerGerEquipment::setBaoShow(ItemData* item, int slot) {
    if (slot < 0 || slot > 2) return;
    equip_view::showSlot(m_pBao[slot], m_pBaoName[slot], item, kEmptyTreasureText);
}

// Finds the item the player's click refers to. itemPos counts from 1 as in the records, and null
// means that the slot is empty or the general is no longer found, so callers must accept null.
ItemData* QZ_LayerGerEquipment::chosenItem(int itemPos) const {
    QZ_TeamData* team = QZ_TeamData::getInstance();
    if (m_kind == equip_strip::kLieuGer) {
        LieutenantData* lieu = team->getLieutenantData(m_lieuIndex);
        return lieu ? lieu->getEquip(itemPos) : nullptr;
    }
    return m_posIndex >= 0 ? team->m_pTeamPos[m_posIndex].getItem(itemPos) : nullptr;
}

// ---------------------------------------------------------------- buttons

void QZ_LayerGerEquipment::onTeamClick(engine::Ref*) {
    if (QZ_LayerGerCommand* menu = engine::findAncestor<QZ_LayerGerCommand>(this))
        menu->runAction(engine::CallFunc::create(menu, callfunc_selector(QZ_LayerGerCommand::enterTeamPage)));
}

void QZ_LayerGerEquipment::onCardClick(engine::Ref*) {
    // Letting go after a drag over the card is not a click; without this check paging would open
    // the detail.
    if (m_pages && m_pages->isTouchMoved()) return;
    equip_actions::openDetail(m_gerID);
}

// Passes the item now worn, or null for an empty slot, and whether the general is a lieutenant, as
// the two kinds keep their equipment in different records.
void QZ_LayerGerEquipment::openItemList(int slot) {
    equip_actions::openItemList(this, m_gerID, m_kind == equip_strip::kLieuGer, slot, chosenItem(slot));
}

void QZ_LayerGerEquipment::openTreasureList(int slot) {
    equip_actions::openTreasureList(this, m_gerID, slot, chosenItem(slot));
}

// The buttons pass item positions, not display slots: 1 to 3 for the equipment here, 4 to 6 for
// the treasures below.
void QZ_LayerGerEquipment::onWeapon1Click(engine::Ref*) { openItemList(1); }
void QZ_LayerGerEquipment::onWeapon2Click(engine::Ref*) { openItemList(2); }
void QZ_LayerGerEquipment::onWeapon3Click(engine::Ref*) { openItemList(3); }
void QZ_LayerGerEquipment::onBao1Click(engine::Ref*) { openTreasureList(4); }
void QZ_LayerGerEquipment::onBao2Click(engine::Ref*) { openTreasureList(5); }
void QZ_LayerGerEquipment::onBao3Click(engine::Ref*) { openTreasureList(6); }

void QZ_LayerGerEquipment::onLevelUpClick(engine::Ref*) { equip_actions::openLevelUp(this, m_gerID); }
void QZ_LayerGerEquipment::onQualityUpClick(engine::Ref*) { equip_actions::openQualityUp(this, m_gerID); }

// Asks the player to deal with refreshed values still waiting for a choice; the box calls
// change_to_select_new_attr on this page. Only the last text differs between the two callers.
void QZ_LayerGerEquipment::pending(const char* lastText) {
    QZ_Message::sharedQZ_Message()->showMessage(
        QZ_TextMgr::getText(kPendingTitle).c_str(), QZ_TextMgr::getText(kPendingText).c_str(),
        QZ_TextMgr::getText(kPendingConfirm).c_str(), QZ_TextMgr::getText(lastText).c_str(), this,
        menu_selector(QZ_LayerGerEquipment::change_to_select_new_attr), nullptr);
}

void QZ_LayerGerEquipment::onChangeClick(engine::Ref*) {
    // Reported before the check for pending values, so the tutorial step counts even if the box
    // stops the change.
    equip_actions::reportTutorialStep();
    QZ_TeamData* team = QZ_TeamData::getInstance();
    const bool lieu = m_kind == equip_strip::kLieuGer;
    // The index is tested before the cast, since -1 would become 255 as an unsigned char. Line-up
    // generals skip this check.
    if (lieu && m_lieuIndex >= 0 && team->checkBatDataRefresh(static_cast<unsigned char>(m_lieuIndex))) {
        pending(kPendingChangeLast);
        return;
    }
    // The index belongs to the list named by the flag: m_lieuIndex for lieutenants, m_posIndex for
    // the line-up.
    equip_actions::openChange(this, lieu, lieu ? m_lieuIndex : m_posIndex);
}

void QZ_LayerGerEquipment::onResetClick(engine::Ref*) {
    // Asked without an index here, unlike in onChangeClick, which asks about the chosen lieutenant
    // alone.
    if (QZ_TeamData::getInstance()->checkBatDataRefresh()) {
        pending(kPendingResetLast);
        return;
    }
    equip_actions::openAidBox(this, m_lieuIndex);
}

void QZ_LayerGerEquipment::change_to_select_new_attr(engine::Ref*) {
    // The index comes from the team data and not from m_lieuIndex, so the box opens for the
    // general whose values are waiting, even if another one is chosen.
    const int index = QZ_TeamData::getInstance()->getRefreshGerIndex();
    if (QZ_LayerAidGerBatBox* box = QZ_LayerAidGerBatBox::create(index)) pushLayer(box, true);
}

void QZ_LayerGerEquipment::onAddHpClick(engine::Ref*) { equip_actions::openAidHelp(this); }

// First link of the star-up chain: it only asks for the star info, and the replies in
// onServerMsgRecv carry on until openStarUp. A general below the required rank gets a text and no
// request; one exactly at that rank passes.
void QZ_LayerGerEquipment::askStarUp() {
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(m_gerID);
    if (!ger) return;
    QZ_StarGerManager* stars = QZ_StarGerManager::getInstance();
    if (ger->getGerQuallity() < stars->getGerRank()) {
        QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(kStarRankText).c_str());
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage("", kStarWaitSeconds);
    stars->cs_gerstar_info(m_gerID);
}

// Both buttons start the same chain.
void QZ_LayerGerEquipment::onSuperStarClick(engine::Ref*) { askStarUp(); }
void QZ_LayerGerEquipment::onSuperGerClick(engine::Ref*) { askStarUp(); }

void QZ_LayerGerEquipment::onRuneClick(engine::Ref*) {
    // belowLevel returning true ends the click; the role level the page needs comes from the role
    // data.
    if (equip_actions::belowLevel(QZ_RoleData::getInstance()->getExtremeLimit())) return;
    QZ_LayerRuneMain* rune = QZ_LayerRuneMain::create();
    if (!rune) return;
    pushLayer(rune, true);
    // The rune page opens without a general and is moved to the chosen one after it has been
    // pushed.
    rune->moveToGerId(m_gerID);
}

void QZ_LayerGerEquipment::onGerUniqueSkillClick(engine::Ref*, unsigned int) {
    if (equip_actions::belowLevel(QZ_RoleData::getInstance()->getGerUniqueSkillLevelLimit())) return;
    GerData* ger = QZ_GerManager::getInstance()->getGerDataByUID(m_gerID);
    if (!ger) return;
    // The skill page is opened with the general's type id, not with the unique id held in m_gerID.
    if (QZ_LayerGerUniqueSkill* skill = QZ_LayerGerUniqueSkill::create(ger->getGerTypeID())) pushLayer(skill, true);
}

// ---------------------------------------------------------------- messages

void QZ_LayerGerEquipment::openStarUp() {
    // Takes down the waiting message that askStarUp put up, before the star page is opened.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (QZ_LayerStarGer* star = QZ_LayerStarGer::create(m_gerID)) pushLayer(star, true);
}

// Messages (read after the star-up manager): 13802 none (the manager's open count decides),
// 13807 u8 result (1 opened), 13811 u8 result (1 active), 10440 none (full redraw).
void QZ_LayerGerEquipment::onServerMsgRecv(engine::Node*, void* data) {
    if (!data) return;
    // Holds a reference to the page until the handler returns, so that a layer change made below
    // cannot destroy it while it is still in use.
    engine::RetainScope keep(this);
    uint16_t number = 0;
    // open also fills in number, so it has to run before the switch.
    ReplyReader reader(QZ_Replies::open(data, number));
    QZ_StarGerManager* stars = QZ_StarGerManager::getInstance();
    switch (number) {
        case kStarInfoReply:
            // An open count of 0 means that the first star still has to be opened: 13807 then
            // follows, and after it 13811. With a count of 1 or more the star page opens straight
            // away.
            if (stars->getOpenNum() == 0) stars->cs_gerstar_openone(kStarMode, m_gerID);
            else openStarUp();
            break;
        case kStarOpenOneReply: {
            uint8_t result = 0;
            // A result that cannot be read or is not kDone ends the chain here, and no activation
            // is asked for.
            if (reader.u8(result) && result == kDone) stars->cs_gerstar_active(kStarMode, m_gerID);
            break;
        }
        case kStarActiveReply: {
            uint8_t result = 0;
            if (reader.u8(result) && result == kDone) openStarUp();
            break;
        }
        case kRefreshPower:
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            // The redraw goes through onResetWnd, which also marks the notices for a new
            // calculation, so the dots follow the changed power as well.
            dirty();
            break;
        default: break;
    }
}
