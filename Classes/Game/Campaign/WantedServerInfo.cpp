/*
 * Decodes a mission record from a reply into an object with three lists it owns. read consumes the
 * fields strictly in wire order, and hasWorkingGer later searches the last of those lists.
 */
#include "Game/Campaign/WantedServerInfo.h"

#include "Common/ReplyReader.h"
#include "Game/Campaign/IdTemplete.h"
#include "Game/UI/QZ_RewardData.h"

WantedServerInfo::WantedServerInfo()
    : m_rewards(engine::Array::create()), m_needs(engine::Array::create()), m_working(engine::Array::create()) {
    // The arrays come autoreleased; this reference keeps them alive until the destructor.
    for (engine::Array* a : {m_rewards, m_needs, m_working}) a->retain();
}

WantedServerInfo::~WantedServerInfo() {
    m_rewards->release();
    m_needs->release();
    m_working->release();
}

WantedServerInfo* WantedServerInfo::create() { return engine::autoreleased(new WantedServerInfo()); }

bool WantedServerInfo::hasWorkingGer(uint64_t gerId) const {
    for (engine::Ref* o : *m_working)
        if (static_cast<IdTemplete*>(o)->getGerId() == gerId) return true;
    return false;
}

WantedServerInfo* WantedServerInfo::read(ReplyReader& r) {
    WantedServerInfo* info = create();
    r.readSet<uint16_t>(info, &WantedServerInfo::setTaskId);
    r.readSet<uint64_t>(info, &WantedServerInfo::setBeginTime);
    r.readSet<uint16_t>(info, &WantedServerInfo::setSuccessRate);
    uint8_t twice = 0;
    if (r.u8(twice)) info->setIsDoule(twice != 0);
    QZ_RewardData block;
    block.read(r);
    // Skipped after a failed read, so a cut reward block is not converted.
    if (r.ok()) block.convert2TemplateValueArray(info->m_rewards);
    r.readSet<uint32_t>(info, &WantedServerInfo::setFinishTime);
    uint16_t n = 0;
    r.u16(n);
    for (auto list = r.entries(n, 2); list.next();) {
        uint16_t type = 0;
        if (!r.u16(type)) break;
        IdTemplete* t = IdTemplete::create();
        // Entries here carry only a type id, those of the working list only a general id, which is
        // what hasWorkingGer compares.
        t->setGerTypeId(type);
        info->m_needs->addObject(t);
    }
    r.u16(n);
    for (auto list = r.entries(n, 8); list.next();) {
        uint64_t id = 0;
        if (!r.u64(id)) break;
        IdTemplete* t = IdTemplete::create();
        t->setGerId(id);
        info->m_working->addObject(t);
    }
    // A partly filled record is simply dropped; being autoreleased, it needs no delete.
    return r.ok() ? info : nullptr;
}
