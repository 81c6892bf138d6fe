/*
 * Draws one line-up of the viewed city against one target and turns clicks on its slots into
 * joining or inspecting. create reads the layout, which binds the nodes, then runs onResetWnd,
 * which derives a state for each slot from the shared war data and stores it in m_state. A click
 * passes through a numbered handler to onGerClick, which acts on that stored state and so depends
 * on the last onResetWnd. The row keeps no copy of the march; it looks it up in the war data
 * whenever it needs it.
 */
#include "Game/CityWar/QZ_NodeQZWarCityBattleQueue.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_TextMgr.h"
#include "Common/Util.h"
#include "Game/CityWar/QZ_LayerQZWarCityInfo.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/ControlButton.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutAnimationManager.h"
#include "engine/Log.h"
#include "engine/NodeSearch.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

namespace {
constexpr engine::Color3B kHeaderColour(255, 175, 0);
QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }
}  // namespace

// The row comes back autoreleased, so the caller has to add it to a parent or retain it to keep
// it.
QZ_NodeQZWarCityBattleQueue* QZ_NodeQZWarCityBattleQueue::create(uint32_t curCityId, uint32_t targetCityId) {
    auto* row = new QZ_NodeQZWarCityBattleQueue();
    return engine::autoreleasedIfInit(row, row->init(curCityId, targetCityId));
}

// Each node bound in onAssignCCBMemberVariable is released here along with the animation manager,
// so a new binding needs its release here too.
QZ_NodeQZWarCityBattleQueue::~QZ_NodeQZWarCityBattleQueue() {
    engine::safeRelease(m_animation);
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pCityName);
    engine::safeRelease(m_pCityInfo);
    engine::safeRelease(m_pDefenceName);
    engine::safeRelease(m_pFightPower);
    QZ_RELEASE_MEMBER_ARRAY(m_pMaskHide);
    QZ_RELEASE_MEMBER_ARRAY(m_pMaskAdd);
    QZ_RELEASE_MEMBER_ARRAY(m_pMaskNull);
    QZ_RELEASE_MEMBER_ARRAY(m_pHead);
    QZ_RELEASE_MEMBER_ARRAY(m_pMyFlag);
    QZ_RELEASE_MEMBER_ARRAY(m_pButton);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeParticle);
}

bool QZ_NodeQZWarCityBattleQueue::init(uint32_t curCityId, uint32_t targetCityId) {
    if (!QZ_LayerWindow::init()) return false;
    // Both ids must be set before onResetWnd, which picks the title and finds the march by them.
    m_curCityId = curCityId;
    m_targetCityId = targetCityId;
    // Reading the layout calls back into this object to bind the nodes and fills m_animation, so
    // it has to come before the animation and the first onResetWnd.
    QZ_LayoutFile::readInto(this, kLayout, this, m_animation);
    if (m_animation) m_animation->runAnimationsForSequenceNamed("Default Timeline");
    onResetWnd();
    return true;
}

bool QZ_NodeQZWarCityBattleQueue::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                            engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The quoted names have to match those in the layout file. A member whose name the layout
    // lacks stays null, hence the null checks in onResetWnd.
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pCityName", engine::LabelTTF*, m_pCityName);
    QZ_BIND_MEMBER("m_pCityInfo", engine::Node*, m_pCityInfo);
    QZ_BIND_MEMBER("m_pDefenceName", engine::Node*, m_pDefenceName);
    QZ_BIND_MEMBER("m_pFightPower", engine::LabelTTF*, m_pFightPower);
    QZ_BIND_MEMBER_ARRAY("m_pMaskHide%d", engine::Node*, m_pMaskHide, 1);
    QZ_BIND_MEMBER_ARRAY("m_pMaskAdd%d", engine::Node*, m_pMaskAdd, 1);
    QZ_BIND_MEMBER_ARRAY("m_pMaskNull%d", engine::Node*, m_pMaskNull, 1);
    QZ_BIND_MEMBER_ARRAY("m_pHead%d", engine::Node*, m_pHead, 1);
    QZ_BIND_MEMBER_ARRAY("m_pMyFlag%d", engine::Node*, m_pMyFlag, 1);
    QZ_BIND_MEMBER_ARRAY("m_pButton%d", engine::ControlButton*, m_pButton, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeParticle%d", engine::Node*, m_pNodeParticle, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQZWarCityBattleQueue::onResolveCCBCCMenuItemSelector(engine::Ref*,
                                                                                    const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQZWarCityBattleQueue::onResolveCCBCCControlSelector(
    engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_CONTROL("onGerClick1", QZ_NodeQZWarCityBattleQueue::onGerClick1);
    QZ_BIND_CONTROL("onGerClick2", QZ_NodeQZWarCityBattleQueue::onGerClick2);
    QZ_BIND_CONTROL("onGerClick3", QZ_NodeQZWarCityBattleQueue::onGerClick3);
    QZ_BIND_CONTROL("onGerClick4", QZ_NodeQZWarCityBattleQueue::onGerClick4);
    QZ_BIND_CONTROL("onGerClick5", QZ_NodeQZWarCityBattleQueue::onGerClick5);
    return nullptr;
}

// Finds the march by target id and returns null when there is none. The pointer leads into the war
// data's own map, so use it at once and don't keep it across an update.
const p_march_info* QZ_NodeQZWarCityBattleQueue::march() const {
    const auto& marches = war()->getCampInfo().marches;
    auto it = marches.find(m_targetCityId);
    return it == marches.end() ? nullptr : &it->second;
}

// Rebuilds the row from the war data: the title first, then the state, marks and card of each
// slot, and last the summed power. It can run repeatedly, as each slot is cleared before it is
// filled.
void QZ_NodeQZWarCityBattleQueue::onResetWnd() {
    QZ_QZWarData* data = war();
    const QZWarBattleFieldInfo& field = data->getBattleField();
    // Equal ids mean the city's own defence. The boss is tried before the city config, so a target
    // with a boss entry takes the boss title even if it is a configured city too.
    if (m_targetCityId == m_curCityId) {
        setText(m_pCityName, QZ_TextMgr::getText("70000181"));
        if (m_pCityName) m_pCityName->setColor(kHeaderColour);
    } else if (const p_alliance_boss* boss = data->getBossInfo(m_targetCityId)) {
        if (m_pCityName) m_pCityName->setColor(kHeaderColour);
        const QZWarBossConfig* type = data->getBossConfig(static_cast<int32_t>(boss->boss_type));
        // The boss's name is used only while it has hp left and its type is configured; at 0 hp
        // the fixed text replaces it.
        setText(m_pCityName, type && boss->hp > 0 ? type->getName() : QZ_TextMgr::getText("70000210"));
    } else if (const QZWarCityConfig* city = data->getCityConfig(static_cast<int32_t>(m_targetCityId))) {
        setText(m_pCityName, city->getName());
    } else {
        engine::log("QZ_NodeQZWarCityBattleQueue NULL targetcity config %d ", m_targetCityId);
    }
    show(m_pCityName, true);
    show(m_pCityInfo, false);
    show(m_pDefenceName, false);

    const p_map_info* info = data->getMapInfo(m_curCityId);
    // A city without map info counts as not own.
    bool own = info && info->owner == field.my_alliance;
    const p_march_info* queue = march();
    uint32_t me = static_cast<uint32_t>(QZ_RoleData::getInstance()->getUID());
    uint64_t power = 0;
    for (int i = 0; i < kSlots; ++i) {
        for (engine::Node* n : {m_pMaskHide[i], m_pMaskAdd[i], m_pMaskNull[i], m_pHead[i], m_pMyFlag[i],
                                m_pNodeParticle[i]})
            show(n, false);
        // Removes the card of an earlier refresh, which would otherwise stay under the head node
        // after the member has left or changed.
        if (m_pHead[i]) m_pHead[i]->removeAllChildrenWithCleanup(true);
        // Slots past the end of the member list get null: with 2 members, slots 2 to 4 have none.
        const p_member_info* m = queue && static_cast<size_t>(i) < queue->members.size() ? &queue->members[i] : nullptr;
        int state = kEmpty;
        // Example: own city, cur_state 1, the player is here and not dead, 3 members. Slots 0 to 2
        // become kShown, slot 3 kEmpty and slot 4 kJoin. With 5 members slot 4 is taken, so no
        // join slot appears. In a city that is not own, members are kHidden unless cur_state is 2.
        if (m) state = own || field.cur_state == 2 ? kShown : kHidden;
        else if (own && m_curCityId == field.my_local && field.cur_state == 1 && i == kSlots - 1 && !field.is_dead)
            state = kJoin;
        m_state[i] = state;
        bool mine = m && m->role_id == me;
        show(m_pMyFlag[i], mine);
        show(m_pNodeParticle[i], mine);
        // Hidden members count as well, so the total covers a line-up whose cards are masked.
        if (m) power += m->power;
        switch (state) {
            case kEmpty:
                show(m_pMaskNull[i], true);
                if (m_pButton[i]) m_pButton[i]->setEnabled(false);
                break;
            case kJoin:
                show(m_pMaskNull[i], true);
                show(m_pMaskAdd[i], true);
                if (m_pButton[i]) m_pButton[i]->setEnabled(true);
                break;
            case kHidden:
                show(m_pMaskNull[i], true);
                show(m_pMaskHide[i], true);
                if (m_pButton[i]) m_pButton[i]->setEnabled(false);
                break;
            // Only kShown gets here, and that state is given only when m is not null, so m can be
            // read without a check.
            default:
                show(m_pHead[i], true);
                QZWarKit::putCard(m_pHead[i], m->ger_type_id, m->ger_quality);
                if (m_pButton[i]) m_pButton[i]->setEnabled(true);
                break;
        }
    }
    if (power != 0) setText(m_pFightPower, QZ_Format::fillKey("70000218", Util::getShortDesc(power)));
    show(m_pFightPower, power != 0);
}

// Takes a slot counted from 0. Slots in state kEmpty or kHidden do nothing beyond the log line.
void QZ_NodeQZWarCityBattleQueue::onGerClick(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    engine::log("onGerClick pos=%d, state=%d, m_nCurCityId=%d, m_nTargetCityId=%d", slot, m_state[slot],
                m_curCityId, m_targetCityId);
    QZ_QZWarData* data = war();
    if (m_state[slot] == kJoin) {
        // When the player's target is already this one, a message is shown and no request goes
        // out. Otherwise the request is sent, and the slot keeps its state until onResetWnd runs
        // again.
        if (data->getMyTargetCityAndPos(nullptr) == m_targetCityId)
            QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText("70000190").c_str());
        else data->cs_alliance_embattle(m_curCityId, m_targetCityId);
    } else if (m_state[slot] == kShown) {
        const p_march_info* queue = march();
        // The state dates from the last onResetWnd while the march is looked up now, so the slot
        // is checked against the current list: a click on slot 3 of a list that has shrunk to 2
        // members does nothing.
        if (!queue || static_cast<size_t>(slot) >= queue->members.size()) return;
        // The details are shown by the enclosing city info screen; a row outside such a screen
        // ignores the click.
        if (auto* info = engine::findAncestor<QZ_LayerQZWarCityInfo>(this)) {
            info->showMemberInfo(queue->members[static_cast<size_t>(slot)]);
            return;
        }
    }
}

// The layout's handler names count from 1 and the slots from 0, so onGerClick5 means slot 4.
void QZ_NodeQZWarCityBattleQueue::onGerClick1(engine::Ref*, unsigned int) { onGerClick(0); }
void QZ_NodeQZWarCityBattleQueue::onGerClick2(engine::Ref*, unsigned int) { onGerClick(1); }
void QZ_NodeQZWarCityBattleQueue::onGerClick3(engine::Ref*, unsigned int) { onGerClick(2); }
void QZ_NodeQZWarCityBattleQueue::onGerClick4(engine::Ref*, unsigned int) { onGerClick(3); }
void QZ_NodeQZWarCityBattleQueue::onGerClick5(engine::Ref*, unsigned int) { onGerClick(4); }
