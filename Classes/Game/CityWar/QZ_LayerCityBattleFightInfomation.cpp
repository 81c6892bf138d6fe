/*
 * Shows the duels of one fight against the server clock. The retained schedule is the only source:
 * its start time and interval give the current duel, which is an index into the replay list, and
 * that duel gives the two role ids whose power is looked up in the fighter lists. A timer
 * recomputes the index and the count-down each second, while a full reset also fills the labels
 * and rebuilds both columns. A pushed change is written into the same schedule object, so the next
 * tick or reset picks it up.
 */
#include "Game/CityWar/QZ_LayerCityBattleFightInfomation.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_FightInfomation.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CB_Replay.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_NodeCityBattleFightInfomation.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

using namespace CityBattleKit;

namespace {
// The fight power of a role in a list, 0 when absent.
uint32_t powerOf(engine::Array* list, uint32_t role) {
    // Scans from the front and stops at the first match, so with a role listed twice the earlier
    // entry counts.
    for (engine::Ref* o : *list)
        if (static_cast<CB_FighterInfo*>(o)->getRoleID() == role) return static_cast<CB_FighterInfo*>(o)->getFightPower();
    return 0;
}
}  // namespace

QZ_LayerCityBattleFightInfomation* QZ_LayerCityBattleFightInfomation::create(CB_FightInfomation* info) {
    auto* screen = new QZ_LayerCityBattleFightInfomation();
    return engine::autoreleasedIfInit(screen, screen->init(info));
}

QZ_LayerCityBattleFightInfomation::QZ_LayerCityBattleFightInfomation() {
    QZ_CityBattleData::getInstance();
    QZ_Replies::registerAll(this, {CityBattleMsg::kScheduleUpdate},
                            callfuncND_selector(QZ_LayerCityBattleFightInfomation::onServerMsgRecv));
}

QZ_LayerCityBattleFightInfomation::~QZ_LayerCityBattleFightInfomation() {
    // Done first, so that no reply is delivered to a screen whose members are already being
    // released.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_info);
    // Must name the same members as onAssignCCBMemberVariable. The two scroll views are left out,
    // since they are held here as plain pointers from rebuildColumn.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pNodeSize, m_pScrollTitle, m_pInfoAttackFight, m_pInfoAttackName, m_pInfoDefFight, m_pInfoDefName,
             m_pInformation, m_pInformation1, m_pNodePrepare, m_pNodeRecord, m_pNodeInfo, m_pLabelFightTime})
        engine::safeRelease(n);
}

bool QZ_LayerCityBattleFightInfomation::init(CB_FightInfomation* info) {
    if (!QZ_LayerWindow::init()) return false;
    // Set before onResetWnd and TimeTick below, which both return early without a schedule and
    // would leave the screen empty.
    engine::assignRetained(m_info, info);
    QZ_LayoutFile::readInto(this, kFrameLayout, this);
    // The row layout is read just to bind members such as the size node, whose size becomes the
    // row size of both columns. This has to come before onResetWnd, which builds them.
    QZ_LayoutFile::readMembersOnly(kRowLayout, this);
    if (m_pNodeSize) m_rowSize = m_pNodeSize->getContentSize();
    setText(m_pScrollTitle, QZ_TextMgr::getText("30000861"));
    show(m_pNodePrepare, false);
    show(m_pNodeRecord, false);
    show(m_pNodeInfo, true);
    setTouchEnabled(true);
    onResetWnd();
    // Fills the count-down at once instead of leaving it blank until the first timer call a second
    // later.
    TimeTick(0);
    schedule(schedule_selector(QZ_LayerCityBattleFightInfomation::TimeTick), 1.0f);
    return true;
}

void QZ_LayerCityBattleFightInfomation::refreshTime() {
    if (!m_info) return;
    // The start is widened to a signed type before the subtraction, so a start in the future gives
    // a negative number and doesn't wrap: server time 940 with start 1000 gives -60.
    int64_t elapsed = serverTime() - static_cast<int64_t>(m_info->getStartTime());
    engine::log("QZ_LayerCityBattleFightInfomation Time is %d : %d ", static_cast<int>(m_info->getStartTime()),
                static_cast<int>(m_info->getIntervalTime()));
    // Both tests guard the log line: the second one keeps the division from running with an
    // interval of 0.
    if (elapsed >= 0 && m_info->getIntervalTime() != 0)
        engine::log("QZ_LayerCityBattleFightInfomation : left_time is %d , count is %d . ", static_cast<int>(elapsed),
                    static_cast<int>(elapsed / m_info->getIntervalTime()));
    m_current = currentDuel(m_info->getStartTime(), m_info->getIntervalTime());
}

void QZ_LayerCityBattleFightInfomation::onResetWnd() {
    // Blanked first, so the names and powers of an earlier duel don't stay when there is no
    // schedule or no next duel.
    for (engine::LabelTTF* l : {m_pInfoAttackFight, m_pInfoAttackName, m_pInfoDefFight, m_pInfoDefName}) setText(l, "");
    if (!m_info) return;
    refreshTime();
    engine::Array* duels = m_info->getReplayList();
    // m_current is a zero-based index and may lie past the end: with 5 duels, 0 to 4 are valid.
    // The 1000 used before the start fails this test for a list of that length, and the four
    // labels stay empty.
    if (m_current < duels->count()) {
        auto* next = CityBattleLists::at<CB_Replay>(duels, m_current);
        // The replay entry supplies the role ids and names; the power comes from the fighter lists
        // and shows as 0 for a role not found there.
        setText(m_pInfoAttackFight, QZ_Format::fill("战斗力: %d", powerOf(m_info->getAttackList(), next->getAttackRoleID())));
        setText(m_pInfoAttackName, next->getAttackName());
        setText(m_pInfoDefFight, QZ_Format::fill("战斗力: %d", powerOf(m_info->getDefenceList(), next->getDefenceRoleID())));
        setText(m_pInfoDefName, next->getDefenceName());
    }
    refreshScrollView();
}

void QZ_LayerCityBattleFightInfomation::refreshScrollView() {
    // Lets one loop build both columns. The view is a reference to the member pointer, so
    // assigning c.view updates m_attackView or m_defenceView itself, although c is a copy.
    struct Column {
        engine::Node* container;
        engine::ScrollView*& view;
        engine::Array* list;
    };
    for (Column c : {Column{m_pInformation, m_attackView, m_info->getAttackList()},
                     Column{m_pInformation1, m_defenceView, m_info->getDefenceList()}}) {
        engine::Array* list = c.list;
        // The old view is handed in and the returned one must be stored, as the next rebuild
        // passes it in again. Each row also gets the whole schedule, not just its fighter.
        c.view = rebuildColumn(c.container, c.view, list->count(), m_rowSize, [this, list](unsigned i) -> engine::Node* {
            return QZ_NodeCityBattleFightInfomation::create(CityBattleLists::at<CB_FighterInfo>(list, i), m_info);
        });
    }
}

void QZ_LayerCityBattleFightInfomation::TimeTick(float) {
    if (!m_info) return;
    int64_t elapsed = serverTime() - static_cast<int64_t>(m_info->getStartTime());
    if (elapsed < 0) {
        setText(m_pLabelFightTime, QZ_Format::fillKey("30000647", 0, 0, 0));
        unschedule(schedule_selector(QZ_LayerCityBattleFightInfomation::TimeTick));
        return;
    }
    // Updates m_current for the comparison below, which would otherwise use the index of the
    // previous tick.
    refreshTime();
    uint32_t interval = m_info->getIntervalTime();
    // The zero test also protects the remainder below from a division by zero.
    if (interval == 0 || m_current >= m_info->getReplayList()->count()) {
        setText(m_pLabelFightTime, QZ_TextMgr::getText("30000864"));
        return;
    }
    // Time to the next multiple of the interval after the start. With interval 300 and 700
    // elapsed, 700 % 300 is 100 and 200 seconds are left. On an exact multiple such as 600 it
    // gives the full 300, so the value runs from 1 to the interval.
    int64_t left = interval - elapsed % interval;
    // Split into hours, minutes and seconds: 3725 becomes 1, 2 and 5, and the 200 above becomes 0,
    // 3 and 20.
    setText(m_pLabelFightTime, QZ_Format::fillKey("30000863", left / 3600, left / 60 % 60, left % 60));
}

// 15239: u32 start time, u32 interval (each stored when present).
void QZ_LayerCityBattleFightInfomation::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    // Replies are registered in the constructor, before init stores the schedule, so m_info may
    // still be null here.
    if (!buffer || !m_info) return;
    unwait();
    ReplyReader r(buffer);
    // Changes the retained object in place; anyone else holding the same schedule sees the new
    // times too.
    readSchedulePush(r, m_info);
    dirty();
}

void QZ_LayerCityBattleFightInfomation::onCloseClicked(engine::Ref*) { popLayer(false); }

bool QZ_LayerCityBattleFightInfomation::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The strings must match the names in the layout files, which differ from the fields here and
    // for the two information nodes.
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pScrollTitle", engine::LabelTTF*, m_pScrollTitle);
    QZ_BIND_MEMBER("m_pInfoAttackFight", engine::LabelTTF*, m_pInfoAttackFight);
    QZ_BIND_MEMBER("m_pInfoAttackName", engine::LabelTTF*, m_pInfoAttackName);
    QZ_BIND_MEMBER("m_pInfoDefFight", engine::LabelTTF*, m_pInfoDefFight);
    QZ_BIND_MEMBER("m_pInfoDefName", engine::LabelTTF*, m_pInfoDefName);
    QZ_BIND_MEMBER("information", engine::Node*, m_pInformation);
    QZ_BIND_MEMBER("information1", engine::Node*, m_pInformation1);
    QZ_BIND_MEMBER("m_pNodePrepare", engine::Node*, m_pNodePrepare);
    QZ_BIND_MEMBER("m_pNodeRecord", engine::Node*, m_pNodeRecord);
    QZ_BIND_MEMBER("m_pNodeInfo", engine::Node*, m_pNodeInfo);
    QZ_BIND_MEMBER("m_pLabelFightTime", engine::LabelTTF*, m_pLabelFightTime);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCityBattleFightInfomation::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                         const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerCityBattleFightInfomation::onCloseClicked);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCityBattleFightInfomation::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                           const std::string&) {
    return nullptr;
}
