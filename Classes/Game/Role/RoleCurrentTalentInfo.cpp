/*
 * Fills an array with one fresh TalentInfo per position at construction, so a lookup by position
 * needs only a range check and a lookup by id is a scan in position order.
 */
#include "Game/Role/RoleCurrentTalentInfo.h"

RoleCurrentTalentInfo::RoleCurrentTalentInfo() : m_infos(engine::Array::createWithCapacity(kPositions)) {
    m_infos->retain();
    for (int i = 0; i < kPositions; ++i) m_infos->addObject(TalentInfo::create());
}

RoleCurrentTalentInfo::~RoleCurrentTalentInfo() { m_infos->release(); }

TalentInfo* RoleCurrentTalentInfo::getTalentInfoByPosition(int pos) const {
    // The range is tested while pos is still signed; cast first, -1 would become a huge index.
    return pos >= 0 && pos < kPositions ? static_cast<TalentInfo*>(m_infos->objectAtIndex(static_cast<unsigned>(pos)))
                                        : nullptr;
}

int RoleCurrentTalentInfo::getTalentLevelById(int id) const {
    for (engine::Ref* r : *m_infos) {
        auto* info = static_cast<TalentInfo*>(r);
        if (info->getTalentId() == id) return info->getLevel();
    }
    return 0;
}
