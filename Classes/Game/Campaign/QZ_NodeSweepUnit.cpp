/*
 * Builds one result row of a sweep: create runs init, which reads the layout, takes the row's size
 * from it and then writes the fight's values into the bound nodes. The fight is only read during
 * init and no pointer to it is kept. Bound nodes are held until the destructor releases them.
 */
#include "Game/Campaign/QZ_NodeSweepUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/Fight/FightRecord.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"

using CampaignText::setText;
using CampaignText::show;

QZ_NodeSweepUnit* QZ_NodeSweepUnit::create(p_reward* fight, int index) {
    auto* row = new QZ_NodeSweepUnit();
    return engine::autoreleasedIfInit(row, row->init(fight, index));
}

QZ_NodeSweepUnit::~QZ_NodeSweepUnit() {
    QZ_RELEASE_MEMBER_ARRAY(m_pItem);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pNodeSize, m_pExp, m_pCoin, m_pFightNum, m_pNodeWin,
                                                                m_pNodeFail})
        engine::safeRelease(n);
}

bool QZ_NodeSweepUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pExp", engine::Node*, m_pExp);
    QZ_BIND_MEMBER("m_pCoin", engine::Node*, m_pCoin);
    QZ_BIND_MEMBER("m_pFightNum", engine::Node*, m_pFightNum);
    QZ_BIND_MEMBER_ARRAY("m_pItem%d", engine::Node*, m_pItem, 0);
    QZ_BIND_MEMBER("m_pNodeWin", engine::Node*, m_pNodeWin);
    QZ_BIND_MEMBER("m_pNodeFail", engine::Node*, m_pNodeFail);
    return false;
}

// The row answers no menu or control selectors itself, so both resolvers return null for every
// name.
engine::SEL_MenuHandler QZ_NodeSweepUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeSweepUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

const char* QZ_NodeSweepUnit::layoutFile() const { return CampaignIds::kSweepRowLayout; }

// Gives an empty size while m_pNodeSize is unbound, as it is before the layout is read.
engine::Size QZ_NodeSweepUnit::getUnitSize() const { return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size(); }

// A fight without experience counts as lost.
bool QZ_NodeSweepUnit::init(p_reward* fight, int index) {
    if (!engine::Node::init()) return false;
    // Must come first: it binds the nodes that the size and all texts below use. layoutFile is
    // virtual, so a subclass's layout is read here.
    QZ_LayoutFile::readInto(this, layoutFile(), this);
    setContentSize(getUnitSize());
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    if (!fight) return true;
    // The index counts from 0 and the row shows it from 1, so index 0 reads as fight 1.
    setText(m_pFightNum, QZ_Format::fillKey("10000652", index + 1));
    setText(m_pExp, std::to_string(fight->roleExp));
    setText(m_pCoin, std::to_string(fight->coin));
    show(m_pNodeWin, fight->roleExp > 0);
    show(m_pNodeFail, fight->roleExp == 0);
    ItemManager* items = ItemManager::getInstance();
    int i = 0;
    // Stops at the list's end or after six drops; further drops are not shown.
    for (const p_reward_unit* u = fight->rewardList; u && i < kDrops; u = u->next, ++i) {
        // A count below 1 marks a general, named by type and rank and written as one; otherwise it
        // is an item, so a count of 3 ends in "x3".
        if (u->num < 1) {
            setText(m_pItem[i], QZ_Format::fill("%sx1", CampaignText::gerName(u->typeID, u->rank)));
            CampaignText::colourByQuality(m_pItem[i], CampaignText::gerQualityKey(u->typeID, u->rank));
        } else {
            setText(m_pItem[i], QZ_Format::fill("%sx%d", items->getItemNameByTid(u->typeID), u->num));
            CampaignText::colourByQuality(m_pItem[i], CampaignText::itemQualityKey(u->typeID));
        }
    }
    // i carries over from the loop above: after two drops, labels 2 to 5 are hidden.
    for (; i < kDrops; ++i) show(m_pItem[i], false);
    return true;
}
