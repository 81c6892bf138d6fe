/*
 * Builds the dungeon table from XML and answers lookups on it, on the rank rows and on the drawn
 * flags. The constructor runs loadTable once, and rows are only ever appended there, so a row
 * pointer handed out stays good until the manager is dropped. Rank rows and drawn flags come from
 * server replies instead and are replaced whole by the next one.
 */
#include "Common/QZ_XmlAttrCursor.h"
#include "Common/QZ_XmlElements.h"
#include "Common/QZ_XmlReader.h"
#include "Game/Arena/QZ_UnrivaledManager.h"
#include "Game/Arena/UnrivaledMessages.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/Log.h"

#include <cstring>

namespace {
bool named(const xmlNode* n, const char* name) { return std::strcmp(reinterpret_cast<const char*>(n->name), name) == 0; }

std::unique_ptr<UnrivalTemplate> readDetail(const xmlNode* detail) {
    auto t = std::make_unique<UnrivalTemplate>();
    QZ_XmlAttrCursor c(detail);
    c.take("ID", t->id);
    c.take("Name", t->name);
    c.take("Type", t->kind);
    c.take("activeneedpass", t->passNeed);
    // Both values are read into a throwaway string; no field of the row receives them.
    std::string skipped;
    c.take("costenergy", skipped);
    c.take("maxtimes", skipped);
    static const char* const kMobs[] = {"mob1", "mob2", "mob3", "mob4", "mob5", "mob6"};
    for (const char* mob : kMobs) {
        uint16_t v = 0;
        // Only slots that were read are appended, so the list is packed: with just mob1 and mob3
        // present, mob3 ends up at index 1, and an index is not a slot number.
        if (c.take(mob, v)) t->monsters.push_back(v);
    }
    c.take("boss_postion", t->bossPosition);
    c.take("dungeon_level", t->dungeonLevel);
    return t;
}

void readRewards(const xmlNode* rewards, UnrivalTemplate& row) {
    for (xmlNode* e : QZ_XmlElements(rewards, "reward")) {
        uint8_t type = 0;
        uint16_t id = 0;
        uint32_t num = 0;
        QZ_XmlAttrCursor c(e);
        c.take("Type", type);
        c.take("id", id);
        c.take("num", num);
        // A reward without an id or an amount is dropped, so id 12 with num 0 adds nothing; type 0
        // alone does not drop it.
        if (id == 0 || num == 0) continue;
        row.getRewards()->addObject(RewardTempleteValue::create()->setType(type)->setValueID(id)->setNumber(num));
    }
}
}  // namespace

// Under each "Dungeon" child of the root, a "detail" element starts a row and the "rewards"
// element right after it completes it; a "detail" followed by anything else adds no row.
void QZ_UnrivaledManager::loadTable() {
    QZ_XmlDoc doc = QZ_XmlReader::load(UnrivaledMsg::kTable);
    // Without the document the table stays empty: the length is 0, row lookups give null and the
    // kind falls back to 1.
    if (!doc) return;
    for (xmlNode* dungeon : QZ_XmlElements(QZ_XmlReader::root(doc), "Dungeon")) {
        // Declared per dungeon, so a detail left at the end of one cannot pair with rewards in the
        // next.
        std::unique_ptr<UnrivalTemplate> pending;
        for (xmlNode* e : QZ_XmlElements(dungeon)) {
            if (pending && named(e, "rewards")) {
                readRewards(e, *pending);
                m_chapters.push_back(std::move(pending));
                continue;
            }
            // Clearing first drops a detail that got no rewards: detail A, detail B, rewards
            // yields only row B. After a finished row pending is already null, so a second rewards
            // element lands here and is ignored.
            pending.reset();
            if (named(e, "detail")) pending = readDetail(e);
        }
    }
}

// Scans from the back, so the later row wins when an id is repeated.
const UnrivalTemplate* QZ_UnrivaledManager::lastRow(uint32_t id) const {
    for (auto it = m_chapters.rbegin(); it != m_chapters.rend(); ++it)
        if ((*it)->id == id) return it->get();
    return nullptr;
}

// Scans from the front, unlike lastRow: if id 7 appears with kind 1 and later with kind 2, this
// gives 1 while the name comes from the second row.
int32_t QZ_UnrivaledManager::getChapterTypeById(uint32_t id) const {
    for (const auto& row : m_chapters)
        if (row->id == id) return row->kind;
    return 1;
}

std::string QZ_UnrivaledManager::getChapterNameById(uint32_t id) const {
    const UnrivalTemplate* row = lastRow(id);
    return row ? row->name : std::string();
}

engine::Array* QZ_UnrivaledManager::getChapterRewardById(uint32_t id) const {
    const UnrivalTemplate* row = lastRow(id);
    return row ? row->getRewards() : nullptr;
}

// The cast is sound because m_chapters holds non-const rows; a change made through the pointer
// alters the shared table.
UnrivalTemplate* QZ_UnrivaledManager::getChapterByChapterId(uint32_t id) const {
    return const_cast<UnrivalTemplate*>(lastRow(id));
}

std::vector<uint16_t> QZ_UnrivaledManager::getChapterMonbsById(uint32_t id) const {
    const UnrivalTemplate* row = lastRow(id);
    return row ? row->monsters : std::vector<uint16_t>();
}

UnrivalTemplate* QZ_UnrivaledManager::getChapterByIndex(int index) const {
    // Negative values must be refused before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= getChapterLength()) return nullptr;
    return m_chapters[static_cast<size_t>(index)].get();
}

const UnrivalRankDetail* QZ_UnrivaledManager::getRankDetailByIndex(int index) const {
    if (index < 0 || index >= getRankLength()) return nullptr;
    // Points into m_ranks, so it must not be kept across a rank reply, which clears and refills
    // the vector.
    return &m_ranks[static_cast<size_t>(index)];
}

bool QZ_UnrivaledManager::isChapterRewarded(uint32_t id) const {
    // find is used because operator[] would insert a missing id as not drawn.
    auto it = m_drawn.find(id);
    if (it == m_drawn.end()) {
        engine::log("unrivaled reward error,chapter id :%d", static_cast<int>(id));
        return false;
    }
    return it->second;
}

void QZ_UnrivaledManager::setChapterRewarded(uint32_t id) {
    auto it = m_drawn.find(id);
    if (it == m_drawn.end()) {
        engine::log("unrivaled reward state setting error,chapter id :%d", static_cast<int>(id));
        return;
    }
    // Changes the local flag only and sends nothing; the next draw state reply rebuilds the map.
    it->second = true;
}
