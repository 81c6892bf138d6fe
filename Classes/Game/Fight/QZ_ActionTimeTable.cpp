/*
 * Fills a fixed square table of pauses from XML rows and answers lookups by a pair of action
 * types. Both the reading and the lookup check their indices with the same range test, so a bad
 * type never reaches the array.
 */
#include "Game/Fight/QZ_ActionTimeTable.h"

#include <cstring>

#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "engine/Log.h"

namespace {
bool inTable(int type) { return type >= 0 && type < QZ_ActionTimeTable::kTypes; }
}  // namespace

QZ_ActionTimeTable::QZ_ActionTimeTable() { std::memset(m_table, 0, sizeof m_table); }

void QZ_ActionTimeTable::load() {
    QZ_XmlDoc doc = QZ_XmlReader::load(kTablePath);
    if (!doc) {
        engine::log("QZ_ActionTimeTable: cannot read %s", kTablePath);
        return;
    }
    readDocument(doc.get());
}

void QZ_ActionTimeTable::loadFromMemory(const std::string& bytes) {
    // Bytes that can't be parsed leave the table unchanged, without a log line.
    QZ_XmlDoc doc(QZ_XmlReader::parseMemory(bytes.data(), bytes.size()));
    if (doc) readDocument(doc.get());
}

void QZ_ActionTimeTable::readDocument(xmlDoc* doc) {
    for (xmlNode* row : QZ_XmlElements(QZ_XmlReader::root(doc), "actiontime")) {
        int type1 = 0, type2 = 0;
        float time = 0.0f;
        QZ_XmlAttrCursor c(row);
        c.take("actionType1", type1);
        c.take("actionType2", type2);
        c.take("time", time);
        if (!inTable(type1) || !inTable(type2)) {
            engine::log("QZ_ActionTimeTable: types %d, %d lie outside the table, row ignored", type1, type2);
            continue;
        }
        // The pair is ordered: types 3, 5 and 5, 3 are separate entries. For a repeated pair the
        // last row wins, and a second load overwrites only the pairs it lists.
        m_table[type1][type2] = time;
    }
}

float QZ_ActionTimeTable::pause(int currentType, int nextType) const {
    if (!inTable(currentType) || !inTable(nextType)) return 0.0f;
    return m_table[currentType][nextType];
}
