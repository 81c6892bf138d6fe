/*
 * Shows a chapter's dungeons as a table with a reward row at the end, starts the fight for the
 * first dungeon not yet passed and collects the chapter reward. readChapter() copies the store's
 * first chapter into m_dungeons, m_cells and m_currentDungeon, and the table, the scrolling and
 * onGoBattle() work from these, so it must run before the table is reloaded. Answers arrive in
 * refresh(), which pushes a fight scene, opens a reward popup or redraws through onResetWnd().
 */
#include "Game/Guild/QZ_LayerPillageDungeon.h"

#include <algorithm>

#include "Common/ReplyReader.h"
#include "Common/TableView.h"
#include "Game/Campaign/QZ_DungeonData.h"
#include "Game/Campaign/QZ_ExplorerData.h"
#include "Game/Campaign/QZ_NodeDungeonUnit.h"
#include "Game/Campaign/QZ_NodeReword.h"
#include "Game/Fight/FightConstants.h"
#include "Game/Fight/QZ_NetStructFight.h"
#include "Game/Fight/QZ_SceneGame.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_GuildPillageData.h"
#include "Game/Guild/QZ_LayerPillageBackground.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayerRewardOne.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Log.h"

namespace {
constexpr float kFightMessage = 20;
constexpr float kWait = 30;
constexpr float kReadyDelay = 0.5f;
constexpr size_t kScrollFrom = 5;
QZ_GuildPillageData* store() { return QZ_GuildPillageData::getInstance(); }
// Looked up anew at each use and null when the store has no chapter, so callers must check it.
p_pillageChapter* firstChapter() {
    const auto& chapters = store()->getChapters();
    return chapters.empty() ? nullptr : chapters.front().get();
}
QZ_DungeonData* dungeonOf(uint32_t id) {
    const pillageDungeonTemplate* t = store()->getDungeonTemplateById(id);
    return t ? t->dungeon : nullptr;
}
}  // namespace

QZ_LayerPillageDungeon* QZ_LayerPillageDungeon::create(QZ_ExplorerData* chapter, uint8_t type) {
    auto* screen = new QZ_LayerPillageDungeon();
    return engine::autoreleasedIfInit(screen, screen->init(chapter, type));
}

QZ_LayerPillageDungeon::QZ_LayerPillageDungeon() {
    store()->registDelegate(this, dispach_selector(QZ_LayerPillageDungeon::refresh),
                            {plgDelegateTypeChapterReward, plgDelegateTypeChapterFight, plgDelegateTypeChapterRefresh});
}

QZ_LayerPillageDungeon::~QZ_LayerPillageDungeon() {
    if (QZ_GuildPillageData::exists()) store()->unrigistDelegate(this);
    engine::safeRelease(m_chapter);
    for (engine::Node* n : std::initializer_list<engine::Node*>{text_title, chapterText, scrollsize}) engine::safeRelease(n);
}

void QZ_LayerPillageDungeon::setChapterData(QZ_ExplorerData* chapter) { engine::assignRetained(m_chapter, chapter); }

// Offset that brings the given dungeon into view. With 7 cells of height 100, index 3 gives (3 - 7
// + 2) * 100 = -200, and the last dungeon, index 5, gives 0. init() clamps the result with
// withinRange().
engine::Point QZ_LayerPillageDungeon::startOffset(int index, unsigned cells, float cellHeight) {
    if (index < 2) return engine::Point(0, 0);
    return engine::Point(0, static_cast<float>(index - static_cast<int>(cells) + 2) * cellHeight);
}

bool QZ_LayerPillageDungeon::init(QZ_ExplorerData* chapter, uint8_t type) {
    if (!QZ_LayerWindow::init()) return false;
    setChapterData(chapter);
    m_type = type;
    // For another type no layout is read, so scrollsize stays null and the table below isn't
    // built.
    if (type == kType) QZ_LayoutFile::readInto(this, kLayout, this);
    // Created only to learn the cell size, which the table and the offsets below depend on.
    if (QZ_NodeDungeonUnit* probe = QZ_NodeDungeonUnit::create(nullptr, type)) m_cellSize = probe->getCellSize();
    setTouchEnabled(false);
    if (scrollsize && m_chapter) {
        // Sets m_cells, which the table asks for as soon as it is filled.
        int index = readChapter();
        m_table = GuildScreenKit::addTable(scrollsize, this, this);
        if (m_table) m_table->reloadData();
        if (m_table && index >= 2) m_table->setContentOffset(withinRange(startOffset(index, m_cells, m_cellSize.height)));
        GuildScreenKit::setText(chapterText, m_chapter->name);
        setTouchEnabled(true);
    }
    scheduleOnce(schedule_selector(QZ_LayerPillageDungeon::markReady), kReadyDelay);
    return true;
}

void QZ_LayerPillageDungeon::markReady(float) { m_ready = true; }

bool QZ_LayerPillageDungeon::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("text_title", engine::LabelTTF*, text_title);
    QZ_BIND_MEMBER("chapterText", engine::LabelTTF*, chapterText);
    QZ_BIND_MEMBER("scrollsize", engine::Node*, scrollsize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerPillageDungeon::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                              const std::string& selectorName) {
    QZ_BIND_MENU("downinfoClose", QZ_LayerPillageDungeon::downinfoClose);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerPillageDungeon::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

int QZ_LayerPillageDungeon::readChapter() {
    const p_pillageChapter* chapter = firstChapter();
    m_dungeons = chapter ? chapter->dungeons : std::vector<pillageDungeon>();
    // One more than the dungeons, for the reward row; without a chapter that row is the only one.
    m_cells = static_cast<unsigned>(m_dungeons.size() + 1);
    m_currentDungeon = 0;
    for (size_t i = 0; i < m_dungeons.size(); ++i)
        if (!m_dungeons[i].passed) {
            m_currentDungeon = m_dungeons[i].dungeonId;
            return static_cast<int>(i);
        }
    return -1;
}

engine::Point QZ_LayerPillageDungeon::withinRange(const engine::Point& offset) const {
    if (!m_table) return offset;
    engine::Point low = m_table->minContainerOffset(), high = m_table->maxContainerOffset();
    // Clamps each axis: with a range of -400 to 0, an offset of -520 becomes -400. If the low end
    // lies above the high end, the high end wins.
    return engine::Point(std::min(std::max(offset.x, low.x), high.x), std::min(std::max(offset.y, low.y), high.y));
}

TableViewCell* QZ_LayerPillageDungeon::tableCellAtIndex(TableView* table, unsigned idx) {
    engine::Node* row = nullptr;
    int tag = kRewardTag;
    if (idx < m_dungeons.size()) {
        const pillageDungeon& d = m_dungeons[idx];
        if (QZ_DungeonData* dungeon = dungeonOf(d.dungeonId)) {
            // The store's current dungeon decides which row can be pressed; an id of 0 there falls
            // back to the first dungeon.
            const p_pillageChapter* chapter = firstChapter();
            uint32_t current = chapter && chapter->currentDungeonId ? chapter->currentDungeonId
                                                                    : (m_dungeons.empty() ? 0 : m_dungeons[0].dungeonId);
            // These flags are written to the template's own dungeon object, so they are set afresh
            // each time a cell is made.
            dungeon->setLeftTime(d.passed ? 0 : 1);
            dungeon->setIsCanTouch(d.dungeonId == current && !d.passed);
            row = QZ_NodeDungeonUnit::create(dungeon, m_type);
        }
        tag = kDungeonTag;
    } else if (idx + 1 == m_cells) {
        row = QZ_NodeReword::create(m_chapter, m_type);
    }
    TableViewCell* cell = GuildScreenKit::cellWithRow(table, row, m_cellSize, tag);
    // The campaign's rows are drawn from their lower left, as its own lists place them.
    if (row && scrollsize) row->setPosition(engine::Point((scrollsize->getContentSize().width - m_cellSize.width) / 2, 0));
    return cell;
}

void QZ_LayerPillageDungeon::onResetWnd() {
    if (!m_chapter) return;
    if (!store()->getChapterTemplateById(m_chapter->getID())) {
        engine::log("chapter data got some error!");
        return;
    }
    // Read again before reloadData(), since the number of passed dungeons may have changed.
    int index = readChapter();
    GuildScreenKit::setText(chapterText, m_chapter->name);
    engine::log("did = %d", static_cast<int>(m_currentDungeon));
    if (m_table) m_table->reloadData();
    QZ_DungeonData* current = dungeonOf(m_currentDungeon);
    // Scrolls only to a dungeon with no score yet and only in a list of at least five dungeons;
    // index is -1 when all are passed.
    if (m_table && current && current->getBestScore() == 0 && m_dungeons.size() >= kScrollFrom && index >= 0) {
        engine::Point now = m_table->getContentOffset();
        float h = m_cellSize.height;
        // With 7 cells of height 100 and a view of 400, index 3 gives -200 and index 0 gives 400 -
        // 700 = -300.
        engine::Point target =
            index > 0 ? engine::Point(0, static_cast<float>(index - static_cast<int>(m_cells) + 2) * h)
                      : engine::Point(0, scrollsize->getContentSize().height - static_cast<float>(m_cells) * h);
        target = withinRange(target);
        // Past the first dungeon the list only moves on, not back: from -300 to -200 it scrolls
        // and m_scrolled is 100, while from -100 it stays where it is.
        if (index == 0 || target.y > now.y) {
            m_scrolled = index > 0 ? target.y - now.y : 0;
            m_table->setContentOffsetInDuration(target, kScroll);
            // Waits as long as the scroll takes, then moves the tagged node in the running scene
            // by the same distance.
            if (index > 0) scheduleOnce(schedule_selector(QZ_LayerPillageDungeon::liftAfterScroll), kScroll);
        }
    }
    GuildPrompts::removeAll();
}

void QZ_LayerPillageDungeon::liftAfterScroll(float) { liftTagged(); }

void QZ_LayerPillageDungeon::liftTagged() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (engine::Node* lifted = scene ? scene->getChildByTag(kLiftedTag) : nullptr)
        lifted->setPositionY(lifted->getPositionY() + m_scrolled);
}

void QZ_LayerPillageDungeon::downinfoClose(engine::Ref*) {
    // Looked up before popLayer(), because the parent is needed to find the main screen. Its
    // redraw then hides the chapter button if the reward has been taken.
    QZ_LayerPillageBackground* main = QZ_LayerPillageBackground::of(getParent());
    popLayer(false);
    if (main) main->onResetWnd();
}

void QZ_LayerPillageDungeon::onGoBattle(QZ_DungeonData*) {
    QZ_RoleData* role = QZ_RoleData::getInstance();
    // Kept from before the fight, because refresh() puts level, experience and energy into the
    // reward as the values to compare with.
    m_level = role->getLevel();
    m_exp = role->getEXP();
    m_discovery = role->getDiscoveryTimes();
    m_energy = role->getEnergy();
    // 0 means readChapter() found no dungeon left to fight. The dungeon passed in is ignored;
    // m_currentDungeon is the one attacked.
    if (m_currentDungeon == 0) {
        GuildPrompts::toastText("关卡信息错误，请重新打开再试！");
        return;
    }
    if (m_energy == 0) {
        GuildPrompts::toast("10000574");
        return;
    }
    QZ_Message::sharedQZ_Message()->showMessage(GuildPrompts::text("10000572").c_str(), kFightMessage);
    store()->cs_familyGarrison_atk_chapter(m_currentDungeon);
}

void QZ_LayerPillageDungeon::onRewardClick(engine::Ref*) {
    GuildPrompts::wait(kWait);
    store()->cs_familyGarrison_chapter_reward();
}

// 13: u16 skipped, the fight record and its reward. 14: the reward.
void QZ_LayerPillageDungeon::refresh(int type, SerBuffer* buffer) {
    // Handled before the buffer check, since this redraw reads only the store.
    if (type == plgDelegateTypeChapterRefresh) {
        engine::log("QZ_LayerPillageDungeon plgDelegateTypeChapterRefresh");
        onResetWnd();
        return;
    }
    if (!buffer) return;
    ReplyReader r(buffer);
    QZ_NetStructFight parser;
    if (type == plgDelegateTypeChapterFight) {
        uint16_t skipped = 0;
        // Read only to step past it; the fight record starts right after.
        r.u16(skipped);
        GuildPrompts::removeAll();
        sc_fight* fight = parser.sc_fight_playable(r, "pillage chapter fight");
        p_reward* reward = parser.sc_fight_reward(r);
        if (!fight) {
            // No scene takes the reward in this case, so it is freed here.
            deleteFightReward(reward);
            onResetWnd();
            return;
        }
        reward->starScore = 0;
        reward->roleExp = 0;
        if (fight->fightResult == 1) {
            // The values saved by onGoBattle(). A fight that wasn't won gets a level of -1 and an
            // energy of 0 instead.
            reward->preLevel = static_cast<int16_t>(m_level);
            reward->preExp = static_cast<int64_t>(m_exp);
            reward->preEnergy = m_energy;
        } else {
            reward->preLevel = -1;
            reward->preEnergy = 0;
        }
        reward->hasPreValues = true;
        fight->fightType = fight::kTypePve;
        if (engine::Scene* scene = QZ_SceneGame::scene(fight, reward, static_cast<uint16_t>(m_currentDungeon)))
            engine::Director::getInstance()->pushScene(scene);
        onResetWnd();
        return;
    }
    if (type != plgDelegateTypeChapterReward) return;
    // Asks for the chapter again; its answer comes back as a chapter refresh and redraws the list.
    store()->cs_familyGarrison_chapter_info();
    p_reward* reward = parser.sc_fight_reward(r);
    engine::Array* values = engine::Array::create();
    const std::pair<uint16_t, uint32_t> amounts[] = {{QZ_RewardData::kCoinID, reward->coin},
                                                     {QZ_RewardData::kRoleExpID, reward->roleExp},
                                                     {QZ_RewardData::kGoldID, reward->thirdAmount}};
    for (const auto& a : amounts)
        if (a.second) values->addObject(QZ_RewardData::makeValue(QZ_RewardData::kTypeItem, a.first, a.second));
    for (const p_reward_unit* u = reward->rewardList; u; u = u->next)
        values->addObject(QZ_RewardData::makeValue(QZ_RewardData::kTypeItem, u->typeID, static_cast<uint32_t>(u->num)));
    // The list has been walked and its ids and numbers passed on by now, so it must not be freed
    // any earlier.
    deleteFightReward(reward);
    QZ_LayerWindow* popup = nullptr;
    // Coins of 500, no experience and one listed item make two values and open the list popup; a
    // single value opens the one-item popup, and none opens nothing.
    if (values->count() >= 2) {
        popup = QZ_LayerRewardMore::create(values, 0);
    } else if (values->count() == 1) {
        auto* v = static_cast<RewardTempleteValue*>(values->objectAtIndex(0));
        popup = QZ_LayerRewardOne::create(v->getType(), v->getValueID(), v->getNumber());
    }
    if (popup) pushLayer(popup, false);
    // Marks the reward in the store without waiting for the chapter answer, so the main screen's
    // next redraw already hides its chapter button.
    if (p_pillageChapter* chapter = firstChapter()) chapter->rewardTaken = 1;
}
