/*
 * Shows the fight record held by QZ_QZWarData, either one battle with its list of fights or the
 * overall result. init links the screen to the war data, registers the handlers, reads the layouts
 * and builds the table, then draws. A tab click or a fight record reply calls dirty() for a
 * redraw; onResetWnd corrects m_tab, hides all three panels and shows what the tab calls for. The
 * table callbacks read the same record through m_tab, so m_tab must be settled before
 * reloadData().
 */
#include "Game/CityWar/QZ_LayerQZWarReport.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/TableView.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_NodeQZWarReport.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"
#include "engine/SpriteFrame.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
const uint16_t kReplies[] = {QZWarMsg::kFightRecordReply, QZWarMsg::kStatePush};
QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }
}  // namespace

QZ_LayerQZWarReport* QZ_LayerQZWarReport::create(int tab) {
    auto* screen = new QZ_LayerQZWarReport();
    return engine::autoreleasedIfInit(screen, screen->init(tab));
}

QZ_LayerQZWarReport::~QZ_LayerQZWarReport() {
    // The link is cleared only while it still points here, so destroying an old report after a
    // newer one has opened leaves the newer link in place. exists() comes first so that war()
    // isn't called once the war data is gone.
    if (QZ_QZWarData::exists() && war()->getLayerQZWarReport() == this) war()->setLayerQZWarReport(nullptr);
    if (SocketClient::isAlive() && SocketManager::exists())
        for (uint16_t n : kReplies) SocketManager::getInstance()->unregisterResponseObject(n, this);
    QZ_RELEASE_MEMBER_ARRAY(m_tabNormal);
    QZ_RELEASE_MEMBER_ARRAY(m_tabSelected);
    QZ_RELEASE_MEMBER_ARRAY(m_pTab);
    QZ_RELEASE_MEMBER_ARRAY(m_pTabText);
    // std::ref lets the braced list hold references to the members, so safeRelease receives each
    // member itself and not a copy of its pointer.
    for (engine::Node*& n : {std::ref(m_pNodeResult), std::ref(m_pNodeReport), std::ref(m_pNodeWin),
                             std::ref(m_pNodeLose), std::ref(m_pScroll), std::ref(m_pNodeSize)})
        engine::safeRelease(n);
    for (engine::LabelTTF*& l :
         {std::ref(m_pWinnerKingdom), std::ref(m_pBattleCount), std::ref(m_pWinCount), std::ref(m_pTeamInfo),
          std::ref(m_pDeadInfo), std::ref(m_pScore), std::ref(m_pTeamScore), std::ref(m_pKingdom),
          std::ref(m_pKingdomOther), std::ref(m_pChapterText)})
        engine::safeRelease(l);
}

bool QZ_LayerQZWarReport::init(int tab) {
    if (!QZ_LayerWindow::init()) return false;
    war()->setLayerQZWarReport(this);  // the manager stores a reply before the screen reads it
    for (uint16_t n : kReplies)
        SocketManager::getInstance()->registerResponseObject(n, callfuncND_selector(QZ_LayerQZWarReport::onServerMsgRecv),
                                                             this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Both layouts are read before the table is built, because the cell size comes from
    // m_pNodeSize and falls back to 280 by 80 while that is null.
    QZ_LayoutFile::readMembersOnly(QZ_NodeQZWarReport::kLayout, this);
    if (m_pScroll) {
        PlatformHelper::convertScollerViewSuitable(m_pScroll);
        m_table = GuildScreenKit::addTable(m_pScroll, this, this);
        if (m_table) m_table->setSwaller(true);
    }
    // The frames must be taken before the first onResetWnd(), which sets frames on these same
    // items; taken later, they could be the wrong ones. A tab missing from the layout leaves its
    // frames null.
    for (int i = 0; i < kTabs; ++i) {
        if (!m_pTab[i]) continue;
        m_tabNormal[i] = QZWarKit::keptFrame(m_pTab[i]->getNormalImage());
        m_tabSelected[i] = QZWarKit::keptFrame(m_pTab[i]->getSelectedImage());
    }
    m_tab = tab;
    onResetWnd();
    return true;
}

bool QZ_LayerQZWarReport::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pTab%d", engine::MenuItemSprite*, m_pTab, 1);
    QZ_BIND_MEMBER_ARRAY("m_pTabText%d", engine::LabelTTF*, m_pTabText, 1);
    QZ_BIND_MEMBER("m_pNodeResult", engine::Node*, m_pNodeResult);
    QZ_BIND_MEMBER("m_pWinnerKingdom", engine::LabelTTF*, m_pWinnerKingdom);
    QZ_BIND_MEMBER("m_pBattleCount", engine::LabelTTF*, m_pBattleCount);
    QZ_BIND_MEMBER("m_pWinCount", engine::LabelTTF*, m_pWinCount);
    QZ_BIND_MEMBER("m_pTeamInfo", engine::LabelTTF*, m_pTeamInfo);
    QZ_BIND_MEMBER("m_pDeadInfo", engine::LabelTTF*, m_pDeadInfo);
    QZ_BIND_MEMBER("m_pScore", engine::LabelTTF*, m_pScore);
    QZ_BIND_MEMBER("m_pTeamScore", engine::LabelTTF*, m_pTeamScore);
    QZ_BIND_MEMBER("m_pNodeReport", engine::Node*, m_pNodeReport);
    QZ_BIND_MEMBER("m_pNodeWin", engine::Node*, m_pNodeWin);
    QZ_BIND_MEMBER("m_pNodeLose", engine::Node*, m_pNodeLose);
    QZ_BIND_MEMBER("m_pKingdom", engine::LabelTTF*, m_pKingdom);
    QZ_BIND_MEMBER("m_pKingdomOther", engine::LabelTTF*, m_pKingdomOther);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pChapterText", engine::LabelTTF*, m_pChapterText);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarReport::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_MENU("onTabClick1", QZ_LayerQZWarReport::onTabClick1);
    QZ_BIND_MENU("onTabClick2", QZ_LayerQZWarReport::onTabClick2);
    QZ_BIND_MENU("onTabClick3", QZ_LayerQZWarReport::onTabClick3);
    QZ_BIND_MENU("onTabClick4", QZ_LayerQZWarReport::onTabClick4);
    QZ_BIND_MENU("onResultClick", QZ_LayerQZWarReport::onResultClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerQZWarReport::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerQZWarReport::onCloseClick);
    return nullptr;
}

void QZ_LayerQZWarReport::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    const QZWarFightRecord& record = war()->getFightRecord();
    int battles = static_cast<int>(record.battles.size());
    // With two battles, tab 3 becomes 1, the last one. kResultTab is exempt because 4 is not a
    // battle index and would otherwise be pulled down to a battle.
    if (m_tab != kResultTab && m_tab >= battles) m_tab = battles - 1;
    for (int k = 0; k < kTabs; ++k) {
        show(m_pTab[k], k < battles);
        show(m_pTabText[k], k < battles);
        // On the result tab m_tab is 4 and matches no k, so all four tabs get their normal frame.
        QZWarKit::showFrame(m_pTab[k], k == m_tab ? m_tabSelected[k] : m_tabNormal[k]);
    }
    if (record.camp_id != 0)
        if (const QZWarCityConfig* city = war()->getCityConfig(static_cast<int32_t>(record.camp_id)))
            setText(m_pChapterText, city->getName() + QZ_TextMgr::getText("10000568"));
    show(m_pNodeResult, false);
    show(m_pNodeReport, false);
    show(m_pScroll, false);
    if (m_tab == kResultTab) {
        showResult();
        return;
    }
    if (m_tab < 0 || m_tab >= battles) return;
    const p_alliance_fight_result& battle = record.battles[static_cast<size_t>(m_tab)];
    show(m_pNodeReport, true);
    show(m_pScroll, true);
    // Win and lose are seen from the side of atk_alliance, not the player's: any other winner
    // shows the lose node.
    show(m_pNodeWin, battle.winner == battle.atk_alliance);
    show(m_pNodeLose, battle.winner != battle.atk_alliance);
    setText(m_pKingdom, QZ_QZWarData::getKingdomString(battle.atk_alliance));
    setText(m_pKingdomOther, QZ_QZWarData::getKingdomString(battle.def_alliance));
    if (m_table) m_table->reloadData();
}

// The fights won: as defender with winner 1, as attacker with winner 2. The fate reads the
// record's dead flag.
void QZ_LayerQZWarReport::showResult() {
    QZ_QZWarData* data = war();
    const QZWarFightRecord& record = data->getFightRecord();
    show(m_pNodeResult, true);
    bool kingdomWon = false;
    // The last battle decides the winning kingdom. Without battles the kingdom label keeps its
    // text and kingdomWon stays false, so text 70000199 is used below.
    if (!record.battles.empty()) {
        uint8_t winner = record.battles.back().winner;
        setText(m_pWinnerKingdom, QZ_QZWarData::getKingdomString(winner));
        kingdomWon = winner == data->getBattleField().my_alliance;
    }
    uint32_t me = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    int wins = 0;
    // A fight's winner names a side, 1 the defender and 2 the attacker, while a battle's winner
    // above is compared with a kingdom. Three replays, won defending (1), lost defending (2) and
    // won attacking (2), give 3 fights and 2 wins.
    for (const p_alliance_fight_record& f : data->getMyReplays())
        if ((f.winner == 1 && f.def_role_id == me) || (f.winner == 2 && f.atk_role_id == me)) ++wins;
    setText(m_pBattleCount, std::to_string(data->getMyReplays().size()));
    setText(m_pWinCount, std::to_string(wins));
    setText(m_pTeamInfo, QZ_TextMgr::getText(kingdomWon ? "70000198" : "70000199"));
    const char* fate = record.is_dead == 1 ? "70000185" : record.is_dead == 2 ? "70000217" : "70000186";
    setText(m_pDeadInfo, QZ_TextMgr::getText(fate));
    // Both totals are widened to signed 64 bits before the subtraction, so it isn't done in a
    // narrower or unsigned type; 120 before and 150 after give +30.
    setText(m_pScore, "+" + std::to_string(static_cast<int64_t>(record.my_point_after) -
                                            static_cast<int64_t>(record.my_point_before)));
    setText(m_pTeamScore, "+" + std::to_string(record.alliance_point_gain));
}

void QZ_LayerQZWarReport::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // open() fills in number, so it has to run first. The reply's fields aren't read here: the war
    // data has already stored them, and the redraw takes them from there.
    if (QZ_Replies::open(data, number) && number == QZWarMsg::kFightRecordReply) dirty();
}

// tab is zero based while the click handlers count from 1: onTabClick1 passes 0. The value is
// checked in the redraw, not here.
void QZ_LayerQZWarReport::selectTab(int tab) {
    m_tab = tab;
    dirty();
}
void QZ_LayerQZWarReport::onTabClick1(engine::Ref*) { selectTab(0); }
void QZ_LayerQZWarReport::onTabClick2(engine::Ref*) { selectTab(1); }
void QZ_LayerQZWarReport::onTabClick3(engine::Ref*) { selectTab(2); }
void QZ_LayerQZWarReport::onTabClick4(engine::Ref*) { selectTab(3); }
void QZ_LayerQZWarReport::onResultClick(engine::Ref*) { selectTab(kResultTab); }
void QZ_LayerQZWarReport::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }

engine::Size QZ_LayerQZWarReport::cellSizeForTable(TableView*) {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size(280, 80);
}

unsigned QZ_LayerQZWarReport::numberOfCellsInTableView(TableView*) {
    const auto& battles = war()->getFightRecord().battles;
    // A tab of -1 or one past the battles gives an empty table; with up to four battles that
    // includes the result tab.
    if (m_tab < 0 || m_tab >= static_cast<int>(battles.size())) return 0;
    return static_cast<unsigned>(battles[static_cast<size_t>(m_tab)].fights.size());
}

TableViewCell* QZ_LayerQZWarReport::tableCellAtIndex(TableView* table, unsigned idx) {
    const auto& battles = war()->getFightRecord().battles;
    const p_alliance_fight_record* fight = nullptr;
    // The row count may have been taken from an earlier record, so tab and idx are checked again;
    // when either no longer fits, the cell is made with a null row.
    if (m_tab >= 0 && m_tab < static_cast<int>(battles.size()) && idx < battles[static_cast<size_t>(m_tab)].fights.size())
        fight = &battles[static_cast<size_t>(m_tab)].fights[idx];
    QZ_NodeQZWarReport* row = fight ? QZ_NodeQZWarReport::create(fight) : nullptr;
    return GuildScreenKit::cellWithRow(table, row, cellSizeForTable(table), static_cast<int>(idx));
}
