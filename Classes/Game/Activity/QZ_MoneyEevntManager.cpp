/*
 * Keeps the money-event state and sends the requests that fill it. Each request returns true at
 * once; the answer comes later through onReply, whose handlers write to the same lists, windows
 * and sign-in record that the getters here hand out. The list must arrive before an activity's
 * info or draw reply, because those handlers look the id up and drop what they cannot find.
 */
#include "Game/Activity/QZ_MoneyEevntManager.h"

#include "Common/SendRequest.h"
#include "Common/SocketClient.h"
#include "Common/SocketRequest.h"
#include "Game/Activity/MoneyEventIds.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

using namespace MoneyEventMsg;

namespace {
// The energy hints of the activity button, unseen again at every login.
const char* const kEnergyHintKeys[] = {"isClickEnergy1_1", "isClickEnergy1_2", "isClickEnergy2_1",
                                       "isClickEnergy2_2", "isClickEnergy3_1", "isClickEnergy3_2"};

}  // namespace

// Every number registered here has a case in onReply; a new reply needs both.
QZ_MoneyEevntManager::QZ_MoneyEevntManager()
    : QZ_ManagerSingleton("QZ_MoneyEevntManager",
                          {kListReply, kDrawReply, kInfoReply, kDrawTimesPush, kTypeValuePush, kEnergyReply,
                           kGetEnergyReply, kSignInfoReply, kSignRewardReply, kSignUpReply, kSpecialIconReply}),
      m_events(engine::Array::createRetained()),
      m_specials(engine::Array::createRetained()),
      m_signEmperor(new QZ_MoneySignEmperor()) {
    // m_energy has no initializer, so this loop must run before anything reads a window.
    for (auto*& e : m_energy) e = new QZ_MoneyEventEnergy();
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    for (const char* key : kEnergyHintKeys) settings->setBoolForKey(key, false);
}

QZ_MoneyEevntManager::~QZ_MoneyEevntManager() {
    for (auto* e : m_energy) e->release();
    m_signEmperor->release();
    m_events->release();
    m_specials->release();
}

// The pointer is borrowed. A new list reply replaces all special events and drops unlisted ones,
// so look the id up again instead of keeping it.
QZ_MoneyEevntData* QZ_MoneyEevntManager::getEventDataByActivityID(uint16_t activityID) const {
    for (engine::Array* list : {m_events, m_specials})
        for (engine::Ref* r : *list) {
            auto* event = static_cast<QZ_MoneyEevntData*>(r);
            if (event->getActivityID() == activityID) return event;
        }
    return nullptr;
}

QZ_MoneyEventEnergy* QZ_MoneyEevntManager::getEventEnergyByIndex(int index) const {
    // m_energy has three slots, so kEnergyWindows must not exceed 3.
    return index >= 0 && index < MoneyEventIds::kEnergyWindows ? m_energy[index] : nullptr;
}

// ---------------------------------------------------------------- requests

bool QZ_MoneyEevntManager::cs_activity_get_list() {
    sendEmptyRequest(kList);
    return true;
}

bool QZ_MoneyEevntManager::cs_activity_info(uint16_t activityID) {
    sendRequestWith(kInfo, [&](SerBuffer* b) { b->WriteUINT16(activityID); });
    return true;
}

bool QZ_MoneyEevntManager::cs_activity_draw(uint16_t activityID, uint16_t drawID) {
    // The reply carries the two ids in this same order.
    sendRequestWith(kDraw, [&](SerBuffer* b) {
        b->WriteUINT16(activityID);
        b->WriteUINT16(drawID);
    });
    return true;
}

bool QZ_MoneyEevntManager::cs_activity_energy() {
    sendEmptyRequest(kEnergy);
    return true;
}

// The last window open at the server time with an id from the server.
bool QZ_MoneyEevntManager::cs_role_get_energy() {
    int32_t now = static_cast<int32_t>(SocketClient::getInstance()->getServerTime());
    int32_t id = -1;
    // The end is exclusive: with windows 100 to 200 and 200 to 300, time 200 picks the second. An
    // unfilled window still has id -1 and is skipped.
    for (QZ_MoneyEventEnergy* e : m_energy)
        if (e->getStartTime() <= now && now < e->getEnTime() && e->getID() >= 0) id = e->getID();
    if (id < 0) return true;
    engine::log("getenergy %d", id);
    // Ids are read from a u8, so the cast loses nothing once -1 is ruled out.
    sendByteRequest(kGetEnergy, static_cast<uint8_t>(id));
    return true;
}

bool QZ_MoneyEevntManager::cs_activity_sign_emperor_info() {
    m_signEmperor->setLastRequestTime(static_cast<int64_t>(engine::Clock::get()->wallTime()));
    sendEmptyRequest(kSignInfo);
    return true;
}

bool QZ_MoneyEevntManager::cs_activity_sign_get_reward() {
    sendEmptyRequest(kSignReward);
    return true;
}

bool QZ_MoneyEevntManager::cs_activity_sign_up() {
    // The mask goes up before sending; the reply handler takes it down whatever the result.
    QZ_Message::sharedQZ_Message()->showMessage("", MoneyEventIds::kSignUpWait);
    sendEmptyRequest(kSignUp);
    return true;
}

bool QZ_MoneyEevntManager::cs_activity_special_activity_icon() {
    sendEmptyRequest(kSpecialIcon);
    return true;
}
