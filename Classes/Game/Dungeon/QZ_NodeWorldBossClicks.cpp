// The world-boss panel's buttons.
#include "Common/QZ_TextMgr.h"
#include "Game/Campaign/QZ_LayerMainCampaign.h"
#include "Game/Dungeon/EventIds.h"
#include "Game/Dungeon/QZ_EventData.h"
#include "Game/Dungeon/QZ_EventManager.h"
#include "Game/Dungeon/QZ_NodeWorldBoss.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/SettingsStore.h"

using namespace EventIds;

// An empty key skips the text lookup and shows a message without words, which onRelifeClick uses
// as a plain wait. The key itself must not be null, since its first character is read.
void QZ_NodeWorldBoss::timedMessage(const char* key, float seconds) {
    QZ_Message::sharedQZ_Message()->showMessage(*key ? QZ_TextMgr::getText(key).c_str() : "", seconds);
}

// A one-button box with the text and the confirm button "10000014".
void QZ_NodeWorldBoss::noticeBox(const char* key) {
    QZ_Message::sharedQZ_Message()->showMessage("", QZ_TextMgr::getText(key).c_str(),
                                                QZ_TextMgr::getText("10000014").c_str());
}

engine::Node* QZ_NodeWorldBoss::readPopup(const char* layout) { return QZ_LayoutFile::readInto(this, layout, this); }

// Takes the member by reference so that the handle is cleared together with the node. The click
// handlers test get() to decide whether a popup is open, so a handle left behind would upset their
// toggling. With nothing open the call only clears the handle.
void QZ_NodeWorldBoss::removePopup(engine::WeakRef<engine::Node>& popup) {
    if (engine::Node* p = popup.get()) p->removeFromParentAndCleanup(true);
    popup = engine::WeakRef<engine::Node>();
}

void QZ_NodeWorldBoss::onBattleClick(engine::Ref*) {
    timedMessage("10000795", 30.0f);
    sendFight();
}

void QZ_NodeWorldBoss::onRelifeClick(engine::Ref*) {
    timedMessage("", 30.0f);
    QZ_EventManager::sendBossRequest(m_twin->record, Boss::kReborn);
}

// On: fights at once when alive. The flag is kept under the mode's settings key.
void QZ_NodeWorldBoss::onAutoBattleClick(engine::Ref*) {
    m_auto = !m_auto;
    showAutoFrame();
    // A reborn time above 0 means the player is still waiting to revive. Switching on then only
    // sets and stores the flag, without sending a fight.
    if (m_auto && m_record->getRebornTime() <= 0) {
        timedMessage("10000795", 30.0f);
        sendFight();
    }
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    settings->setBoolForKey(m_twin->autoKey, m_auto);
    settings->flush();
}

void QZ_NodeWorldBoss::onOfflineClick(engine::Ref*) {
    timedMessage("10000794", 30.0f);
    // Sends the opposite of the recorded state: 0 while offline play is on, 1 while it is off. The
    // record is not changed here; the reply handler closes the reinforcement popup when the
    // answer's result is 1.
    QZ_EventManager::sendBossByte(m_twin->record, Boss::kOffline, m_record->getIsOfflinePlay() ? 0 : 1);
}

void QZ_NodeWorldBoss::onYuanJunBufferClick(engine::Ref* sender, unsigned int) { onOfflineClick(sender); }

void QZ_NodeWorldBoss::onAddBuffClick(engine::Ref*) {
    // The open popup is tested before the buffed state, so a second press can still close it after
    // the record has become buffed. Whether that press closes it or does nothing depends on
    // m_twin.
    if (m_buffPopup.get()) {
        if (m_twin->buffButtonClosesPopup) removePopup(m_buffPopup);
        return;
    }
    if (m_record->getIsBuffed()) {
        noticeBox("10000790");
        return;
    }
    m_buffPopup = engine::WeakRef<engine::Node>(readPopup(m_twin->buffPopupLayout));
}

void QZ_NodeWorldBoss::onBufferOneClick(engine::Ref*) { sendBuff(1); }
void QZ_NodeWorldBoss::onBufferTowClick(engine::Ref*) { sendBuff(2); }
void QZ_NodeWorldBoss::onBufferThreeClick(engine::Ref*) { sendBuff(3); }
// The same three choices with the two-argument handler signature; the extra argument is ignored.
// Keep the numbers in step with the single-argument handlers above.
void QZ_NodeWorldBoss::onBufferOneControl(engine::Ref*, unsigned int) { sendBuff(1); }
void QZ_NodeWorldBoss::onBufferTowControl(engine::Ref*, unsigned int) { sendBuff(2); }
void QZ_NodeWorldBoss::onBufferThreeControl(engine::Ref*, unsigned int) { sendBuff(3); }

void QZ_NodeWorldBoss::onDetailCloseClick(engine::Ref*) { removePopup(m_buffPopup); }

// Only a boss with a reinforcement popup: closes it when open; with offline play on only tells
// so; otherwise opens it.
void QZ_NodeWorldBoss::onYuanJunAddBuffClick(engine::Ref*) {
    if (!m_twin->reinforcementLayout) return;
    if (m_reinforcementPopup.get()) {
        removePopup(m_reinforcementPopup);
        return;
    }
    if (m_record->getIsOfflinePlay()) {
        noticeBox("10000791");
        return;
    }
    m_reinforcementPopup = engine::WeakRef<engine::Node>(readPopup(m_twin->reinforcementLayout));
}

void QZ_NodeWorldBoss::onYuanJunDetailCloseClick(engine::Ref*) { removePopup(m_reinforcementPopup); }

// Works as a toggle, but opening takes two steps: this only sends the request, and onRankReply
// builds the popup when the answer arrives. An open buff popup blocks both directions.
void QZ_NodeWorldBoss::onReportClick(engine::Ref*) {
    if (m_buffPopup.get()) return;
    if (m_rankPopup.get()) {
        removePopup(m_rankPopup);
        if (m_pBackScore) m_pBackScore->setVisible(false);
        return;
    }
    timedMessage("10000792", 30.0f);
    QZ_EventManager::sendBossRequest(m_twin->record, Boss::kCurInfo, m_twin->number(Boss::kCurRank));
}

void QZ_NodeWorldBoss::onPreReportClick(engine::Ref*) {
    if (m_buffPopup.get()) return;
    // There is no toggle as in onReportClick, because the answer makes openReport put the report
    // in this panel's place.
    timedMessage("10000793", 30.0f);
    QZ_EventManager::sendBossLastInfo(m_twin->record, m_record->getCurSaveInfoID(), m_twin->number(Boss::kLastFail));
}

void QZ_NodeWorldBoss::onScoreBackClicked(engine::Ref*) {
    // The backdrop and the rank popup have to go together, just as on the second press in
    // onReportClick.
    if (m_pBackScore) m_pBackScore->setVisible(false);
    removePopup(m_rankPopup);
}

// Leaves and asks the hub to reset, which opens this screen number again (a fresh 11201); the
// destructor of this panel then sends the leave request once more.
void QZ_NodeWorldBoss::downinfoClose(engine::Ref*) {
    QZ_EventManager::sendBossRequest(m_twin->record, Boss::kClose, m_twin->number(Boss::kClose));
    // The request is already out at this point, so without a hub above this node leaving is still
    // announced, but no reset follows.
    if (QZ_LayerMainCampaign* hub = QZ_LayerMainCampaign::findHub(this)) hub->onResetWnd();
}
