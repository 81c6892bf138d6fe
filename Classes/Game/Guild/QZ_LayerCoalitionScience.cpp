/*
 * Shows the eight guild sciences as pairs of level and percent labels and opens the upgrade popup
 * for the one that is tapped. The layout reader hands each named node to
 * onAssignCCBMemberVariable, which files it under science id - 1001, and onResetWnd then fills the
 * labels from the shared science store. A tap goes through onShowScienceUp, which looks at the
 * record and its maximum before it pushes the popup. The upgrade reply only marks the screen
 * dirty, so the store must have taken in the new level before the redraw reads it.
 */
#include "Game/Guild/QZ_LayerCoalitionScience.h"

#include <cstring>

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Game/Guild/GuildMessages.h"
#include "Game/Guild/GuildPrompts.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Guild/QZ_LayerCoalitionScienceUp.h"
#include "Game/Guild/QZ_UnionScienceData.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

namespace {
// The label stems by science id - 1001 (odd ids attack, even ids life).
const char* const kStems[] = {"QunAttack", "QunHp", "ShuAttack", "ShuHp", "WeiAttack", "WeiHp", "WuAttack", "WuHp"};
}  // namespace

QZ_LayerCoalitionScience* QZ_LayerCoalitionScience::create() {
    auto* screen = new QZ_LayerCoalitionScience();
    return engine::autoreleasedIfInit(screen, screen->init());
}

// Registering here rather than in init pairs the call with the destructor, whatever init returns.
QZ_LayerCoalitionScience::QZ_LayerCoalitionScience() {
    SocketManager::getInstance()->registerResponseObject(
        UnionScienceMsg::kUpLevelReply, callfuncND_selector(QZ_LayerCoalitionScience::onServerMsgRecv), this);
}

QZ_LayerCoalitionScience::~QZ_LayerCoalitionScience() {
    // The manager is touched only while the socket client is alive. Without this call it would
    // keep a target pointer to a deleted screen.
    if (SocketClient::isAlive()) SocketManager::getInstance()->unregisterAllResponseObjectForTarget(this);
    QZ_RELEASE_MEMBER_ARRAY(m_level);
    QZ_RELEASE_MEMBER_ARRAY(m_percent);
}

bool QZ_LayerCoalitionScience::init() {
    if (!QZ_LayerWindow::init()) return false;
    // Reading the layout binds the labels, so it has to come before onResetWnd writes to them.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_LayerCoalitionScience::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    if (target != this) return false;
    for (int k = 0; k < kSciences; ++k)
        for (int f = 0; f < 2; ++f) {
            // The member name is rebuilt from the stem: k = 2 and f = 1 give
            // "m_pShuAttackPercent", which lands in m_percent[2], the label of science 1003.
            if (memberName != std::string("m_p") + kStems[k] + (f ? "Percent" : "Level")) continue;
            if (!QZ_LayoutBinding::bindMember(f ? m_percent[k] : m_level[k], node))
                QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
            // A known name counts as handled even when the node could not be bound; that case is
            // only logged.
            return true;
        }
    return false;
}

engine::SEL_MenuHandler QZ_LayerCoalitionScience::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerCoalitionScience::onCloseClick);
    QZ_BIND_MENU("onQunAttackClick", QZ_LayerCoalitionScience::onQunAttackClick);
    QZ_BIND_MENU("onShuAttackClick", QZ_LayerCoalitionScience::onShuAttackClick);
    QZ_BIND_MENU("onWeiAttackClick", QZ_LayerCoalitionScience::onWeiAttackClick);
    QZ_BIND_MENU("onWuAttackClick", QZ_LayerCoalitionScience::onWuAttackClick);
    QZ_BIND_MENU("onQunHpClick", QZ_LayerCoalitionScience::onQunHpClick);
    QZ_BIND_MENU("onShuHpClick", QZ_LayerCoalitionScience::onShuHpClick);
    QZ_BIND_MENU("onWeiHpClick", QZ_LayerCoalitionScience::onWeiHpClick);
    QZ_BIND_MENU("onWuHpClick", QZ_LayerCoalitionScience::onWuHpClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerCoalitionScience::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// "等级: %d" with the level and "%d%%" with the total bonus / 100 (hundredths of a percent).
void QZ_LayerCoalitionScience::onResetWnd() {
    engine::Array* sciences = QZ_UnionScienceData::getInstance()->getScienceArray();
    for (engine::Ref* o : *sciences) {
        auto* s = static_cast<QZ_UnionScienceDetailTemplete*>(o);
        // The signed difference lets one range test drop ids on both sides: 1000 gives -1 and 1009
        // gives 8, and both are skipped, while 1004 gives 3.
        int k = s->getTekID() - kFirstScience;
        if (k < 0 || k >= kSciences) continue;
        GuildScreenKit::setText(m_level[k], QZ_Format::fill("等级: %d", s->getTekLevel()));
        // The division drops the fraction, so a stored 1250 shows as "12%".
        GuildScreenKit::setText(m_percent[k], QZ_Format::fill("%d%%", s->getTekAdd() / 100));
    }
}

void QZ_LayerCoalitionScience::onShowScienceUp(uint16_t id) {
    QZ_UnionScienceData* data = QZ_UnionScienceData::getInstance();
    const QZ_UnionScienceDetailTemplete* s = data->getUnionScienceDetailTemplete(id);
    if (!s) return;
    if (s->getTekLevel() >= data->getUnionScienceTempleteMaxLevel(id)) {
        GuildPrompts::toast("70000017");
        return;
    }
    if (QZ_LayerCoalitionScienceUp* up = QZ_LayerCoalitionScienceUp::create(id)) pushLayer(up, false);
}

void QZ_LayerCoalitionScience::onCloseClick(engine::Ref*) { popLayer(false); }

void QZ_LayerCoalitionScience::onServerMsgRecv(engine::Node*, void* response) {
    uint16_t number = 0;
    // The result is not read here: a refused upgrade just redraws the values already held.
    if (QZ_Replies::open(response, number)) dirty();
}
