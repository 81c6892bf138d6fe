#include "Game/Guild/QZ_GuildPillageData.h"

#include "Common/SendRequest.h"
#include "engine/Log.h"

// TODO: read 16104.
QZ_GuildPillageData::QZ_GuildPillageData()
    : QZ_ManagerSingleton("QZ_GuildPillageData", {16104}), m_dispacher(std::make_unique<Dispacher>()) {}

void QZ_GuildPillageData::registDelegate(engine::Ref* target, SEL_DispachHandler handler,
                                         const std::vector<int>& types) {
    for (int type : types)
        if (!m_dispacher->registerDelegate(target, handler, type))
            engine::log("regist delegate failed while trying to regist type :%d!", type);
}

void QZ_GuildPillageData::unrigistDelegate(engine::Ref* target, const std::vector<int>& types) {
    for (int type : types) {
        if (type < Dispacher::kMinType || type > Dispacher::kMaxType) {
            engine::log("unregister delegate failed while trying to unregister type :%d!", type);
            continue;
        }
        m_dispacher->unregisterDelegate(target, type);
    }
}

void QZ_GuildPillageData::unrigistDelegate(engine::Ref* target) { m_dispacher->unregisterDelegate(target, 0); }

void QZ_GuildPillageData::dispach(int type, SerBuffer* buffer) {
    engine::RetainScope keep(this);
    ++m_dispatching;
    m_dispacher->dispach(type, buffer);
    if (--m_dispatching == 0) m_retired.clear();
}

void QZ_GuildPillageData::clear() {
    m_retired.push_back(std::move(m_dispacher));
    m_dispacher = std::make_unique<Dispacher>();
    if (m_dispatching == 0) m_retired.clear();
}

void QZ_GuildPillageData::cs_familygarrison_info() { sendEmptyRequest(16103); }

void QZ_GuildPillageData::cs_familyGarrison_trophy_list() { sendEmptyRequest(16110); }

void QZ_GuildPillageData::cs_familyGarrison_member() { sendEmptyRequest(16112); }

void QZ_GuildPillageData::cs_familyGarrison_boss_info() { sendEmptyRequest(16119); }

void QZ_GuildPillageData::cs_familyGarrison_chapter_info() { sendEmptyRequest(16127); }

void QZ_GuildPillageData::cs_family_force_info() { sendEmptyRequest(13268); }
