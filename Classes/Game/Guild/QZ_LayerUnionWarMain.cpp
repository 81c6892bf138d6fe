/*
 * Shows both guilds' fighters on a scrolling map and hands server replies on to the report and
 * detail popups. The war data stays in the shared war data manager: init draws names, servers,
 * stars and fighter slots from it, and later redraws refresh only the slots and star counts. A
 * message that changes the war therefore needs no more here than a call to dirty. The redraw also
 * watches the battle time and, once it has passed, leaves the screen and requests the war info.
 */
#include "Game/Guild/QZ_LayerUnionWarMain.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_LayerUnionFightDetail.h"
#include "Game/Guild/QZ_LayerUnionWarHelp.h"
#include "Game/Guild/QZ_NodeUnionFightUnite.h"
#include "Game/Guild/QZ_UnionWarDataManager.h"
#include "Game/Guild/UnionWarKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"

using GuildScreenKit::setText;

namespace {
// onServerMsgRecv tells these numbers apart. One added here without a branch of its own there ends
// in the last branch, which only redraws.
constexpr uint16_t kRegistered[] = {UnionWarMsg::kRecordListReply, UnionWarMsg::kFighterHistoryReply,
                                    UnionWarMsg::kUpdateStar};
constexpr float kWait = 15;
QZ_UnionWarDataManager* war() { return QZ_UnionWarDataManager::getInstance(); }
}  // namespace

QZ_LayerUnionWarMain* QZ_LayerUnionWarMain::create() {
    auto* screen = new QZ_LayerUnionWarMain();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Registration happens before init has read a layout, so a reply handler must cope with labels and
// slots that are still null. The destructor undoes it, also for an object whose init failed.
QZ_LayerUnionWarMain::QZ_LayerUnionWarMain() {
    for (uint16_t number : kRegistered)
        SocketManager::getInstance()->registerResponseObject(
            number, callfuncND_selector(QZ_LayerUnionWarMain::onServerMsgRecv), this);
}

// Releases the nodes bound in onAssignCCBMemberVariable; a member bound there must be released
// here too. m_scroll, m_own and m_enemy are left out because they are plain pointers to children,
// which their parent nodes hold.
QZ_LayerUnionWarMain::~QZ_LayerUnionWarMain() {
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pUnionName1, m_pStar1, m_pUnionName2, m_pStar2, m_pLabelScore, m_pServerName1, m_pServerName2,
             m_pNode, m_pItemReport, m_pItemBattle, m_pItemDetail, worldMap})
        engine::safeRelease(n);
    QZ_RELEASE_MEMBER_ARRAY(m_pSelf);
    QZ_RELEASE_MEMBER_ARRAY(m_pOther);
}

// The order matters: the first layout supplies m_pNode, the scroll view is built over it, and the
// map layout read into that view supplies worldMap and the slot nodes. fillSlots must come after
// both. Without m_pNode there is no map, the slot nodes stay null and fillSlots passes over them.
bool QZ_LayerUnionWarMain::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    if (m_pNode) {
        PlatformHelper::convertScollerViewSuitable(m_pNode);
        // Read after the conversion above, so that the scroll view gets the size that m_pNode ends
        // up with.
        engine::Size area = m_pNode->getContentSize();
        m_scroll = engine::ScrollView::create(area, nullptr);
        m_scroll->setDirection(engine::ScrollViewDirection::Vertical);
        m_scroll->setSwallowsTouches(false);
        m_pNode->addChild(m_scroll);
        QZ_LayoutFile::readInto(m_scroll, kMapLayout, this);
        if (worldMap) {
            engine::Size map = worldMap->getContentSize();
            m_scroll->setContentSize(map);
            // Starts the view at the top of the map, since offsets count from the bottom left
            // corner. With an area 800 high and a map 2000 high, y is 800 - 2000 = -1200; an
            // offset of 0 would show the bottom end.
            m_scroll->setContentOffset(engine::Point(0, area.height - map.height));
        }
    }
    fillSlots(true);
    fillSlots(false);
    QZ_FightUnionData* sides[] = {war()->getUinionLeft(), war()->getUinionRight()};
    engine::LabelTTF* servers[] = {m_pServerName1, m_pServerName2};
    engine::LabelTTF* names[] = {m_pUnionName1, m_pUnionName2};
    engine::LabelTTF* stars[] = {m_pStar1, m_pStar2};
    for (int k = 0; k < 2; ++k) {
        // A side the manager does not have leaves its three labels as the layout set them.
        if (!sides[k]) continue;
        std::string server = UnionWarKit::serverLine("50000045", sides[k]->getServerId());
        // An empty server line likewise keeps the layout's text instead of blanking the label.
        if (!server.empty()) setText(servers[k], server);
        setText(names[k], sides[k]->getUnionName());
        setText(stars[k], QZ_Format::fill("%d", sides[k]->getStar()));
    }
    dirty();  // the first redraw, once on the scene, may already leave for another phase
    return true;
}

// Puts fighter i of a side into slot node i, replacing what the layout placed there. Slot nodes
// beyond the last fighter are not touched, and their entries in m_own or m_enemy stay null, which
// is why onResetWnd tests each one.
void QZ_LayerUnionWarMain::fillSlots(bool ours) {
    QZ_FightUnionData* side = ours ? war()->getUinionLeft() : war()->getUinionRight();
    if (!side) return;
    engine::Node** holders = ours ? m_pSelf : m_pOther;
    QZ_NodeUnionFightUnite** slots = ours ? m_own : m_enemy;
    engine::Array* fighters = side->getFighters();
    // Limits the loop to the arrays' length: 20 fighters give n = 15, so the last five are not
    // shown, while 7 fighters give n = 7.
    unsigned n = fighters->count() < static_cast<unsigned>(kSlots) ? fighters->count() : kSlots;
    for (unsigned i = 0; i < n; ++i) {
        if (!holders[i]) continue;
        holders[i]->removeAllChildren();
        // The result is stored even when it is null, so the entry cannot go on pointing to a child
        // that was just removed.
        slots[i] = QZ_NodeUnionFightUnite::create(ours, static_cast<QZ_UnionFighter*>(fighters->objectAtIndex(i)));
        if (slots[i]) holders[i]->addChild(slots[i]);
    }
}

bool QZ_LayerUnionWarMain::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pUnionName1", engine::LabelTTF*, m_pUnionName1);
    QZ_BIND_MEMBER("m_pStar1", engine::LabelTTF*, m_pStar1);
    QZ_BIND_MEMBER("m_pUnionName2", engine::LabelTTF*, m_pUnionName2);
    QZ_BIND_MEMBER("m_pStar2", engine::LabelTTF*, m_pStar2);
    QZ_BIND_MEMBER("m_pLabelScore", engine::LabelTTF*, m_pLabelScore);
    QZ_BIND_MEMBER("m_pServerName1", engine::LabelTTF*, m_pServerName1);
    QZ_BIND_MEMBER("m_pServerName2", engine::LabelTTF*, m_pServerName2);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    QZ_BIND_MEMBER("m_pItemReport", engine::MenuItem*, m_pItemReport);
    QZ_BIND_MEMBER("m_pItemBattle", engine::MenuItem*, m_pItemBattle);
    QZ_BIND_MEMBER("m_pItemDetail", engine::MenuItem*, m_pItemDetail);
    QZ_BIND_MEMBER("worldMap", engine::Node*, worldMap);
    // The last argument is the number in the first node name: "m_pSelf1" is bound to m_pSelf[0]
    // and "m_pSelf15" to m_pSelf[14]. The same holds for m_pOther.
    QZ_BIND_MEMBER_ARRAY("m_pSelf%d", engine::Node*, m_pSelf, 1);
    QZ_BIND_MEMBER_ARRAY("m_pOther%d", engine::Node*, m_pOther, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerUnionWarMain::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onReportClick", QZ_LayerUnionWarMain::onReportClick);
    QZ_BIND_MENU("onBattleClick", QZ_LayerUnionWarMain::onBattleClick);
    QZ_BIND_MENU("onDetailClick", QZ_LayerUnionWarMain::onDetailClick);
    QZ_BIND_MENU("onCloseClick", QZ_LayerUnionWarMain::onCloseClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerUnionWarMain::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerUnionWarMain::onResetWnd() {
    // Once the screen has left, further redraws do nothing, so it is popped and the war info
    // requested only once.
    if (m_left) return;
    // The comparison is strict: with a battle time of 1000, a redraw at 1000 still refreshes the
    // map and one at 1001 leaves.
    if (GuildScreenKit::now() > war()->getBattleTime()) {
        // Set before popLayer, so that a redraw arriving during the closing cannot enter this
        // branch again.
        m_left = true;
        popLayer(false);
        GuildPrompts::wait(kWait);
        war()->cs_family_fight_info();
        return;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (m_own[i]) m_own[i]->onResetWnd();
        if (m_enemy[i]) m_enemy[i]->onResetWnd();
    }
    // The manager is asked for the sides again on each redraw, as either may be absent. Guild and
    // server names are set in init alone.
    if (QZ_FightUnionData* left = war()->getUinionLeft()) setText(m_pStar1, QZ_Format::fill("%d", left->getStar()));
    if (QZ_FightUnionData* right = war()->getUinionRight()) setText(m_pStar2, QZ_Format::fill("%d", right->getStar()));
}

// Only sends the request; the report opens when kRecordListReply reaches onServerMsgRecv.
void QZ_LayerUnionWarMain::onReportClick(engine::Ref*) {
    GuildPrompts::wait(kWait);
    war()->cs_family_get_fight_record_list();
}

void QZ_LayerUnionWarMain::onBattleClick(engine::Ref*) {}

void QZ_LayerUnionWarMain::onDetailClick(engine::Ref*) {
    if (QZ_LayerUnionWarHelp* help = QZ_LayerUnionWarHelp::create()) pushLayer(help, true);
}

void QZ_LayerUnionWarMain::onCloseClick(engine::Ref*) { popLayer(false); }

// 13516: the report list (a refusal redraws). 13522: u16 n fight record entries, the inspected
// fighter's history, shown in the detail over the map. 13523: redraw (the manager applied it).
void QZ_LayerUnionWarMain::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(response, number);
    // Without a buffer there is nothing to read, and number is not looked at.
    if (!buffer) return;
    if (number == UnionWarMsg::kRecordListReply) {
        if (!UnionWarKit::openReport(this, buffer)) dirty();
    } else if (number == UnionWarMsg::kFighterHistoryReply) {
        GuildPrompts::removeAll();
        ReplyReader r(buffer);
        // The reply carries the records but no name. The detail's title name is the manager's
        // checkFighterName as it stands when the reply arrives.
        engine::Array* records = UnionWarKit::readRecords(r);
        if (QZ_LayerUnionFightDetail* detail = QZ_LayerUnionFightDetail::create(records, war()->checkFighterName))
            pushLayer(detail, true);
    } else {
        dirty();
    }
}
