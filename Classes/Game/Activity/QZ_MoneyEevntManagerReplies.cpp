// The money-event manager's replies and pushes. Missing fields read as 0 (records and locals
// start zeroed and what could not be read is stored as 0); counts are bounded by the bytes left.
#include <vector>

#include "Common/QZ_TextMgr.h"
#include "Common/ReplyReader.h"
#include "Common/SocketClient.h"
#include "Game/Activity/MoneyEventIds.h"
#include "Game/Activity/QZ_MoneyEevntManager.h"
#include "Game/Activity/QZ_TaskManager.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Log.h"

using namespace MoneyEventMsg;

namespace {

QZ_Message* message() { return QZ_Message::sharedQZ_Message(); }
void toast(const char* key) { message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

std::string readString(ReplyReader& r) {
    std::string s;
    r.str(s);
    return s;
}

bool isSpecial(const std::string& name) { return name.compare(0, 5, MoneyEventIds::kSpecialPrefix) == 0; }

bool containsActivity(engine::Array* list, uint16_t id) {
    for (engine::Ref* r : *list)
        if (static_cast<QZ_MoneyEevntData*>(r)->getActivityID() == id) return true;
    return false;
}

}  // namespace

void QZ_MoneyEevntManager::onReply(uint16_t number, SerBuffer* buffer) {
    ReplyReader r(buffer);
    switch (number) {
        case kListReply: sc_activity_get_list(r); break;
        case kInfoReply: sc_activity_info(r); break;
        case kDrawReply: sc_activity_draw(r); break;
        case kDrawTimesPush: sc_push_draw_times(r); break;
        case kTypeValuePush: sc_push_type_value(r); break;
        case kEnergyReply: sc_activity_energy(r); break;
        case kGetEnergyReply: sc_role_get_energy(r); break;
        case kSignInfoReply: sc_activity_sign_emperor_info(r); break;
        case kSignRewardReply: sc_activity_sign_get_reward(r); break;
        case kSignUpReply: sc_activity_sign_up(r); break;
        case kSpecialIconReply: sc_activity_special_activity_icon(r); break;
        default: break;
    }
}

// 11902: u16 n, n x (u16 activity id, string icon, string name). The special list is replaced;
// the event list keeps the events still listed (with their units), loses the others and gains
// the new ones in message order. has-change says whether it lost or gained any.
void QZ_MoneyEevntManager::sc_activity_get_list(ReplyReader& r) {
    m_hasChange = false;
    m_specials->removeAllObjects();
    engine::Array* fresh = engine::Array::create();
    uint32_t n = r.bounded(r.get<uint16_t>(), 6);
    for (uint32_t i = 0; i < n; ++i) {
        QZ_MoneyEevntData* event = QZ_MoneyEevntData::create();
        event->setActivityID(r.get<uint16_t>());
        event->setIcon(readString(r));
        event->setName(readString(r));
        (isSpecial(event->getName()) ? m_specials : fresh)->addObject(event);
    }
    std::vector<engine::Ref*> gone;
    for (engine::Ref* e : *m_events)
        if (!containsActivity(fresh, static_cast<QZ_MoneyEevntData*>(e)->getActivityID())) gone.push_back(e);
    for (engine::Ref* e : gone) m_events->removeObject(e);
    if (!gone.empty()) m_hasChange = true;
    for (engine::Ref* e : *fresh) {
        if (containsActivity(m_events, static_cast<QZ_MoneyEevntData*>(e)->getActivityID())) continue;
        m_events->addObject(e);
        m_hasChange = true;
    }
}

// A unit: u16 draw id, string text, i16 max draws, u16 already drawn, u16 can draw, u32 coin,
// u32 role experience, u32 general experience, u32 gold, u32 reputation; u16 n items (u16 type
// id, u8 level, u8 rank, u16 count); u16 n generals (u16 rank, u16 level, u16 type id; count -1,
// after the items); u16 n costs (u8 kind: 1 to 5 the currencies 21100 to 21104 and a u32 amount;
// 6 an item, 7 a general, each u16 type id and u16 count). Another cost kind adds an empty cost
// and ends the reading: the size of what follows it is unknown.
bool QZ_MoneyEevntManager::readUnit(ReplyReader& r, QZ_MoneyEevntUnit* unit) {
    unit->setDrawID(r.get<uint16_t>());
    unit->setText(readString(r));
    unit->setMaxDrawTimes(r.get<int16_t>());
    unit->setAlreadyDrawTimes(r.get<uint16_t>());
    unit->setCanDrawTimes(r.get<uint16_t>());
    unit->setCoin(r.get<uint32_t>());
    unit->setRoleExp(r.get<uint32_t>());
    unit->setGerExp(r.get<uint32_t>());
    unit->setGold(r.get<uint32_t>());
    unit->setReputation(r.get<uint32_t>());
    p_item_view* head = nullptr;
    p_item_view** tail = &head;
    for (auto items = r.entries(r.get<uint16_t>(), 6); items.next();) {
        auto* v = new p_item_view();
        v->itemTypeID = r.get<uint16_t>();
        v->itemLevel = r.get<uint8_t>();
        v->itemRank = r.get<uint8_t>();
        v->itemNum = r.get<int16_t>();
        *tail = v;
        tail = &v->next;
    }
    for (auto gers = r.entries(r.get<uint16_t>(), 6); gers.next();) {
        auto* v = new p_item_view();
        v->itemRank = r.get<uint16_t>();
        v->itemLevel = r.get<uint16_t>();
        v->itemTypeID = r.get<uint16_t>();
        v->itemNum = -1;
        *tail = v;
        tail = &v->next;
    }
    unit->setIemList(head);
    for (auto costs = r.entries(r.get<uint16_t>(), 1); costs.next();) {
        QZ_EventReward* cost = QZ_EventReward::create();
        unit->getCostList()->addObject(cost);
        uint8_t kind = r.get<uint8_t>();
        if (kind >= 1 && kind <= 5) {
            cost->setItemType(static_cast<int16_t>(QZ_RewardData::kCoinID + kind - 1));
            cost->setNum(static_cast<int32_t>(r.get<uint32_t>()));
        } else if (kind == 6 || kind == 7) {
            cost->setItemType(static_cast<int16_t>(r.get<uint16_t>()));
            cost->setNum(r.get<uint16_t>());
            if (kind == 7) cost->setIsGer(1);
        } else {
            engine::log("unknown cost kind %d in activity unit %d", kind, unit->getDrawID());
            return false;
        }
    }
    return true;
}

// 11911: u16 activity id, u8 type, string description, u16 n units, the units, i32 start time,
// i32 stop time, u32 type value, u8 endless (1: stop time -1), u8 (not used). An id in neither
// list ends the reading; a list the bytes cannot hold ends it after that list's entries.
void QZ_MoneyEevntManager::sc_activity_info(ReplyReader& r) {
    QZ_MoneyEevntData* event = getEventDataByActivityID(r.get<uint16_t>());
    if (!event) return;
    event->setType(r.get<uint8_t>());
    event->setDescription(readString(r));
    event->getUnitList()->removeAllObjects();
    for (auto units = r.entries(r.get<uint16_t>(), 36); units.next();) {
        QZ_MoneyEevntUnit* unit = QZ_MoneyEevntUnit::create();
        bool whole = readUnit(r, unit);
        event->getUnitList()->addObject(unit);
        if (!whole) return;
    }
    event->setStartTime(r.get<int32_t>());
    event->setStopTime(r.get<int32_t>());
    event->setTypeValue(r.get<uint32_t>());
    if (r.get<uint8_t>() == 1) event->setStopTime(-1);
}

// 11921: u8 result; for 1 u16 activity id, u16 draw id, u16 already drawn, u16 can draw. Another
// result shows "30000762".
void QZ_MoneyEevntManager::sc_activity_draw(ReplyReader& r) {
    message()->removeALLMessage();
    if (r.get<uint8_t>() != 1) {
        toast(MoneyEventText::kDrawFailed);
        return;
    }
    uint16_t activity = r.get<uint16_t>(), draw = r.get<uint16_t>();
    uint16_t already = r.get<uint16_t>(), can = r.get<uint16_t>();
    QZ_MoneyEevntData* event = getEventDataByActivityID(activity);
    QZ_MoneyEevntUnit* unit = event ? event->getUnitByID(draw) : nullptr;
    if (!unit) return;
    unit->setAlreadyDrawTimes(already);
    unit->setCanDrawTimes(can);
}

// 11940 (push): u16 activity id, u16 draw id, u16 can draw.
void QZ_MoneyEevntManager::sc_push_draw_times(ReplyReader& r) {
    uint16_t activity = r.get<uint16_t>(), draw = r.get<uint16_t>(), can = r.get<uint16_t>();
    QZ_MoneyEevntData* event = getEventDataByActivityID(activity);
    if (QZ_MoneyEevntUnit* unit = event ? event->getUnitByID(draw) : nullptr) unit->setCanDrawTimes(can);
}

// 11941 (push): u16 activity id, u32 type value.
void QZ_MoneyEevntManager::sc_push_type_value(ReplyReader& r) {
    uint16_t activity = r.get<uint16_t>();
    uint32_t value = r.get<uint32_t>();
    if (QZ_MoneyEevntData* event = getEventDataByActivityID(activity)) event->setTypeValue(value);
}

// 11944: u16 n, then at most three windows in index order: u8 id, i32 start, i32 end, u8 energy,
// u8 taken state, u8 multiple. Windows without an entry keep their values.
void QZ_MoneyEevntManager::sc_activity_energy(ReplyReader& r) {
    uint32_t n = r.bounded(r.get<uint16_t>(), 12, MoneyEventIds::kEnergyWindows);
    for (uint32_t i = 0; i < n; ++i) {
        QZ_MoneyEventEnergy* e = m_energy[i];
        e->setID(r.get<uint8_t>());
        e->setStartTime(r.get<int32_t>());
        e->setEnTime(r.get<int32_t>());
        e->setEnergy(r.get<uint8_t>());
        e->setIsGet(r.get<uint8_t>());
        e->setMultiple(r.get<uint8_t>());
    }
}

// 10127: u8 result (1 taken; 2 and 3 are the energy page's): the window of the server time is
// marked taken: the first before the second's start, else the second before the third's, else
// the third.
void QZ_MoneyEevntManager::sc_role_get_energy(ReplyReader& r) {
    if (r.get<uint8_t>() != 1) return;
    int32_t now = static_cast<int32_t>(SocketClient::getInstance()->getServerTime());
    int index = now < m_energy[1]->getStartTime() ? 0 : now < m_energy[2]->getStartTime() ? 1 : 2;
    m_energy[index]->setIsGet(MoneyEventIds::kEnergyTaken);
}

// 11946: u8 signed today, u8 days signed, u8 box taken, u8 is emperor, string emperor name.
void QZ_MoneyEevntManager::sc_activity_sign_emperor_info(ReplyReader& r) {
    m_signEmperor->setIsSign(r.get<uint8_t>());
    m_signEmperor->setSignDay(r.get<uint8_t>());
    m_signEmperor->setisGetBox(r.get<uint8_t>());
    m_signEmperor->setIsEmperor(r.get<uint8_t>());
    m_signEmperor->setEmperorName(readString(r));
    m_signEmperor->setIsHasEmperor(m_signEmperor->getEmperorName().empty() ? 0 : 1);
}

// 11948: u8 result; for 1 the rewards follow (the emperor page reads them) and the box counts as
// taken; 2, 3, 4: "10000555", "10000556", "30000340".
void QZ_MoneyEevntManager::sc_activity_sign_get_reward(ReplyReader& r) {
    message()->removeALLMessage();
    switch (r.get<uint8_t>()) {
        case 1: m_signEmperor->setisGetBox(1); break;
        case 2: toast("10000555"); break;
        case 3: toast("10000556"); break;
        case 4: toast("30000340"); break;
        default: break;
    }
}

// 11950: u8 result; for 1 (the rewards follow, the emperor page's) signed today, one more day
// signed (modulo 256) and one task of kind 13; 2, 3, 4: "10000557", "10000558", "10000030".
void QZ_MoneyEevntManager::sc_activity_sign_up(ReplyReader& r) {
    message()->removeALLMessage();
    switch (r.get<uint8_t>()) {
        case 1:
            m_signEmperor->setIsSign(1);
            m_signEmperor->setSignDay(static_cast<uint8_t>(m_signEmperor->getSignDay() + 1));
            QZ_TaskManager::getInstance()->addTime(MoneyEventIds::kTaskEmperorSign, 1);
            break;
        case 2: toast("10000557"); break;
        case 3: toast("10000558"); break;
        case 4: toast("10000030"); break;
        default: break;
    }
}

// 11970: string first picture (sheet and normal frame joined by "/"), string selected frame.
void QZ_MoneyEevntManager::sc_activity_special_activity_icon(ReplyReader& r) {
    m_specialIcon.first = readString(r);
    m_specialIcon.second = readString(r);
}
