/*
 * Fills and owns the report's two lists: entries keep the order of the calls, without sorting or
 * merging duplicates, so a caller must add the ranking best first; the destructor gives back the
 * constructor's references.
 */
#include "Game/Dungeon/QZ_EventLastReport.h"

#include "Game/Dungeon/QZ_EventHarm.h"
#include "engine/String.h"

QZ_EventLastReport::QZ_EventLastReport() : m_ranking(engine::Array::create()), m_lucky(engine::Array::create()) {
    m_ranking->retain();
    m_lucky->retain();
}

QZ_EventLastReport::~QZ_EventLastReport() {
    m_ranking->release();
    m_lucky->release();
}

void QZ_EventLastReport::addHarm(const std::string& name, uint64_t harm) {
    QZ_EventHarm* entry = QZ_EventHarm::create();
    entry->setName(name);
    entry->setHarm(harm);
    m_ranking->addObject(entry);
}

void QZ_EventLastReport::addLucky(const std::string& name) { m_lucky->addObject(engine::String::create(name)); }
