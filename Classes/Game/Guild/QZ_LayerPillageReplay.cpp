/*
 * Shows fight logs in three tabs and resource records in a fourth, drawn from the shared pillage
 * store. selectTab requests a tab's data and redraws when the tab changes. The store answers
 * through refresh, which marks the window dirty for a list that fits the open tab, or parses a
 * fight and pushes its scene. The table callbacks choose their list by m_tab, so m_tab must be set
 * before a reload.
 */
#include "Game/Guild/QZ_LayerPillageReplay.h"

#include "Common/PlatformHelper.h"
#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Common/TableViewCell.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/PillageKit.h"
#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_NodePillageReplay.h"
#include "Game/Guild/p_result_pillage.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"

namespace {
constexpr float kRecordHeight = 30;
constexpr float kRecordShare = 0.95f;
constexpr float kWait = 30;
constexpr uint8_t kFightType = 19;
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
// Gives null for a missing image and for a node that is not a sprite, so callers test the result
// before touching frames.
engine::Sprite* spriteOf(engine::Node* n) { return dynamic_cast<engine::Sprite*>(n); }
}  // namespace

QZ_LayerPillageReplay* QZ_LayerPillageReplay::create() {
    auto* screen = new QZ_LayerPillageReplay();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Registering here, before init sends the first request through selectTab, means the reply to that
// request can already reach refresh.
QZ_LayerPillageReplay::QZ_LayerPillageReplay() {
    store()->registDelegate(this, dispach_selector(QZ_LayerPillageReplay::refresh),
                            {plgDelegateTypeReplayList, plgDelegateTypeReplayFight, plgDelegateTypeTrophyList});
}

QZ_LayerPillageReplay::~QZ_LayerPillageReplay() {
    // The store can be gone before this screen; exists() is asked first so that nothing is called
    // on it then.
    if (QZ_GuildPillageData::exists()) store()->unrigistDelegate(this);
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pScrollBack);
    engine::safeRelease(m_pResources);
    // A frame slot is still null when its button was not bound or its image was no sprite.
    for (int i = 0; i < kTabs; ++i) {
        engine::safeRelease(m_pBtn[i]);
        engine::safeRelease(m_normal[i]);
        engine::safeRelease(m_selected[i]);
    }
}

bool QZ_LayerPillageReplay::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    // A row past the list draws nothing: the probe sizes the rows even while the list is empty.
    if (QZ_NodePillageReplay* probe = QZ_NodePillageReplay::create(static_cast<int>(store()->getReplayLogs().size())))
        m_rowSize = probe->getRowSize();
    // Without the scroll node there is no table; m_table stays null and onResetWnd skips the
    // reload.
    if (m_pScroll) {
        PlatformHelper::convertScollerViewAndBgSuitable(m_pScroll, m_pScrollBack);
        m_table = GuildScreenKit::addTable(m_pScroll, this, this);
    }
    // Both frames of each button are saved before the first selectTab. onResetWnd overwrites the
    // frame of the normal image, so reading it later could save the selected look as the normal
    // one.
    for (int i = 0; i < kTabs; ++i) {
        if (!m_pBtn[i]) continue;
        if (engine::Sprite* s = spriteOf(m_pBtn[i]->getNormalImage())) engine::assignRetained(m_normal[i], s->displayFrame());
        if (engine::Sprite* s = spriteOf(m_pBtn[i]->getSelectedImage()))
            engine::assignRetained(m_selected[i], s->displayFrame());
    }
    // The member starts as kTabAttack, and selectTab returns early when the tab does not change.
    // With -1 the first call counts as a change and draws the screen.
    m_tab = -1;
    selectTab(kTabAttack);
    return true;
}

bool QZ_LayerPillageReplay::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pScrollBack", engine::Node*, m_pScrollBack);
    QZ_BIND_MEMBER("m_pResources", engine::LabelTTF*, m_pResources);
    // Buttons are bound into the slot of their tab, so one index serves for the button, its two
    // frames and m_tab.
    QZ_BIND_MEMBER("m_pBtnAttack", engine::MenuItemImage*, m_pBtn[kTabAttack]);
    QZ_BIND_MEMBER("m_pBtnDefence", engine::MenuItemImage*, m_pBtn[kTabDefence]);
    QZ_BIND_MEMBER("m_pBtnOwn", engine::MenuItemImage*, m_pBtn[kTabOwn]);
    QZ_BIND_MEMBER("m_pBtnResources", engine::MenuItemImage*, m_pBtn[kTabResources]);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPillageReplay::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerPillageReplay::onCloseClick);
    QZ_BIND_MENU("onAttackClick", QZ_LayerPillageReplay::onAttackClick);
    QZ_BIND_MENU("onDefenceClick", QZ_LayerPillageReplay::onDefenceClick);
    QZ_BIND_MENU("onOwnClick", QZ_LayerPillageReplay::onOwnClick);
    QZ_BIND_MENU("onResourcesClick", QZ_LayerPillageReplay::onResourcesClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPillageReplay::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// Each tab asks for its data behind the wait mask; a change of tab redraws.
void QZ_LayerPillageReplay::selectTab(int tab) {
    GuildPrompts::wait(kWait);
    if (tab == kTabResources)
        store()->cs_familyGarrison_trophy_list();
    else
        store()->cs_familyGarrison_replay(static_cast<uint8_t>(tab + 1));
    // Tapping the open tab again still sends the request above, but the redraw is left to the
    // reply. On a change m_tab is set first, since onResetWnd and the table callbacks read it.
    if (tab == m_tab) return;
    m_tab = tab;
    onResetWnd();
}

// Redraws the label, the list and the buttons from the store and m_tab; it sends no request, so it
// can be called at any time after init.
void QZ_LayerPillageReplay::onResetWnd() {
    const pillageBase* own = store()->getOwnStation();
    GuildScreenKit::setText(m_pResources, own ? QZ_Format::fill("%d", static_cast<int>(own->resources)) : "xx");
    if (m_table) m_table->reloadData();
    for (int i = 0; i < kTabs; ++i) {
        engine::Sprite* image = m_pBtn[i] ? spriteOf(m_pBtn[i]->getNormalImage()) : nullptr;
        // The open tab is marked by putting the selected frame on the button's normal image. With
        // m_tab 2, button 2 shows m_selected[2] and the others their m_normal frame; a button
        // without a saved frame keeps its picture.
        engine::SpriteFrame* frame = i == m_tab ? m_selected[i] : m_normal[i];
        if (image && frame) image->setDisplayFrame(frame);
    }
}

// Called by the store with the delegate type of the reply. A list for a tab that is not open draws
// nothing now, because opening that tab reloads from the store anyway.
void QZ_LayerPillageReplay::refresh(int type, SerBuffer* buffer) {
    if (type == plgDelegateTypeReplayList) {
        if (m_tab != kTabResources) dirty();
    } else if (type == plgDelegateTypeTrophyList) {
        if (m_tab == kTabResources) dirty();
    } else if (type == plgDelegateTypeReplayFight && m_tab != kTabResources && buffer) {
        // The fight is matched to its log by the replay id kept in the store. Names, guild ids and
        // the winner come from that log, the fight itself from the buffer; without a log the
        // buffer is not parsed.
        const pillageReplayLog* log = store()->getRePlayLogByReplayId(store()->getreplayId());
        if (!log) return;
        QZ_NetStructFight parser;
        ReplyReader r(buffer);
        sc_fight* fight = parser.sc_fight_playable(r, "pillage replay");
        // Leaving here comes before replayResult allocates its record.
        if (!fight) return;
        p_result_pillage* result = replayResult(*log, QZ_GuildDataManager::getInstance()->getGuildID());
        engine::log("战斗结果:\n   进攻方名字:%s-%s,\n     防守方名字:%s-%s,\n       战斗结果:%s 胜利!\n",
                    log->attackerName.c_str(), log->attackerGuildName.c_str(), log->defenderName.c_str(),
                    log->defenderGuildName.c_str(), log->attackerWon ? "进攻方" : "防守方");
        // Set before the fight is handed to the scene, which is then pushed, so this screen stays
        // beneath it and returns when the scene is popped.
        fight->fightType = kFightType;
        if (engine::Scene* scene = QZ_SceneGame::scene(fight, result)) engine::Director::getInstance()->pushScene(scene);
    }
}

// The caller receives a newly allocated record. Side 0 means the own guild attacked, side 1 covers
// the rest, and QZ_LayerResultPillage picks its layout by that value. An amount of -1 makes that
// screen hide its amount labels.
p_result_pillage* QZ_LayerPillageReplay::replayResult(const pillageReplayLog& log, uint32_t ownGuild) {
    auto* r = new p_result_pillage();
    r->amount = -1;
    if (log.attackerGuildId == ownGuild) {
        r->side = 0;
        r->attackerText = log.attackerName;
        // Only the opposing player gets the guild name: attacker "A" against "B" of guild "G"
        // reads "A" and "B-G".
        r->defenderText = log.defenderName + "-" + log.defenderGuildName;
    } else {
        r->side = 1;
        r->attackerText = log.attackerName + "-" + log.attackerGuildName;
        r->defenderText = log.defenderName;
    }
    bool attackerWon = log.attackerWon == 1;
    // The own guild wins by attacking and winning or by defending and holding. With own guild 7
    // defending against 9 and attackerWon 0, the first half is false and the second true, so won
    // is set. A guild on neither side gets false.
    r->won = (attackerWon && log.attackerGuildId == ownGuild) || (!attackerWon && log.defenderGuildId == ownGuild);
    return r;
}

// Records span the table's width at a fixed height, the same kRecordHeight that tableCellAtIndex
// gives richCell; fight rows use the size measured in init.
engine::Size QZ_LayerPillageReplay::cellSizeForTable(TableView* table) {
    if (m_tab == kTabResources) return engine::Size(table ? table->getViewSize().width : 0, kRecordHeight);
    return m_rowSize;
}

// Must pick the same list as tableCellAtIndex, or the indexes asked for would not match the rows.
unsigned QZ_LayerPillageReplay::numberOfCellsInTableView(TableView*) {
    return static_cast<unsigned>(m_tab == kTabResources ? store()->getTrophies().size()
                                                        : store()->getReplayLogs().size());
}

TableViewCell* QZ_LayerPillageReplay::tableCellAtIndex(TableView* table, unsigned idx) {
    if (m_tab == kTabResources) {
        const auto& records = store()->getTrophies();
        // An index past the records becomes a null record, which recordLine is still given, so a
        // cell is made either way.
        const pillageRecordLog* record = idx < records.size() ? records[idx].get() : nullptr;
        TableViewCell* cell = PillageKit::richCell(table, PillageKit::recordLine(record), kRecordShare, kRecordHeight);
        return cell;
    }
    // An index past the logs gets a cell with a null row at the usual size. Otherwise the row
    // receives its index, not a pointer to the log.
    if (idx >= store()->getReplayLogs().size()) return GuildScreenKit::cellWithRow(table, nullptr, m_rowSize);
    return GuildScreenKit::cellWithRow(table, QZ_NodePillageReplay::create(static_cast<int>(idx)), m_rowSize);
}

void QZ_LayerPillageReplay::onCloseClick(engine::Ref*) { popLayer(false); }
void QZ_LayerPillageReplay::onAttackClick(engine::Ref*) { selectTab(kTabAttack); }
void QZ_LayerPillageReplay::onDefenceClick(engine::Ref*) { selectTab(kTabDefence); }
void QZ_LayerPillageReplay::onOwnClick(engine::Ref*) { selectTab(kTabOwn); }
void QZ_LayerPillageReplay::onResourcesClick(engine::Ref*) { selectTab(kTabResources); }
