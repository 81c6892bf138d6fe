/*
 * Turns a rank entry into a list row. The layout supplies the labels, the reward holders and a
 * node whose size stands for the whole row. setInfo() writes the text fields first, then walks the
 * rewards, putting an item node into each holder and a name with its amount into the label of the
 * same index. The entry is read during the call and not kept.
 */
#include "Game/RedCliff/QZ_NodeRank.h"

#include "Common/QZ_Format.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/RedCliff/BeginRankInfo.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"

using GuildScreenKit::setText;

QZ_NodeRank* QZ_NodeRank::create() {
    auto* row = new QZ_NodeRank();
    return engine::autoreleasedIfInit(row, row->init());
}

QZ_NodeRank::~QZ_NodeRank() {
    engine::safeRelease(m_pNodeSize);
    // Walks the addresses of the members so that each label pointer is released in place.
    for (engine::LabelTTF** l : {&m_pLabelRoleName, &m_pLabelScore, &m_pLabelRank, &m_pLabelWinNum}) engine::safeRelease(*l);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelRewardName);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelRewardNode);
}

bool QZ_NodeRank::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pLabelRoleName", engine::LabelTTF*, m_pLabelRoleName);
    QZ_BIND_MEMBER("m_pLabelScore", engine::LabelTTF*, m_pLabelScore);
    QZ_BIND_MEMBER("m_pLabelRank", engine::LabelTTF*, m_pLabelRank);
    QZ_BIND_MEMBER("m_pLabelWinNum", engine::LabelTTF*, m_pLabelWinNum);
    QZ_BIND_MEMBER_ARRAY("m_pLabelRewardName%d", engine::LabelTTF*, m_pLabelRewardName, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelRewardNode%d", engine::Node*, m_pLabelRewardNode, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeRank::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }
engine::SEL_ControlHandler QZ_NodeRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) { return nullptr; }

// The size comes from a layout node, so it can be read before setInfo(). It is 0 x 0 if that node
// isn't bound.
engine::Size QZ_NodeRank::getNodeSize() const { return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size(0, 0); }

void QZ_NodeRank::setInfo(BeginRankInfo* info) {
    // A null entry leaves the row as the layout made it.
    if (!info) return;
    setText(m_pLabelRank, QZ_Format::fill("%d", info->getRank()));
    // fillKey takes a text key where fill takes the format itself, so the wording around the score
    // and wins isn't in this code.
    setText(m_pLabelScore, QZ_Format::fillKey("60000216", info->getScore()));
    setText(m_pLabelWinNum, QZ_Format::fillKey("60000222", info->getWinNum()));
    setText(m_pLabelRoleName, info->getRoleName());
    engine::Array* rewards = info->getRewardList();
    // Both limits are needed: five rewards stop after k = 2, the last slot, while two rewards stop
    // after k = 1 and leave the third slot untouched.
    for (unsigned k = 0; k < rewards->count() && k < kRewardSlots; ++k) {
        auto* value = static_cast<RewardTempleteValue*>(rewards->objectAtIndex(k));
        // Icon and text don't depend on each other. If the holder is missing or the item can't be
        // created, the reward's name and amount are still written. Icons are added as new
        // children, so setInfo() expects a freshly created row.
        if (m_pLabelRewardNode[k])
            if (QZ_NodeItem* item = QZ_NodeItem::create(value->getValueID())) m_pLabelRewardNode[k]->addChild(item);
        // Joins name and amount with a star, so an amount of 3 gives the item's name followed by
        // *3.
        std::string line = QZ_Format::fill("%s*%d", ItemManager::getInstance()->getItemNameByTid(value->getValueID()),
                                           value->getNumber());
        // The line goes in as an argument, not as the format, so a percent sign in an item name is
        // printed as it is.
        engine::log("%s", line.c_str());
        setText(m_pLabelRewardName[k], line);
    }
}
