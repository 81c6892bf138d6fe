/*
 * Fills a popup with the kingdoms' standings and the state of up to six generals, all read from
 * the war data. init draws what is already held there and then requests fresh progress. The reply
 * handler takes no values from the message itself; it only marks the window dirty, and onResetWnd
 * reads the war data again. Because of that, onResetWnd must be able to run repeatedly over old
 * contents.
 */
#include "Game/CityWar/QZ_LayerQZWarKingdomInfo.h"

#include "Common/QZ_ReplyManager.h"
#include "Common/SocketClient.h"
#include "Common/SocketManager.h"
#include "Common/Util.h"
#include "Game/CityWar/QZWarKit.h"
#include "Game/CityWar/QZWarMessages.h"
#include "Game/CityWar/QZ_QZWarData.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

QZ_LayerQZWarKingdomInfo* QZ_LayerQZWarKingdomInfo::create() {
    auto* popup = new QZ_LayerQZWarKingdomInfo();
    return engine::autoreleasedIfInit(popup, popup->init());
}

QZ_LayerQZWarKingdomInfo::~QZ_LayerQZWarKingdomInfo() {
    // The manager is used only while both singletons still exist, since they can go first at
    // shutdown.
    if (SocketClient::isAlive() && SocketManager::exists())
        SocketManager::getInstance()->unregisterResponseObject(QZWarMsg::kProgressReply, this);
    QZ_RELEASE_MEMBER_ARRAY(m_bars);
    QZ_RELEASE_MEMBER_ARRAY(m_pKingdom);
    QZ_RELEASE_MEMBER_ARRAY(m_pPlayerNum);
    QZ_RELEASE_MEMBER_ARRAY(m_pExploredNum);
    QZ_RELEASE_MEMBER_ARRAY(m_pScore);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeGer);
    QZ_RELEASE_MEMBER_ARRAY(m_pHead);
    QZ_RELEASE_MEMBER_ARRAY(m_pMaskDead);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelDead);
    QZ_RELEASE_MEMBER_ARRAY(m_pBloodBar);
}

bool QZ_LayerQZWarKingdomInfo::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_QZWarData* war = QZ_QZWarData::getInstance();
    // Registered before the request at the end of init, so the reply finds its handler in place.
    SocketManager::getInstance()->registerResponseObject(
        QZWarMsg::kProgressReply, callfuncND_selector(QZ_LayerQZWarKingdomInfo::onServerMsgRecv), this);
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Has to follow readInto, which binds the sprites, and precede onResetWnd, which sets the
    // percentages. The references taken here are given back in the destructor.
    for (int i = 0; i < kGenerals; ++i) {
        m_bars[i] = Util::createBloodBar(m_pBloodBar[i]);
        engine::safeRetain(m_bars[i]);
    }
    onResetWnd();
    war->cs_alliance_battle_progress();
    return true;
}

// Labels come in sets of three, one per rank, and the general's parts in sets of six, one per
// slot. The names must match the layout's.
bool QZ_LayerQZWarKingdomInfo::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER_ARRAY("m_pKingdom%d", engine::LabelTTF*, m_pKingdom, 1);
    QZ_BIND_MEMBER_ARRAY("m_pPlayerNum%d", engine::LabelTTF*, m_pPlayerNum, 1);
    QZ_BIND_MEMBER_ARRAY("m_pExploredNum%d", engine::LabelTTF*, m_pExploredNum, 1);
    QZ_BIND_MEMBER_ARRAY("m_pScore%d", engine::LabelTTF*, m_pScore, 1);
    QZ_BIND_MEMBER_ARRAY("m_pNodeGer%d", engine::Node*, m_pNodeGer, 1);
    QZ_BIND_MEMBER_ARRAY("m_pHead%d", engine::Node*, m_pHead, 1);
    QZ_BIND_MEMBER_ARRAY("m_pMaskDead%d", engine::Node*, m_pMaskDead, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelDead%d", engine::Node*, m_pLabelDead, 1);
    QZ_BIND_MEMBER_ARRAY("m_pBloodBar%d", engine::Sprite*, m_pBloodBar, 1);
    return false;
}

engine::SEL_MenuHandler QZ_LayerQZWarKingdomInfo::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerQZWarKingdomInfo::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                                   const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerQZWarKingdomInfo::onCloseClick);
    return nullptr;
}

// An index outside 0 to 5, or a slot without a bar, reads as 0.
float QZ_LayerQZWarKingdomInfo::getBarPercent(int slot) const {
    return slot >= 0 && slot < kGenerals && m_bars[slot] ? m_bars[slot]->getPercentage() : 0.0f;
}

void QZ_LayerQZWarKingdomInfo::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    const QZWarKingdomInfo& info = QZ_QZWarData::getInstance()->getKingdomInfo();
    for (int rank = 1; rank <= kKingdoms; ++rank) {
        // Standings are keyed by rank from 1, the label arrays by index from 0: rank 2 goes to
        // index 1. A rank with no entry leaves its labels as they were.
        auto it = info.standings.find(static_cast<uint8_t>(rank));
        if (it == info.standings.end()) continue;
        const p_alliance_info& a = it->second;
        int i = rank - 1;
        setText(m_pKingdom[i], QZ_QZWarData::getKingdomString(a.alliance));
        setText(m_pPlayerNum[i], std::to_string(a.camp_hold));
        setText(m_pExploredNum[i], std::to_string(a.explore_count));
        setText(m_pScore[i], std::to_string(a.alliance_point));
    }
    for (int i = 0; i < kGenerals; ++i) {
        // Hidden before the size check, so a redraw with a shorter list clears old cards: with
        // four entries, slots 4 and 5 stay hidden.
        show(m_pNodeGer[i], false);
        if (static_cast<size_t>(i) >= info.poslist.size()) continue;
        const p_alliance_poslist& g = info.poslist[static_cast<size_t>(i)];
        show(m_pNodeGer[i], true);
        QZWarKit::putCard(m_pHead[i], g.ger_type_id, g.ger_quality);
        // Dead means exactly 0 health here; the mask and the label are set on every redraw, so a
        // revived general loses both.
        show(m_pMaskDead[i], g.cur_hp == 0);
        show(m_pLabelDead[i], g.cur_hp == 0);
        if (m_bars[i]) m_bars[i]->setPercentage(static_cast<float>(QZWarKit::hpPercent(g.cur_hp, g.max_hp)));
    }
}

void QZ_LayerQZWarKingdomInfo::onServerMsgRecv(engine::Node*, void* data) {
    uint16_t number = 0;
    // Both tests must pass: the reply has to open properly and carry the progress number. Anything
    // else leaves the popup as it is.
    if (QZ_Replies::open(data, number) && number == QZWarMsg::kProgressReply) dirty();
}

void QZ_LayerQZWarKingdomInfo::onCloseClick(engine::Ref*, unsigned int) { popLayer(false); }
