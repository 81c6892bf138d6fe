/*
 * Fills one rank row from a record, or switches it to the no-rank form. init copies the record
 * before it reads the layout and calls onResetWnd, which works from that copy alone and can
 * therefore run again after the caller's record is gone.
 */
#include "Game/CityWar/QZ_NodeQZWarRank.h"

#include "Common/Util.h"
#include "Game/Guild/GuildScreenKit.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using GuildScreenKit::setText;
using GuildScreenKit::show;

QZ_NodeQZWarRank* QZ_NodeQZWarRank::create(const p_alliance_rank* record) {
    auto* row = new QZ_NodeQZWarRank();
    return engine::autoreleasedIfInit(row, row->init(record));
}

QZ_NodeQZWarRank::~QZ_NodeQZWarRank() {
    // std::ref makes the loop variable refer to the members themselves; a plain braced list would
    // hold copies of the pointers, which a non-const reference cannot bind to.
    for (engine::Node*& n : {std::ref(m_pNodeSize), std::ref(m_pNodeRank), std::ref(m_pNodeNoRank)})
        engine::safeRelease(n);
    for (engine::LabelTTF*& l : {std::ref(m_pRank), std::ref(m_pName), std::ref(m_pLevel), std::ref(m_pReward)})
        engine::safeRelease(l);
}

bool QZ_NodeQZWarRank::init(const p_alliance_rank* record) {
    if (!QZ_LayerWindow::init()) return false;
    // Without a record m_hasRecord stays false, and onResetWnd does not look at m_record.
    if (record) {
        m_hasRecord = true;
        m_record = *record;
    }
    QZ_LayoutFile::readInto(this, kLayout, this);
    // Has to follow the layout read, which binds the nodes that are filled here.
    onResetWnd();
    return true;
}

bool QZ_NodeQZWarRank::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pNodeRank", engine::Node*, m_pNodeRank);
    QZ_BIND_MEMBER("m_pNodeNoRank", engine::Node*, m_pNodeNoRank);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pLevel", engine::LabelTTF*, m_pLevel);
    QZ_BIND_MEMBER("m_pReward", engine::LabelTTF*, m_pReward);
    return false;
}

engine::SEL_MenuHandler QZ_NodeQZWarRank::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeQZWarRank::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeQZWarRank::onResetWnd() {
    show(m_pNodeRank, false);
    show(m_pNodeNoRank, false);
    // Rank 0 counts as unranked, so a record with points but rank 0 still shows the no-rank form
    // and its points are not displayed.
    if (!m_hasRecord || m_record.rank == 0) {
        show(m_pNodeNoRank, true);
        return;
    }
    show(m_pNodeRank, true);
    setText(m_pRank, std::to_string(m_record.rank));
    setText(m_pName, m_record.name);
    // The label named m_pLevel carries the points.
    setText(m_pLevel, std::to_string(m_record.point));
    setText(m_pReward, Util::getRewardStrings(m_record.getReward()));
}
