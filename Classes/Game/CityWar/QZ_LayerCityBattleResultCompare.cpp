/*
 * Shows two columns of fighters for one city and keeps them current through two server replies.
 * init retains the arrays it is given, reads the frame and the row layout, and has onResetWnd
 * build both columns. A join button goes through onChangeFighterPos, which raises the wait mask
 * and sends the request. A successful change reply only asks for the fighters again; the fighters
 * reply is what refills the arrays. Labels and rows are built from those arrays alone, so a change
 * in them shows after the next onResetWnd.
 */
#include "Game/CityWar/QZ_LayerCityBattleResultCompare.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Game/CityWar/CB_CityDetail.h"
#include "Game/CityWar/CB_FighterInfo.h"
#include "Game/CityWar/CityBattleKit.h"
#include "Game/CityWar/CityBattleLists.h"
#include "Game/CityWar/CityBattleMessages.h"
#include "Game/CityWar/QZ_CityBattleData.h"
#include "Game/CityWar/QZ_NodeCityBattleResultAddGuard.h"
#include "Game/CityWar/QZ_NodeCityBattleResultCompare.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

using namespace CityBattleKit;
using namespace CityBattleMsg;

namespace {
QZ_CityBattleData* data() { return QZ_CityBattleData::getInstance(); }
}  // namespace

QZ_LayerCityBattleResultCompare* QZ_LayerCityBattleResultCompare::create(engine::Array* attackers,
                                                                         engine::Array* defenders, CB_CityDetail* detail) {
    auto* screen = new QZ_LayerCityBattleResultCompare();
    return engine::autoreleasedIfInit(screen, screen->init(attackers, defenders, detail));
}

QZ_LayerCityBattleResultCompare::QZ_LayerCityBattleResultCompare() {
    // The returned pointer is dropped; the call only reaches the data manager before the replies
    // are registered.
    data();
    QZ_Replies::registerAll(this, {kChangeFighterReply, kFightersReply},
                            callfuncND_selector(QZ_LayerCityBattleResultCompare::onServerMsgRecv));
}

// Unregistering comes first, so no reply can arrive while the members are being released. The two
// column views are not released here, because the class holds no reference of its own to them.
QZ_LayerCityBattleResultCompare::~QZ_LayerCityBattleResultCompare() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_detail);
    engine::safeRelease(m_attackers);
    engine::safeRelease(m_defenders);
    // The list holds copies of the pointers, cast to their common base, so the members themselves
    // keep their old values; in a destructor that does not matter. A node newly bound in
    // onAssignCCBMemberVariable needs an entry here too.
    for (engine::Node* n : std::initializer_list<engine::Node*>{
             m_pNodeSize, m_pScrollTitle, m_pNodePrepare, m_pNodeRecord, m_pNodeInfo, m_pLabelDefence, m_pLabelAttack,
             m_pAttack, m_pDefence, m_pContainer, m_pControlChangeAttack, m_pControlChangeDefence, m_pMenuClose})
        engine::safeRelease(n);
}

bool QZ_LayerCityBattleResultCompare::init(engine::Array* attackers, engine::Array* defenders, CB_CityDetail* detail) {
    if (!QZ_LayerWindow::init()) return false;
    engine::assignRetained(m_detail, detail);
    // A null list becomes an empty one, so later code can count and refill the arrays without null
    // checks. A list that is passed in is shared with the caller, not copied, so a refill is seen
    // by everyone who holds it.
    engine::assignRetained(m_attackers, attackers ? attackers : engine::Array::create());
    engine::assignRetained(m_defenders, defenders ? defenders : engine::Array::create());
    QZ_LayoutFile::readInto(this, kFrameLayout, this);
    // The row layout is read just to bind its nodes to members of this class. The row size has to
    // be taken before onResetWnd below, which already lays out rows with it.
    QZ_LayoutFile::readMembersOnly(kRowLayout, this);
    if (m_pNodeSize) m_rowSize = m_pNodeSize->getContentSize();
    setText(m_pScrollTitle, QZ_TextMgr::getText("30000831"));
    setTouchEnabled(true);
    onResetWnd();
    return true;
}

void QZ_LayerCityBattleResultCompare::onResetWnd() {
    for (engine::Node* n : {m_pNodePrepare, m_pAttack, m_pDefence}) show(n, true);
    for (engine::Node* n : {m_pNodeInfo, m_pNodeRecord, m_pContainer}) show(n, false);
    // With 7 defenders the label reads "7/20". The 20 is fixed text and does not limit the rows
    // built below.
    setText(m_pLabelDefence, QZ_Format::fill("%d/20", m_defenders->count()));
    setText(m_pLabelAttack, QZ_Format::fill("%d/20", m_attackers->count()));
    engine::Array* attackers = m_attackers;
    // The previous view goes in and the new one comes back, so the member must take the result on
    // every redraw.
    m_attackView = rebuildColumn(m_pAttack, m_attackView, attackers->count(), m_rowSize, [attackers](unsigned i) {
        auto* row = QZ_NodeCityBattleResultCompare::create(CityBattleLists::at<CB_FighterInfo>(attackers, i));
        if (row) row->setIsInDefenceList(false);
        return static_cast<engine::Node*>(row);
    });
    engine::Array* defenders = m_defenders;
    unsigned count = defenders->count();
    // One row more than there are defenders: with 3, rows 0 to 2 are fighters and i == 3 builds
    // the row for adding guards; with none, that row stands alone. Both branches cast to
    // engine::Node* because a lambda without a declared return type must return a single type.
    m_defenceView = rebuildColumn(m_pDefence, m_defenceView, count + 1, m_rowSize, [this, defenders, count](unsigned i) {
        if (i == count) return static_cast<engine::Node*>(QZ_NodeCityBattleResultAddGuard::create(m_detail, this));
        auto* row = QZ_NodeCityBattleResultCompare::create(CityBattleLists::at<CB_FighterInfo>(defenders, i));
        if (row) row->setIsInDefenceList(true);
        return static_cast<engine::Node*>(row);
    });
}

// Used by both join buttons with role 0. Without a detail there is no city id to send, so nothing
// happens and no mask is raised.
void QZ_LayerCityBattleResultCompare::onChangeFighterPos(uint8_t kind, uint32_t roleID) {
    if (!m_detail) return;
    wait(kWait);
    data()->cs_family_city_change_fighter(m_detail->getCityID(), kind, roleID);
}

void QZ_LayerCityBattleResultCompare::onAttackClicked(engine::Ref*, unsigned int) { onChangeFighterPos(1, 0); }
void QZ_LayerCityBattleResultCompare::onDefenceClicked(engine::Ref*, unsigned int) { onChangeFighterPos(2, 0); }
void QZ_LayerCityBattleResultCompare::onCloseClicked(engine::Ref*) { popLayer(false); }

// 15220: u32 city id, u8 result, then on 0 u16 count and CB_FighterInfo defenders, then the
// attackers the same way. 15228: u32 city id, u8 kind, u8 result; on 0 the fighters are asked
// again (the wait mask stays until they come).
void QZ_LayerCityBattleResultCompare::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    SerBuffer* buffer = QZ_Replies::open(data, number);
    if (!buffer) return;
    engine::log("%d", static_cast<int>(number));
    ReplyReader r(buffer);
    uint32_t city = 0;
    uint8_t kind = 0, result = 0;
    r.u32(city);
    if (number == kFightersReply) {
        if (!r.u8(result)) return;
        // The mask is lifted whatever the result says; a nonzero result leaves the old lists and
        // rows in place.
        unwait();
        if (result != 0) return;
        // Defenders come first in the message, so swapping these two reads would put each side in
        // the other's column.
        CityBattleLists::read<CB_FighterInfo>(r, m_defenders, false);
        CityBattleLists::read<CB_FighterInfo>(r, m_attackers, false);
        dirty();
        return;
    }
    // The kind is not used, but it must be read to bring the reader to the result byte behind it.
    r.u8(kind);
    r.u8(result);
    // The else branch writes ::data() because the parameter named data hides the helper at the top
    // of the file.
    if (result != 0) unwait();
    else ::data()->cs_family_city_fighters(city);
    // This redraw still uses the arrays as they were; a moved fighter appears only after the
    // fighters reply.
    dirty();
}

bool QZ_LayerCityBattleResultCompare::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                                engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("nodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pScrollTitle", engine::LabelTTF*, m_pScrollTitle);
    QZ_BIND_MEMBER("m_pNodePrepare", engine::Node*, m_pNodePrepare);
    QZ_BIND_MEMBER("m_pNodeRecord", engine::Node*, m_pNodeRecord);
    QZ_BIND_MEMBER("m_pNodeInfo", engine::Node*, m_pNodeInfo);
    QZ_BIND_MEMBER("m_pLabelDefence", engine::LabelTTF*, m_pLabelDefence);
    QZ_BIND_MEMBER("m_pLabelAttack", engine::LabelTTF*, m_pLabelAttack);
    QZ_BIND_MEMBER("attack", engine::Node*, m_pAttack);
    QZ_BIND_MEMBER("defence", engine::Node*, m_pDefence);
    QZ_BIND_MEMBER("m_pContainer", engine::Node*, m_pContainer);
    QZ_BIND_MEMBER("m_pControlChangeAttack", engine::Node*, m_pControlChangeAttack);
    QZ_BIND_MEMBER("m_pControlChangeDefence", engine::Node*, m_pControlChangeDefence);
    QZ_BIND_MEMBER("m_pMenuClose", engine::Node*, m_pMenuClose);
    return false;
}

engine::SEL_MenuHandler QZ_LayerCityBattleResultCompare::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                       const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClicked", QZ_LayerCityBattleResultCompare::onCloseClicked);
    return nullptr;
}

// onAdmireBuyClicked resolves to an empty handler, so that control does nothing on this screen.
engine::SEL_ControlHandler QZ_LayerCityBattleResultCompare::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                         const std::string& selectorName) {
    QZ_BIND_CONTROL("onDefenceClicked", QZ_LayerCityBattleResultCompare::onDefenceClicked);
    QZ_BIND_CONTROL("onAttackClicked", QZ_LayerCityBattleResultCompare::onAttackClicked);
    QZ_BIND_CONTROL("onAdmireBuyClicked", QZ_LayerCityBattleResultCompare::onAdmireBuyClicked);
    return nullptr;
}
