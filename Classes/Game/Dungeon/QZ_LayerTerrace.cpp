/*
 * Lets the player page through the peris and unlock, upgrade, favour or send into battle the one
 * on show. The current page selects a template, its level and that level's row, and onResetWnd
 * redraws everything from those. A click checks the costs locally and only sends a request; the
 * screen changes when the reply arrives in onServerMsgRecv, which plays an effect and redraws. One
 * flag, m_canClick, is shared by sliding and effects: while it is off, new touches and the
 * screen's buttons do nothing.
 */
#include "Game/Dungeon/QZ_LayerTerrace.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/Dungeon/QZ_LayerTerraceHelp.h"
#include "Game/Dungeon/QZ_NodePeri.h"
#include "Game/Dungeon/QZ_TerraceData.h"
#include "Game/Dungeon/TerraceIds.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageList.h"
#include "Game/UI/QZ_MessageTitleWithDetail.h"
#include "engine/Actions.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"

using namespace TerraceIds;

namespace {

QZ_TerraceData* data() { return QZ_TerraceData::getInstance(); }
QZ_Message* messages() { return QZ_Message::sharedQZ_Message(); }
void toast(const std::string& text) { messages()->showMessage(text.c_str()); }
void show(engine::Node* n, bool on) {
    if (n) n->setVisible(on);
}
void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}
int64_t have(int id) { return ItemManager::getInstance()->getItemEntityCountTrans(static_cast<uint32_t>(id)); }
// An id without a template gives an empty name, so the texts built from it still work.
std::string itemName(int id) {
    ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(static_cast<uint16_t>(id));
    return t ? t->getItemName() : std::string();
}
// "name*amount " or nothing for amount 0.
std::string phrase(int id, int amount) {
    // The trailing space separates phrases that follow each other in one text; a cost of 0 drops
    // out with its space.
    return amount == 0 ? std::string() : QZ_Format::fill("%s*%d ", itemName(id).c_str(), amount);
}

}  // namespace

QZ_LayerTerrace* QZ_LayerTerrace::create() {
    auto* screen = new QZ_LayerTerrace();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerTerrace::~QZ_LayerTerrace() {
    // The replies and the timeline callback both point at this screen, so they are detached before
    // anything is released.
    QZ_Replies::unregisterAll(this);
    if (m_animation) m_animation->clearAnimationCompletedCallback();
    engine::safeRelease(m_animation);
    // These lists hold the addresses of the members, so each release works on the member itself
    // and not on a copy of the pointer.
    for (engine::Node** n : {&m_pNodeUnlock, &m_pNodeFunctionUnlock, &m_pNodeLock, &m_pNodeFunctionLock, &m_pNodeScroll,
                             &m_pNodeFavor, &m_pNodeRid, &m_pNodeUp, &m_pNodeCurtain})
        engine::safeRelease(*n);
    for (engine::MenuItem** m : {&m_pUpdateItem, &m_pPlayItem, &m_pBattleItem, &m_pHasBattleItem}) engine::safeRelease(*m);
    for (engine::LabelTTF** l : {&m_pLabelFlowNum, &m_pLabelName, &m_pLabelLevel, &m_pLabelSkillIntro,
                                 &m_pLabelSealSkillIntro, &m_pLabelPlayTimes, &m_pLabelUnlockIntro, &m_pLabelUnlockSay,
                                 &m_pLabelPlaySay, &m_pLabelFavorCost1, &m_pLabelFavorCost2, &m_pLabelUpCost1,
                                 &m_pLabelUpCost2, &m_pLabelUpdateCost3})
        engine::safeRelease(*l);
    for (engine::Sprite** s : {&m_pLabelBattle, &m_pLabelHasBattle, &m_pSpriteMoney, &m_pSpriteFlower,
                               &m_pSpriteFavorCost1, &m_pSpriteFavorCost2})
        engine::safeRelease(*s);
    QZ_RELEASE_MEMBER_ARRAY(m_pSpriteUpCost);
}

bool QZ_LayerTerrace::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_Replies::registerAll(this, {kUnlockReply, kUplevelReply, kFavorReply, kPlayedReply},
                            callfuncND_selector(QZ_LayerTerrace::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    // The effect nodes and the two speech labels start hidden; playAnimation shows an effect node
    // only while its timeline runs.
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pLabelPlaySay, m_pLabelUnlockSay, m_pNodeFavor,
                                                                m_pNodeRid, m_pNodeUp})
        show(n, false);
    buildPages();
    // The first drawing comes after the layout is read, since it writes straight into the bound
    // nodes.
    onResetWnd();
    setTouchEnabled(true);
    return true;
}

bool QZ_LayerTerrace::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeUnlock", engine::Node*, m_pNodeUnlock);
    QZ_BIND_MEMBER("m_pNodeFunctionUnlock", engine::Node*, m_pNodeFunctionUnlock);
    QZ_BIND_MEMBER("m_pNodeLock", engine::Node*, m_pNodeLock);
    QZ_BIND_MEMBER("m_pNodeFunctionLock", engine::Node*, m_pNodeFunctionLock);
    QZ_BIND_MEMBER("m_pNodeScroll", engine::Node*, m_pNodeScroll);
    QZ_BIND_MEMBER("m_pUpdateItem", engine::MenuItem*, m_pUpdateItem);
    QZ_BIND_MEMBER("m_pPlayItem", engine::MenuItem*, m_pPlayItem);
    QZ_BIND_MEMBER("m_pBattleItem", engine::MenuItem*, m_pBattleItem);
    QZ_BIND_MEMBER("m_pHasBattleItem", engine::MenuItem*, m_pHasBattleItem);
    QZ_BIND_MEMBER("m_pLabelFlowNum", engine::LabelTTF*, m_pLabelFlowNum);
    QZ_BIND_MEMBER("m_pLabelName", engine::LabelTTF*, m_pLabelName);
    QZ_BIND_MEMBER("m_pLabelLevel", engine::LabelTTF*, m_pLabelLevel);
    QZ_BIND_MEMBER("m_pLabelSkillIntro", engine::LabelTTF*, m_pLabelSkillIntro);
    QZ_BIND_MEMBER("m_pLabelSealSkillIntro", engine::LabelTTF*, m_pLabelSealSkillIntro);
    QZ_BIND_MEMBER("m_pLabelPlayTimes", engine::LabelTTF*, m_pLabelPlayTimes);
    QZ_BIND_MEMBER("m_pLabelBattle", engine::Sprite*, m_pLabelBattle);
    QZ_BIND_MEMBER("m_pLabelHasBattle", engine::Sprite*, m_pLabelHasBattle);
    QZ_BIND_MEMBER("m_pLabelUnlockIntro", engine::LabelTTF*, m_pLabelUnlockIntro);
    QZ_BIND_MEMBER("m_pSpriteMoney", engine::Sprite*, m_pSpriteMoney);
    QZ_BIND_MEMBER("m_pSpriteFlower", engine::Sprite*, m_pSpriteFlower);
    QZ_BIND_MEMBER("m_pLabelUnlockSay", engine::LabelTTF*, m_pLabelUnlockSay);
    QZ_BIND_MEMBER("m_pLabelPlaySay", engine::LabelTTF*, m_pLabelPlaySay);
    QZ_BIND_MEMBER("m_pNodeFavor", engine::Node*, m_pNodeFavor);
    QZ_BIND_MEMBER("m_pNodeRid", engine::Node*, m_pNodeRid);
    QZ_BIND_MEMBER("m_pNodeUp", engine::Node*, m_pNodeUp);
    QZ_BIND_MEMBER("m_pNodeCurtain", engine::Node*, m_pNodeCurtain);
    QZ_BIND_MEMBER("m_pSpriteFavorCost1", engine::Sprite*, m_pSpriteFavorCost1);
    QZ_BIND_MEMBER("m_pSpriteFavorCost2", engine::Sprite*, m_pSpriteFavorCost2);
    QZ_BIND_MEMBER("m_pLabelFavorCost1", engine::LabelTTF*, m_pLabelFavorCost1);
    QZ_BIND_MEMBER("m_pLabelFavorCost2", engine::LabelTTF*, m_pLabelFavorCost2);
    QZ_BIND_MEMBER_ARRAY("m_pSpriteUpCost%d", engine::Sprite*, m_pSpriteUpCost, 1);
    QZ_BIND_MEMBER("m_pLabelUpCost1", engine::LabelTTF*, m_pLabelUpCost1);
    QZ_BIND_MEMBER("m_pLabelUpCost2", engine::LabelTTF*, m_pLabelUpCost2);
    QZ_BIND_MEMBER("m_pLabelUpdateCost3", engine::LabelTTF*, m_pLabelUpdateCost3);
    return false;
}

engine::SEL_MenuHandler QZ_LayerTerrace::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerTerrace::onCloseClick);
    QZ_BIND_MENU("OnClickHelp", QZ_LayerTerrace::OnClickHelp);
    QZ_BIND_MENU("onUpdateClick", QZ_LayerTerrace::onUpdateClick);
    QZ_BIND_MENU("onPlayClick", QZ_LayerTerrace::onPlayClick);
    QZ_BIND_MENU("onBattleClick", QZ_LayerTerrace::onBattleClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerTerrace::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) {
    QZ_BIND_CONTROL("onUnlockClick", QZ_LayerTerrace::onUnlockClick);
    return nullptr;
}

// Pages as large as "m_pNodeScroll", one per template, side by side in a scroll view touches do
// not move.
void QZ_LayerTerrace::buildPages() {
    // Built once: a second call would stack another scroll view on the first.
    if (!m_pNodeScroll || m_scroll) return;
    m_pageSize = m_pNodeScroll->getContentSize();
    int pages = data()->getPeriNum();
    m_scroll = engine::ScrollView::create(m_pageSize);
    m_scroll->setDirection(engine::ScrollViewDirection::Horizontal);
    m_scroll->setTouchEnabled(false);
    m_scroll->setAnchorPoint(engine::Point(0, 0));
    // The content is one page width per template. At 600 wide, 3 pages make 1800.
    m_scroll->setContentSize(engine::Size(m_pageSize.width * pages, m_pageSize.height));
    for (int i = 0; i < pages; ++i) {
        QZ_NodePeri* page = QZ_NodePeri::create();
        // A page that cannot be created leaves a gap, and the others keep the places their page
        // numbers lead to.
        if (!page) continue;
        page->showPeriPic(data()->getTempleteArray()[static_cast<size_t>(i)]->getPeriId());
        // Each page is placed by its centre: at 600 wide, index 0 sits at x 300 and index 1 at
        // 900. m_page counts from 1, so index 1 is page 2.
        page->setPosition(engine::Point(m_pageSize.width * (i + 0.5f), m_pageSize.height * 0.5f));
        m_scroll->addChild(page);
    }
    m_pNodeScroll->addChild(m_scroll);
}

void QZ_LayerTerrace::registerWithTouchDispatcher() {
    // Registered as a targeted delegate that swallows what it claims, so a touch accepted in
    // ccTouchBegan does not also reach delegates behind it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

bool QZ_LayerTerrace::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    // No new swipe starts during a slide or an effect, as it would change the page under a running
    // animation.
    if (!m_canClick || !m_pNodeScroll) return false;
    m_touchStart = touch->getLocation();
    engine::Point local = m_pNodeScroll->convertToNodeSpace(m_touchStart);
    // Only touches that start inside the page area are claimed, edges included; the rest stay
    // available to the buttons and other delegates.
    return local.x >= 0 && local.x <= m_pageSize.width && local.y >= 0 && local.y <= m_pageSize.height;
}

void QZ_LayerTerrace::ccTouchMoved(engine::Touch*, engine::Event*) {}

void QZ_LayerTerrace::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // Only the horizontal distance between start and end counts. A move to the left gives a
    // negative dx and leads to the next page, and a distance of exactly kSlideDistance is enough.
    float dx = touch->getLocation().x - m_touchStart.x;
    if (dx <= -kSlideDistance) {
        // At the last page the toast returns before m_canClick is touched, so the screen stays
        // usable; the first page below does the same.
        if (m_page >= data()->getPeriNum()) return toast(QZ_TextMgr::getText("60000097"));
        ++m_page;
    } else if (dx >= kSlideDistance) {
        if (m_page <= 1) return toast(QZ_TextMgr::getText("60000096"));
        --m_page;
    } else {
        return;
    }
    m_canClick = false;
    // The offset moves the content left by the pages before the current one: at 600 wide, page 1
    // is at 0 and page 3 at -1200.
    if (m_scroll) m_scroll->setContentOffsetInDuration(engine::Point(-m_pageSize.width * (m_page - 1), 0), kSlideSeconds);
    // Clicks come back through this timed action, not through the scroll view, so a missing scroll
    // view cannot leave the screen locked.
    runAction(engine::Sequence::create(engine::DelayTime::create(kGuardSeconds),
                                       engine::CallFunc::create(this, callfunc_selector(QZ_LayerTerrace::allowClicks))));
    // The texts and buttons switch to the new page at once, while the picture is still sliding.
    onResetWnd();
}

void QZ_LayerTerrace::allowClicks() { m_canClick = true; }

// Passing also promises that the page has a template, so the click handlers use pageTemplate()
// after it without another check.
bool QZ_LayerTerrace::guard() const {
    if (!m_canClick) engine::log("QZ_LayerTerrace: click while sliding or animating");
    return m_canClick && pageTemplate();
}

periTemplete* QZ_LayerTerrace::pageTemplate() const { return data()->getPeriTempleteByPage(m_page); }

// A peri without state draws locked, with its level-0 row.
int QZ_LayerTerrace::pageLevel() const {
    periTemplete* t = pageTemplate();
    return t ? std::max(0, data()->getPeriCurrentLvById(t->getPeriId())) : 0;
}

// The row of the present level carries the price of the next step: the level-0 row pays for the
// unlock, the level-3 row for going from 3 to 4. It can be null, and callers check for that.
levelTemplete* QZ_LayerTerrace::pageRow() const {
    periTemplete* t = pageTemplate();
    return t ? t->getLevelTempleteByLv(pageLevel()) : nullptr;
}

// The division is done in integers, so the rest is cut off and not rounded: 9999 stays "9999",
// 19999 passes 1 to the text and 250000000 passes 2.
std::string QZ_LayerTerrace::costText(int amount) {
    if (amount >= 100000000) return QZ_Format::fillKey("60000173", static_cast<double>(amount / 100000000));
    if (amount >= 10000) return QZ_Format::fillKey("60000172", static_cast<double>(amount / 10000));
    return std::to_string(amount);
}

// Redraws the whole page from the data and keeps no state of its own, so it can be called after
// any change. It leaves m_canClick and the effect nodes alone, which lets onServerMsgRecv call it
// while an effect is running. A page without a template leaves the screen as it was.
void QZ_LayerTerrace::onResetWnd() {
    periTemplete* t = pageTemplate();
    if (!t) return;
    QZ_TerraceData* d = data();
    int lv = pageLevel();
    levelTemplete* row = pageRow();
    // Without a row the prop id is 0, and the row's texts further down become empty.
    int propId = row ? row->getPropId() : 0;
    bool atCap = lv == d->getPeriMaxLv();
    // 1. locked or unlocked
    show(m_pNodeLock, lv == 0);
    show(m_pNodeFunctionLock, lv == 0);
    show(m_pNodeUnlock, lv != 0);
    show(m_pNodeFunctionUnlock, lv != 0);
    show(m_pNodeCurtain, lv == 0);
    // 2. the level cap
    if (m_pUpdateItem) m_pUpdateItem->setEnabled(!atCap);
    // A first setting only: icons 0 to 2 show below the cap. Step 9 sets icons 2 and 3 again by
    // the kind of prop, so it has to come later.
    for (int i = 0; i < 4; ++i) show(m_pSpriteUpCost[i], !atCap && i < 3);
    for (engine::LabelTTF* l : {m_pLabelUpCost1, m_pLabelUpCost2, m_pLabelUpdateCost3}) show(l, !atCap);
    // 3. favour plays
    bool plays = d->getPlayTimes() > 0;
    if (m_pPlayItem) m_pPlayItem->setEnabled(plays);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pSpriteFavorCost1, m_pSpriteFavorCost2,
                                                                m_pLabelFavorCost1, m_pLabelFavorCost2})
        show(n, plays);
    // 4. in battle
    periInfo* info = d->getPeriCurrentInfoById(t->getPeriId());
    // A peri without info counts as not in battle.
    bool inBattle = info && info->getBattleState() == 1;
    show(m_pBattleItem, !inBattle);
    show(m_pLabelBattle, !inBattle);
    show(m_pHasBattleItem, inBattle);
    show(m_pLabelHasBattle, inBattle);
    // This item only marks the state, so it cannot be clicked.
    if (m_pHasBattleItem) m_pHasBattleItem->setEnabled(false);
    // 5. the cost prop's icon
    if (propId == kFlowerProp) {
        show(m_pSpriteFlower, true);
        show(m_pSpriteMoney, false);
    } else if (propId == kMoneyProp) {
        show(m_pSpriteFlower, false);
        show(m_pSpriteMoney, true);
    }
    // 6. - 8. counts, names and costs
    setText(m_pLabelFlowNum, QZ_Format::fill("%llu", static_cast<unsigned long long>(have(propId))));
    setText(m_pLabelName, t->getperiName());
    setText(m_pLabelLevel, std::to_string(lv));
    setText(m_pLabelSkillIntro, row ? row->getSkillIntro() : std::string());
    // This text goes by getPeriCurrentMaxLv() and not by the level of the peri on the page, so
    // turning the page does not change it.
    setText(m_pLabelSealSkillIntro, d->getPeriSkillDesc(static_cast<uint32_t>(d->getPeriCurrentMaxLv())));
    setText(m_pLabelUpCost1, row ? row->getCostMoneyIntro() : std::string());
    setText(m_pLabelUpCost2, row ? row->getCostMoneyIntro1() : std::string());
    setText(m_pLabelUpdateCost3, row ? costText(row->getCostPropNum()) : std::string());
    // 9. the prop's cost icon
    show(m_pSpriteUpCost[2], !atCap && propId == kFlowerProp);
    show(m_pSpriteUpCost[3], !atCap && propId == kMoneyProp);
    // 10. - 13.
    setText(m_pLabelFavorCost1, std::to_string(d->getFavorCostNum1()));
    setText(m_pLabelFavorCost2, std::to_string(d->getFavorCostNum2()));
    std::string p = row ? phrase(row->getPropId(), row->getCostPropNum()) : std::string();
    std::string m = row ? phrase(row->getMoneyId(), row->getCostMoneyNum()) : std::string();
    std::string m1 = row ? phrase(row->getMoneyId1(), row->getCostMoneyNum1()) : std::string();
    setText(m_pLabelPlayTimes, std::to_string(d->getPlayTimes()));
    // The text takes four strings in this order: name, first money, second money, prop. The
    // phrases carry full amounts, unlike the shortened cost label above.
    setText(m_pLabelUnlockIntro,
            QZ_Format::fillKey("60000098", t->getperiName().c_str(), m.c_str(), m1.c_str(), p.c_str()));
}

// Returns how many of the three costs are not covered, and reports only the first of them in id
// and gap. With needs of 5, 100 and 0 against stocks of 2, 100 and 0 it returns 1 with a gap of 3.
// When nothing is short, id and gap are not written, so callers set them beforehand.
int QZ_LayerTerrace::shortages(const int (&ids)[3], const int (&amounts)[3], int& id, int64_t& gap) const {
    int n = 0;
    for (int i = 0; i < 3; ++i) {
        int64_t count = have(ids[i]);
        if (count >= amounts[i]) continue;
        if (n++ == 0) {
            id = ids[i];
            gap = amounts[i] - count;
        }
    }
    return n;
}

// The row must not be null. The prop comes first, so it is the one reported when several costs are
// short.
int QZ_LayerTerrace::rowShortages(levelTemplete* row, int& id, int64_t& gap) const {
    return shortages({row->getPropId(), row->getMoneyId(), row->getMoneyId1()},
                     {row->getCostPropNum(), row->getCostMoneyNum(), row->getCostMoneyNum1()}, id, gap);
}

void QZ_LayerTerrace::onUnlockClick(engine::Ref*, unsigned) {
    levelTemplete* row = pageRow();
    // The row is fetched before the guard, which is fine because pageRow copes with a missing
    // template; both are needed before a cost is read.
    if (!guard() || !row) return;
    int id = 0;
    int64_t gap = 0;
    int n = rowShortages(row, id, gap);
    // Nothing is deducted or redrawn here; the unlocked page appears once the reply has come.
    if (n == 0) return data()->cs_terrace_unlock(static_cast<uint32_t>(pageTemplate()->getPeriId()));
    // A single shortage is named with the missing amount; two or three get one general text.
    if (n == 1) {
        std::string name = ItemManager::getInstance()->getItemNameByTid(static_cast<uint32_t>(id));
        return toast(QZ_Format::fillKey("60000124", name.c_str(), static_cast<long long>(gap)));
    }
    toast(QZ_TextMgr::getText("60000108"));
}

void QZ_LayerTerrace::onUpdateClick(engine::Ref*) {
    levelTemplete* row = pageRow();
    if (!guard() || !row) return;
    int id = 0;
    int64_t gap = 0;
    int n = rowShortages(row, id, gap);
    // The level cap is not tested here: onResetWnd disables the button at the cap.
    if (n == 0) return data()->cs_terrace_uplevel(static_cast<uint32_t>(pageTemplate()->getPeriId()));
    if (n == 1) return toast(QZ_Format::fillKey("60000123", itemName(id).c_str(), static_cast<long long>(gap)));
    toast(QZ_TextMgr::getText("60000109"));
}

void QZ_LayerTerrace::onPlayClick(engine::Ref*) {
    if (!guard()) return;
    QZ_TerraceData* d = data();
    // The plays are checked before the costs, so a player with none left is told that and not sent
    // to collect items.
    if (d->getPlayTimes() == 0) return toast(QZ_TextMgr::getText("60000107"));
    int id = 0;
    int64_t gap = 0;
    // A play has two costs. The third slot is filled with id 0 and amount 0, which a stock of 0
    // already covers, so it never counts as short.
    int n = shortages({static_cast<int>(d->getFavorCostId1()), static_cast<int>(d->getFavorCostId2()), 0},
                      {static_cast<int>(d->getFavorCostNum1()), static_cast<int>(d->getFavorCostNum2()), 0}, id, gap);
    if (n == 0) return d->cs_terrace_favor(static_cast<uint32_t>(pageTemplate()->getPeriId()));
    if (n == 1) return toast(QZ_Format::fillKey("60000174", itemName(id).c_str(), static_cast<long long>(gap)));
    toast(QZ_TextMgr::getText("60000109"));
}

void QZ_LayerTerrace::onBattleClick(engine::Ref*) {
    if (!guard()) return;
    int current = data()->getCurrentBattlePeriId();
    // With no peri in battle the request goes out directly; otherwise the player is first asked,
    // with the name of the one now in battle.
    if (current == 0) return data()->cs_terrace_played(static_cast<uint32_t>(pageTemplate()->getPeriId()));
    periTemplete* inBattle = data()->getPeriTempleteById(current);
    std::string text = QZ_Format::fillKey("60000110", inBattle ? inBattle->getperiName().c_str() : "");
    messages()->showMessage("", text.c_str(), QZ_TextMgr::getText("60000111").c_str(),
                            QZ_TextMgr::getText("30000013").c_str(), this,
                            menu_selector(QZ_LayerTerrace::onBattleConfirm), menu_selector(QZ_LayerTerrace::onBattleCancel));
}

void QZ_LayerTerrace::onBattleConfirm(engine::Ref*) {
    // The page is read again when the player confirms, and the template is checked because guard
    // is not run here.
    if (periTemplete* t = pageTemplate()) data()->cs_terrace_played(static_cast<uint32_t>(t->getPeriId()));
}

void QZ_LayerTerrace::onBattleCancel(engine::Ref*) {}

void QZ_LayerTerrace::onCloseClick(engine::Ref*) {
    // Closing waits for a slide or an effect to end. The full guard is not used, so a page without
    // a template can still be closed.
    if (m_canClick) popLayer(false);
}

void QZ_LayerTerrace::OnClickHelp(engine::Ref*) {
    if (!m_canClick) return;
    if (QZ_LayerTerraceHelp* help = QZ_LayerTerraceHelp::create()) pushLayer(help, false);
}

// The data has read the answer first; the screen acts on result 0 only.
void QZ_LayerTerrace::onServerMsgRecv(engine::Node*, void* payload) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(payload, number);
    if (!buffer) return;
    // Open messages are cleared for every reply that could be opened, failed ones too, and before
    // the reward lines below are put up.
    messages()->removeALLMessage();
    ReplyReader r(buffer);
    uint32_t result = 0;
    if (!r.u32(result) || result != 0) return;
    switch (number) {
        case kUnlockReply:
            // The curtain goes before the effect starts, so the effect plays over the uncovered
            // peri.
            show(m_pNodeCurtain, false);
            show(m_pLabelUnlockSay, false);
            playAnimation("ridAnim", m_pNodeRid);
            break;
        case kUplevelReply: playAnimation("shengjiAnim", m_pNodeUp); break;
        case kFavorReply:
            showFavourRewards();
            show(m_pLabelPlaySay, false);
            playAnimation("favorAnim", m_pNodeFavor);
            break;
        // The battle reply has no effect of its own; the redraw below swaps the battle buttons.
        default: break;
    }
    onResetWnd();
}

// One list: a line per reward, then the energy line, 0.1 s apart.
void QZ_LayerTerrace::showFavourRewards() {
    engine::Array* lines = engine::Array::create();
    engine::Color3B colour(255, 255, 255);
    // White is the fallback when the table has no such row. The colour applies to the reward
    // lines; the energy line keeps the default of its class.
    if (DescriptionCommonUnit* q = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", 4))
        colour = engine::Color3B(static_cast<uint8_t>(q->queryValue("r")->toInt()),
                                 static_cast<uint8_t>(q->queryValue("g")->toInt()),
                                 static_cast<uint8_t>(q->queryValue("b")->toInt()));
    const std::string& title = QZ_TextMgr::getText("10000775");
    engine::Array* rewards = data()->getRewardArray();
    for (unsigned i = 0; i < rewards->count(); ++i) {
        auto* v = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(i));
        std::string name;
        // The type decides where the id is looked up: type 2 among the generals, all others among
        // the items. An unknown id leaves the name empty, and the line still shows its amount, as
        // in "*3".
        if (v->getType() == 2) {
            if (GerTemplete* g = QZ_GerManager::getInstance()->getGerTempleteByID(v->getValueID())) name = g->getGerName();
        } else {
            name = itemName(v->getValueID());
        }
        QZ_MessageTitleWithDetail* line = QZ_MessageTitleWithDetail::create();
        line->setTitle(title);
        line->setDetail(QZ_Format::fill("%s*%d", name.c_str(), static_cast<int>(v->getNumber())));
        line->setDetailColor(colour);
        lines->addObject(line);
    }
    QZ_MessageTitleWithDetail* energy = QZ_MessageTitleWithDetail::create();
    energy->setTitle(title);
    energy->setDetail(QZ_Format::fillKey("60000112", static_cast<int>(data()->getEnergy())));
    lines->addObject(energy);
    QZ_MessageList::showMessageDetail(lines, 0.1f, nullptr);
}

// Clicks wait for the timeline's end; a timeline the layout lacks ends at once.
void QZ_LayerTerrace::playAnimation(const char* timeline, engine::Node* effect) {
    m_canClick = false;
    // The effect is remembered and shown before the timeline is looked up, because onAnimationEnd
    // hides m_effect and releases the clicks, also when it is called directly on the next line.
    m_effect = effect;
    show(effect, true);
    if (!m_animation || !m_animation->findSequence(timeline)) return onAnimationEnd();
    m_animation->setAnimationCompletedCallback(this, callfunc_selector(QZ_LayerTerrace::onAnimationEnd));
    m_animation->runAnimationsForSequenceNamed(timeline);
}

void QZ_LayerTerrace::onAnimationEnd() {
    m_canClick = true;
    show(m_effect, false);
    // The speech labels are matched by m_effect, so it is reset only after both comparisons.
    if (m_effect == m_pNodeFavor) show(m_pLabelPlaySay, false);
    if (m_effect == m_pNodeRid) show(m_pLabelUnlockSay, false);
    m_effect = nullptr;
    // Each playAnimation sets the callback afresh, so clearing it here keeps a later timeline from
    // ending an effect that is already over.
    if (m_animation) m_animation->clearAnimationCompletedCallback();
}
