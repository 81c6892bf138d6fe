/*
 * Shows the last fight report of one of the two bosses and, on the back button, leads to that
 * boss's panel. The kind given at creation picks the layouts, the event record and the message
 * block. init builds the scroll views once, then onResetWnd fills them from the stored report,
 * choosing the won or the lost view and passing the lucky names to showLucky. Going back is
 * asynchronous: askBoss registers for two messages and sends the request, and onServerMsgRecv
 * replaces this screen when the right one arrives.
 */
#include "Game/Dungeon/QZ_NodeHuLaoPreReport.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Campaign/CampaignWire.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventHarm.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_NodeHuLao.h"
#include "Game/Dungeon/QZ_NodeHuLaoReport.h"
#include "Game/Dungeon/QZ_NodeLuckyPlayer.h"
#include "Game/Dungeon/QZ_NodeNanMan.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/ScrollView.h"
#include "engine/String.h"

using namespace EventIds;

QZ_NodeHuLaoPreReport* QZ_NodeHuLaoPreReport::create(int kind) {
    auto* screen = new QZ_NodeHuLaoPreReport();
    return engine::autoreleasedIfInit(screen, screen->init(kind));
}

QZ_NodeHuLaoPreReport::~QZ_NodeHuLaoPreReport() {
    // Registrations go first, so that no reply can reach the screen while its nodes are being
    // released.
    CampaignWire::unlistenAll(this);
    engine::safeRelease(m_ranking);
    engine::safeRelease(m_container);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pBossLevel, m_pLevelTime, m_pNodeWin, m_pNodeLose,
                                                                m_pNodeLuckyPlayer, m_pNodeWinSub, m_pNodeFailScroll})
        engine::safeRelease(n);
    QZ_RELEASE_MEMBER_ARRAY(m_pAttack);
    QZ_RELEASE_MEMBER_ARRAY(m_pUserName);
}

// The ranking ("scorehave") goes into a layer of the win node's size, the content of a vertical
// scroll view in the win node; the lost view's text ("scoreLab") into a second one whose top meets
// the fail node's top.
bool QZ_NodeHuLaoPreReport::init(int kind) {
    if (!QZ_LayerWindow::init()) return false;
    m_kind = kind;
    bool second = kind == kSecondBoss;
    // Read without a parent but with this screen as the owner, so named nodes inside it land in
    // the same members as those of the main layout. The reference taken below keeps it alive even
    // when there is no win node to hold it.
    m_ranking = QZ_LayoutFile::readInto(nullptr, second ? "ccbfiles/obj_nanman_scorehave.ccbi"
                                                        : "ccbfiles/obj_hulao_scorehave.ccbi",
                                        this);
    engine::safeRetain(m_ranking);
    engine::Node* lab = QZ_LayoutFile::readInto(nullptr, second ? "ccbfiles/obj_nanman_scoreLab.ccbi"
                                                                : "ccbfiles/obj_hulao_scoreLab.ccbi",
                                                this);
    // The text has no parent yet; the scope holds it through the next layout load until the scroll
    // view takes it, and lets it go on return if there is no fail node.
    engine::RetainScope keepLab(lab);
    QZ_LayoutFile::readInto(this, second ? "ccbfiles/gui_nanman_score.ccbi" : "ccbfiles/gui_hulao_score.ccbi", this);
    if (m_pNodeWin) {
        const engine::Size size = m_pNodeWin->getContentSize();
        // Kept as a member because showLucky later resizes it and moves the ranking inside it.
        m_container = engine::Layer::create();
        m_container->retain();
        m_container->setContentSize(size);
        if (m_ranking) m_container->addChild(m_ranking);
        engine::ScrollView* view = engine::ScrollView::create(size, m_container);
        view->setDirection(engine::ScrollViewDirection::Vertical);
        m_pNodeWin->addChild(view);
    }
    if (lab && m_pNodeFailScroll) {
        const engine::Size size = m_pNodeFailScroll->getContentSize();
        engine::ScrollView* view = engine::ScrollView::create(size);
        view->setDirection(engine::ScrollViewDirection::Vertical);
        view->addChild(lab);
        view->setContentSize(lab->getContentSize());
        // The offset is view height minus content height: a 300 high view with 500 of text starts
        // at -200, which puts the first line at the top.
        view->setContentOffset(engine::Point(0.0f, size.height - lab->getContentSize().height));
        m_pNodeFailScroll->addChild(view);
    }
    // Comes last, since it writes to labels and nodes that the three layouts above have bound.
    onResetWnd();
    return true;
}

bool QZ_NodeHuLaoPreReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pBossLevel", engine::LabelTTF*, m_pBossLevel);
    QZ_BIND_MEMBER("m_pLevelTime", engine::LabelTTF*, m_pLevelTime);
    QZ_BIND_MEMBER("m_pNodeWin", engine::Node*, m_pNodeWin);
    QZ_BIND_MEMBER("m_pNodeLose", engine::Node*, m_pNodeLose);
    QZ_BIND_MEMBER("NodeLuckyPlayer", engine::Node*, m_pNodeLuckyPlayer);
    QZ_BIND_MEMBER("m_pNodeWinSub", engine::Node*, m_pNodeWinSub);
    QZ_BIND_MEMBER("m_pNodeFailScroll", engine::Node*, m_pNodeFailScroll);
    QZ_BIND_MEMBER_ARRAY("m_pAttack%d", engine::LabelTTF*, m_pAttack, 0);
    QZ_BIND_MEMBER_ARRAY("m_pUserName%d", engine::LabelTTF*, m_pUserName, 0);
    return false;
}

engine::SEL_MenuHandler QZ_NodeHuLaoPreReport::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeHuLaoPreReport::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_CONTROL("onBackClick", QZ_NodeHuLaoPreReport::onBackClick);
    return nullptr;
}

// Fills the screen from the boss's last report; without a record for this kind the layout stays as
// loaded. A report with an empty ranking counts as a lost fight.
void QZ_NodeHuLaoPreReport::onResetWnd() {
    QZ_EventData* boss = QZ_EventManager::getInstence()->getBoss(m_kind);
    if (!boss) return;
    QZ_EventLastReport* report = boss->getEventLastReport();
    if (m_pBossLevel)
        m_pBossLevel->setString(QZ_Format::fillKey(m_kind == kSecondBoss ? "10000816" : "10000817",
                                                   report->getBossLevel()));
    // Split into whole minutes and the rest: 125 seconds gives 2 and 5.
    int32_t seconds = report->getInterValSec();
    if (m_pLevelTime) m_pLevelTime->setString(QZ_Format::fillKey("10000818", seconds / 60, seconds % 60));
    engine::Array* ranking = report->getHuaInfoList();
    if (ranking->count() == 0) {
        if (m_pNodeLose) m_pNodeLose->setVisible(true);
        if (m_pNodeWin) m_pNodeWin->setVisible(false);
        // Replaces the duration written just above, so this must stay after it.
        if (m_pLevelTime) m_pLevelTime->setString(QZ_TextMgr::getText("70000089"));
        return;
    }
    if (m_pNodeLose) m_pNodeLose->setVisible(false);
    if (m_pNodeWin) m_pNodeWin->setVisible(true);
    // Blanks every row first, because the ranking may have fewer entries than there are rows and
    // the loop below writes only the rows it has entries for.
    for (int i = 0; i < kRows; ++i) {
        if (m_pUserName[i]) m_pUserName[i]->setString(" ");
        if (m_pAttack[i]) m_pAttack[i]->setString(" ");
    }
    for (int i = 0; i < kRows && i < static_cast<int>(ranking->count()); ++i) {
        auto* entry = static_cast<QZ_EventHarm*>(ranking->objectAtIndex(i));
        if (m_pUserName[i]) m_pUserName[i]->setString(entry->getName());
        std::string share = QZ_NodeHuLaoReport::shareText(entry, report->getBossMaxHp());
        if (m_pAttack[i]) m_pAttack[i]->setString(share);
    }
    showLucky(report->getLuckyRoleList());
}

// Rows of two cells, a row height apart from the top; the container grows by 2 x (n / 2) rows.
void QZ_NodeHuLaoPreReport::showLucky(engine::Array* names) {
    if (!m_pNodeLuckyPlayer || !m_container) return;
    // Old rows are dropped so that another reset does not stack a second list on the first.
    m_pNodeLuckyPlayer->removeAllChildren();
    const engine::Size row = m_pNodeLuckyPlayer->getContentSize();
    const engine::Size sub = m_pNodeWinSub ? m_pNodeWinSub->getContentSize() : engine::Size();
    const unsigned n = names->count();
    // With a sub node 200 high, rows of 30 and 10 names this is 200 + 2 x 5 x 30 = 500.
    float height = sub.height + 2.0f * static_cast<float>(n / 2) * row.height;
    m_container->setContentSize(engine::Size(sub.width, height));
    // The container's parent is the scroll view made in init; the offset is recomputed because a
    // new height would otherwise leave the view away from the top.
    if (auto* view = dynamic_cast<engine::ScrollView*>(m_container->getParent()))
        view->setContentOffset(engine::Point(0.0f, view->getViewSize().height - height));
    // The ranking is placed at the container's top edge, so it has to move each time the height
    // changes.
    if (m_ranking) m_ranking->setPosition(0.0f, height);
    engine::Node* current = nullptr;
    for (unsigned i = 0; i < n; ++i) {
        QZ_NodeLuckyPlayer* cell = QZ_NodeLuckyPlayer::create();
        if (!cell) continue;
        cell->setLuckyPlayerData(static_cast<engine::String*>(names->objectAtIndex(i))->getCString());
        // An even index opens a row and places the left cell; the odd one after it adds the right
        // cell and attaches the row. For index 4 and a row height of 40, the row's y is 20 - 2 x
        // 40 = -60.
        if (i % 2 == 0) {
            current = engine::Node::create();
            current->setContentSize(row);
            current->setPosition(row.width / 2, row.height / 2 - static_cast<float>(i / 2) * row.height);
            cell->setPosition(-row.width / 4, -row.height / 2);
            current->addChild(cell);
        } else {
            cell->setPosition(row.width / 4, -row.height / 2);
            current->addChild(cell);
            m_pNodeLuckyPlayer->addChild(current);
            current = nullptr;
        }
    }
    // With an odd number of names the last row has only its left cell and was not attached in the
    // loop.
    if (current) m_pNodeLuckyPlayer->addChild(current);
}

// Registers for both messages before sending, so the answer cannot come unheard. Each number is
// unregistered first, which keeps repeated clicks from piling up registrations.
void QZ_NodeHuLaoPreReport::askBoss(uint16_t block) {
    for (uint16_t offset : {Boss::kOpenReply, Boss::kStatePush}) {
        CampaignWire::unlisten(this, block + offset);
        CampaignWire::listen(this, block + offset, callfuncND_selector(QZ_NodeHuLaoPreReport::onServerMsgRecv));
    }
    QZ_EventManager::sendBossRequest(m_kind, Boss::kOpen);
}

// Only the two bosses ask again (the wait mask with them); another kind does nothing.
void QZ_NodeHuLaoPreReport::onBackClick(engine::Ref*, unsigned int) {
    if (m_kind != kFirstBoss && m_kind != kSecondBoss) return;
    // The message stays for up to 60 seconds; onServerMsgRecv removes it when an answer arrives.
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("10000821").c_str(), 60.0f);
    askBoss(m_kind == kSecondBoss ? kSecondBossBlock : kFirstBossBlock);
}

// 11202 / 12402: a boss that is not running opens its panel here; a running one waits for
// 11203 / 12403, which opens it.
void QZ_NodeHuLaoPreReport::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    if (!QZ_Replies::open(data, number)) return;
    uint16_t block = m_kind == kSecondBoss ? kSecondBossBlock : kFirstBossBlock;
    // Each registration serves one message; askBoss makes a new one on the next click.
    CampaignWire::unlisten(this, number);
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    if (number == block + Boss::kOpenReply) {
        QZ_EventData* boss = QZ_EventManager::getInstence()->getBoss(m_kind);
        // Returns with the state push still registered, so that message can open the panel. A
        // missing record counts as not running and goes on to open it now.
        if (boss && boss->getIsOpen()) return;
    } else if (number != block + Boss::kStatePush) {
        return;
    }
    // When the open reply led here the state push is still registered; dropping it keeps a later
    // push from opening a second panel.
    CampaignWire::unlisten(this, block + Boss::kStatePush);
    QZ_LayerWindow* panel = m_kind == kSecondBoss ? static_cast<QZ_LayerWindow*>(QZ_NodeNanMan::create())
                                                  : QZ_NodeHuLao::create();
    if (panel) replaceLayer(panel, false);
}
