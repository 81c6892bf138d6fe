/*
 * Appends and removes an entry's applicants without checking for duplicates or sorting, so callers
 * restore the applicant order through sortReqList.
 */
#include "Game/Guild/QZ_UnionStorageTemplete.h"

QZ_UnionStorageTemplete::QZ_UnionStorageTemplete() : m_requires(engine::Array::create()) { m_requires->retain(); }

QZ_UnionStorageTemplete::~QZ_UnionStorageTemplete() { m_requires->release(); }

void QZ_UnionStorageTemplete::addRequire(uint32_t roleId) {
    auto* applicant = new QZ_UnionStorageRequireTemplete();
    applicant->setRoleID(roleId);
    m_requires->addObject(applicant);
    // Gives up the creation reference, leaving the array as the applicant's holder.
    applicant->release();
}

bool QZ_UnionStorageTemplete::removeRequire(uint32_t roleId) {
    for (unsigned i = 0; i < m_requires->count(); ++i) {
        if (static_cast<QZ_UnionStorageRequireTemplete*>(m_requires->objectAtIndex(i))->getRoleID() == roleId) {
            // Only the first match goes: removing 5 from 5, 7, 5 leaves one 5.
            m_requires->removeObjectAtIndex(i);
            return true;
        }
    }
    return false;
}
