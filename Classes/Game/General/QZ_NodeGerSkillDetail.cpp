/*
 * Builds one skill row by reading a layout into itself: the row is its own member assigner, so the
 * labels are bound during the read and get their texts and colour right after it. A table indexed
 * by slot number supplies the text keys and the rank test. isSlotActive uses the same table and
 * needs no row, so callers can ask about a slot without building one.
 */
#include "Game/General/QZ_NodeGerSkillDetail.h"

#include <string>

#include "Common/QZ_TextMgr.h"
#include "Game/General/GeneralViewIds.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_SkillManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

namespace {

// Per slot: the name text's key, the activity text's key ("" none) and the rank it needs (-1: the
// unique skill decides).
struct SlotText {
    const char* name;
    const char* activity;
    int rank;
};
constexpr int kUniqueSkill = -1;
// The position in the table is the slot number, so entries can't be reordered. Slots 8 and 9 both
// need rank 30; slots 10 and 11 share their texts and the unique skill test.
const SlotText kSlots[] = {
    {"10000604", "", 0},           {"10000605", "", 0},           {"10000606", "10000607", 2},
    {"10000608", "10000609", 5},   {"10000610", "10000611", 10},  {"10000612", "10000613", 15},
    {"10000614", "10000615", 20},  {"60000005", "60000004", 25},  {"60000003", "60000002", 30},
    {"60000039", "60000002", 30},  {"70000221", "70000222", kUniqueSkill}, {"70000221", "70000222", kUniqueSkill},
};
// Taken from the table, so the range checks follow when an entry is added; 12 at present.
constexpr int kSlotCount = static_cast<int>(sizeof(kSlots) / sizeof(kSlots[0]));

}  // namespace

QZ_NodeGerSkillDetail* QZ_NodeGerSkillDetail::create(uint8_t slot, uint32_t skillID, uint8_t rank, uint16_t gerType) {
    auto* row = new QZ_NodeGerSkillDetail();
    return engine::autoreleasedIfInit(row, row->initWith(slot, skillID, rank, gerType));
}

QZ_NodeGerSkillDetail::~QZ_NodeGerSkillDetail() {
    engine::safeRelease(m_cellSize);
    engine::safeRelease(m_skillName);
    engine::safeRelease(m_skillDes);
    engine::safeRelease(m_skillActivity);
}

bool QZ_NodeGerSkillDetail::isSlotActive(int slot, int rank, uint16_t gerType) {
    if (slot < 0 || slot >= kSlotCount) return false;
    // Tested before the rank comparison, because the marker is -1 and any rank from 0 up would
    // pass it.
    if (kSlots[slot].rank == kUniqueSkill) return QZ_GerManager::getInstance()->isGerUniqueSkillActive(gerType);
    // At rank 12, slots 0 to 4 are active (slot 4 needs 10) and slot 5, which needs 15, is not.
    return rank >= kSlots[slot].rank;
}

bool QZ_NodeGerSkillDetail::initWith(uint8_t slot, uint32_t skillID, uint8_t rank, uint16_t gerType) {
    if (!engine::Node::init()) return false;
    QZ_LayoutFile::readInto(this, general_view::kSkillRowLayout, this);
    QZ_SkillData* skill = QZ_SkillManager::getInstance()->getSkillDataByID(static_cast<int32_t>(skillID));
    if (!skill) return true;
    // A slot of 12 or more still gives a row: the skill's name without a prefix, an empty activity
    // text and the grey colour.
    bool known = slot < kSlotCount;
    std::string name = known ? QZ_TextMgr::getText(kSlots[slot].name) : std::string();
    name += skill->getSkillName();
    // Slots 0 and 1 have an empty key, which skips the text lookup and clears the activity label.
    std::string activity = known && *kSlots[slot].activity ? QZ_TextMgr::getText(kSlots[slot].activity) : std::string();
    engine::Color3B color = isSlotActive(slot, rank, gerType) ? engine::Color3B(255, 255, 0) : engine::Color3B(200, 200, 200);
    if (m_skillDes) {
        m_skillDes->setString(skill->getSkillDescription());
        m_skillDes->setColor(color);
    }
    if (m_skillName) {
        m_skillName->setString(name);
        m_skillName->setColor(color);
    }
    if (m_skillActivity) {
        m_skillActivity->setString(activity);
        m_skillActivity->setColor(color);
    }
    return true;
}

engine::Size QZ_NodeGerSkillDetail::getUnitSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }

bool QZ_NodeGerSkillDetail::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                      engine::Node* node) {
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("skillname", engine::LabelTTF*, m_skillName);
    QZ_BIND_MEMBER("skilldes", engine::LabelTTF*, m_skillDes);
    QZ_BIND_MEMBER("skillactivity", engine::LabelTTF*, m_skillActivity);
    return false;
}

engine::SEL_MenuHandler QZ_NodeGerSkillDetail::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeGerSkillDetail::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
