/*
 * Puts a scrollable dungeon map with table-row markers on screen and swaps a rank list into its
 * place on request. Both layouts bind their nodes into this object, so init() can build the scroll
 * view and the markers only after reading them. m_viewMode records what the player asked for and
 * m_rankList whether the list exists; the two differ between a rank request and its reply. Replies
 * either ask for a refresh or lead to showRanks(), while backToMap() sets the mode first and then
 * redraws.
 */
#include "Game/Arena/QZ_LayerUnrivaledChapter.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Arena/QZ_LayerUnrivalHelp.h"
#include "Game/Arena/QZ_LayerUnrivaledRank.h"
#include "Game/Arena/QZ_NodeChapterFight.h"
#include "Game/Arena/QZ_NodeUnrivaledChapter.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Arena/UnrivaledMessages.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/ScrollView.h"

using namespace UnrivaledMsg;
using namespace UnrivaledUi;

namespace {
QZ_UnrivaledManager* mode() { return QZ_UnrivaledManager::getInstance(); }
// m_nLayerOrder is a static of the popup's class, so the button handlers can test it without
// holding a pointer to a popup.
bool popupOpen() { return QZ_NodeChapterFight::m_nLayerOrder != 0; }

// "chapter01" to "chapter30": the slot's index; -1 for any other name.
int slotIndex(const std::string& name) {
    // Nine characters are the seven of "chapter" plus two digits. "chapter1" has eight, so it gets
    // -1 here and is bound to its own member further down.
    if (name.size() != 9 || name.compare(0, 7, "chapter") != 0) return -1;
    if (name[7] < '0' || name[7] > '9' || name[8] < '0' || name[8] > '9') return -1;
    int n = (name[7] - '0') * 10 + (name[8] - '0');
    // "chapter05" gives n = 5 and index 4; "chapter00" and numbers above kMapSlots give -1, so the
    // result can index m_pChapter directly.
    return n >= 1 && n <= kMapSlots ? n - 1 : -1;
}
}  // namespace

QZ_LayerUnrivaledChapter* QZ_LayerUnrivaledChapter::create() {
    auto* screen = new QZ_LayerUnrivaledChapter();
    return engine::autoreleasedIfInit(screen, screen->init());
}

QZ_LayerUnrivaledChapter::~QZ_LayerUnrivaledChapter() {
    // The registration was made with this pointer, so it has to end before the object does, or a
    // later reply would call a destroyed screen.
    QZ_Replies::unregisterAll(this);
    QZ_RELEASE_MEMBER_ARRAY(m_pChapter);
    // These are the references held for nodes bound from the layouts. m_mapView and m_rankList are
    // left out because they belong to their parent nodes.
    for (engine::Node** n : {&m_pChapter1, &worldMap, &myScollerView, &m_pNodeChapter, &m_pNodeRank, &m_pScroll,
                             &m_pNodeDetail})
        engine::safeRelease(*n);
    engine::safeRelease(m_pDetail);
}

bool QZ_LayerUnrivaledChapter::init() {
    if (!QZ_LayerWindow::init()) return false;
    mode();  // its handlers run before this screen's
    QZ_Replies::registerAll(this, {kScheduleReply, kDailyRefresh, kRankInfoReply},
                            callfuncND_selector(QZ_LayerUnrivaledChapter::onServerMsgRecv));
    QZ_LayoutFile::readInto(this, kMapScreenLayout, this);
    // The map gets a plain node of its own, which becomes the scroll view's container. Passing
    // this as the last argument still binds the slots inside it to this screen.
    engine::Node* map = engine::Node::create();
    QZ_LayoutFile::readInto(map, kMapLayout, this);
    if (myScollerView) PlatformHelper::convertScollerViewAndBgSuitable(myScollerView, nullptr);
    if (m_pScroll) PlatformHelper::convertScollerViewAndBgSuitable(m_pScroll, nullptr);
    if (myScollerView) {
        engine::Size view = myScollerView->getContentSize();
        m_mapView = engine::ScrollView::create(view, map);
        map->setPosition(engine::Point(0, 0));
        m_mapView->setDirection(engine::ScrollViewDirection::Vertical);
        // With swallowing off, a touch the scroll view handles still goes on to other touch
        // receivers.
        m_mapView->setSwallowsTouches(false);
        // Without a worldMap node the content is as large as the view, which leaves nothing to
        // scroll.
        engine::Size content = worldMap ? worldMap->getContentSize() : view;
        m_mapView->setContentSize(content);
        myScollerView->addChild(m_mapView);
    }
    int slot = 0;
    // Row and slot advance together, also when a marker or slot is missing: a failure at row 3
    // leaves slot 3 empty, and row 4 still goes to slot 4. Rows beyond kMapSlots get no marker.
    for (int i = 0; i < mode()->getChapterLength() && slot < kMapSlots; ++i, ++slot) {
        QZ_NodeUnrivaledChapter* marker =
            QZ_NodeUnrivaledChapter::create(static_cast<int32_t>(mode()->getChapterByIndex(i)->id));
        if (!marker || !m_pChapter[slot]) continue;
        // onResetWnd() finds the marker again through this tag, since no pointer to it is kept.
        marker->setTag(kMarkerTag);
        m_pChapter[slot]->addChild(marker);
    }
    // Starts at the upper edge of the map. With a view 800 high and content 2000 high, y is 800 -
    // 2000 = -1200, which lines up the two upper edges.
    if (m_mapView)
        m_mapView->setContentOffset(
            engine::Point(0, m_mapView->getViewSize().height - m_mapView->getContentSize().height));
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

bool QZ_LayerUnrivaledChapter::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    if (target == this) {
        int slot = slotIndex(memberName);
        if (slot >= 0) {
            // A failed binding is logged, but the name still counts as handled, so it does not go
            // on to the bindings below.
            if (!QZ_LayoutBinding::bindMember(m_pChapter[slot], node))
                QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
            return true;
        }
    }
    QZ_BIND_MEMBER("chapter1", engine::Node*, m_pChapter1);
    QZ_BIND_MEMBER("worldMap", engine::Node*, worldMap);
    QZ_BIND_MEMBER("myScollerView", engine::Node*, myScollerView);
    QZ_BIND_MEMBER("m_pNodeChapter", engine::Node*, m_pNodeChapter);
    QZ_BIND_MEMBER("m_pNodeRank", engine::Node*, m_pNodeRank);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pNodeDetail", engine::Node*, m_pNodeDetail);
    QZ_BIND_MEMBER("m_pDetail", engine::LabelTTF*, m_pDetail);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnrivaledChapter::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerUnrivaledChapter::onCloseClick);
    QZ_BIND_MENU("onRankClick", QZ_LayerUnrivaledChapter::onRankClick);
    QZ_BIND_MENU("onDetailClick", QZ_LayerUnrivaledChapter::onDetailClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnrivaledChapter::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerUnrivaledChapter::onResetWnd() {
    // In rank mode a refresh changes just the button's text. It must not touch the nodes, because
    // the list may be showing or its reply may still be on the way, with the map visible until
    // then.
    if (m_viewMode == kRanks) {
        if (m_pDetail) m_pDetail->setString(kBack);
        return;
    }
    if (m_pDetail) m_pDetail->setString(kMapDetail);
    removeRankList();
    for (engine::Node* slot : m_pChapter)
        if (slot)
            if (auto* marker = dynamic_cast<QZ_NodeUnrivaledChapter*>(slot->getChildByTag(kMarkerTag)))
                marker->updateShow();
    if (m_pNodeChapter) m_pNodeChapter->setVisible(true);
    if (m_pNodeRank) m_pNodeRank->setVisible(false);
}

void QZ_LayerUnrivaledChapter::removeRankList() {
    if (!m_rankList) return;
    m_rankList->removeFromParentAndCleanup(true);
    // The parent owned the list, so the pointer is dead after the removal. It must be cleared as
    // well because showRanks() takes a non-null value to mean that the list is already there.
    m_rankList = nullptr;
}

void QZ_LayerUnrivaledChapter::backToMap() {
    m_viewMode = kMap;
    onResetWnd();
}

void QZ_LayerUnrivaledChapter::onCloseClick(engine::Ref*) {
    if (popupOpen()) return;
    // Closing works in two steps: from the ranks it leads back to the map, and from the map it
    // leaves the screen.
    if (m_viewMode == kRanks) backToMap();
    else popLayer(true);
}

void QZ_LayerUnrivaledChapter::onRankClick(engine::Ref*) {
    if (popupOpen()) return;
    // Set before the request, because the reply handler shows the ranks only in this mode. If the
    // player goes back first, backToMap() resets it and the late reply merely clears the wait
    // message.
    m_viewMode = kRanks;
    mode()->cs_through_rank_info();
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
}

void QZ_LayerUnrivaledChapter::onDetailClick(engine::Ref*) {
    if (popupOpen()) return;
    // The same button serves as "back" while in rank mode, matching the kBack text that
    // onResetWnd() and showRanks() put on it.
    if (m_viewMode == kRanks) {
        backToMap();
        return;
    }
    if (QZ_LayerUnrivalHelp* help = QZ_LayerUnrivalHelp::create(0)) pushLayer(help, true);
}

// 15704: a refresh. 15712 (no fields): while shown, a box that only closes; then a refresh.
// 15715: the ranks take the map's place, unless they already show.
void QZ_LayerUnrivaledChapter::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    switch (number) {
        case kScheduleReply: dirty(); return;
        case kDailyRefresh:
            // A screen that is covered or not running raises no box but is still marked for a
            // refresh.
            if (isRunning() && isVisible())
                QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText(kMapRefreshed).c_str(),
                                                            QZ_TextMgr::getText(kOk).c_str());
            dirty();
            return;
        case kRankInfoReply:
            QZ_Message::sharedQZ_Message()->removeALLMessage();
            if (m_viewMode == kRanks) showRanks();  // not after the player went back to the map
            return;
        default: return;
    }
}

void QZ_LayerUnrivaledChapter::showRanks() {
    // An existing list listens to the same reply and reloads itself, so building a second one
    // would only stack it on the first.
    if (m_rankList) return;
    if (m_pDetail) m_pDetail->setString(kBack);
    if (m_pNodeRank) m_pNodeRank->setVisible(true);
    if (m_pNodeChapter) m_pNodeChapter->setVisible(false);
    if (!m_pScroll || !m_pNodeRank) return;
    // Size, anchor point and position all come from m_pScroll, so that placeholder in the layout
    // decides where the ranks appear.
    m_rankList = QZ_LayerUnrivaledRank::create(m_pScroll->getContentSize(), m_pScroll);
    if (!m_rankList) return;
    m_rankList->setPosition(m_pScroll->getPosition());
    m_pNodeRank->addChild(m_rankList);
}
