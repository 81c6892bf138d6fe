/*
 * Draws one rank row from a private copy of the ranker record. create() passes the record to
 * init(), which picks a layout by rank, binds its nodes and calls reset(). reset() updates the
 * copy and calls onResetWnd(), which writes the labels and reward slots from it. Later changes go
 * through reset() on the same node, so the caller's record need not outlive the call.
 */
#include "Game/Activity/QZ_NodeKingHouseRankUint.h"

#include <vector>

#include "Common/QZ_Format.h"
#include "Game/General/GerDisplay.h"
#include "Game/Social/p_items.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

using namespace KingTreasuresIds;

namespace {
// Ranks from 1 to this number have a layout of their own; the next file number serves the others.
constexpr uint16_t kTopLayouts = 3;
}

QZ_NodeKingHouseRankUint* QZ_NodeKingHouseRankUint::create(const p_treaHouse_ranker& row) {
    auto* node = new QZ_NodeKingHouseRankUint();
    return engine::autoreleasedIfInit(node, node->init(row));
}

QZ_NodeKingHouseRankUint::~QZ_NodeKingHouseRankUint() {
    delete m_row;
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(ranknum);
    engine::safeRelease(rolename);
    engine::safeRelease(mark);
    QZ_RELEASE_MEMBER_ARRAY(itemname);
    QZ_RELEASE_MEMBER_ARRAY(itemIcon);
    QZ_RELEASE_MEMBER_ARRAY(reward_frame);
}

// Rank 2 gives "ccbfiles/obj_kingstore_order02.ccbi"; rank 0 and rank 7 both give the file ending
// in 04.
std::string QZ_NodeKingHouseRankUint::layoutFor(uint16_t rank) {
    int file = rank >= 1 && rank <= kTopLayouts ? rank : kTopLayouts + 1;
    return QZ_Format::fill("ccbfiles/obj_kingstore_order0%d.ccbi", file);
}

bool QZ_NodeKingHouseRankUint::init(const p_treaHouse_ranker& row) {
    if (!QZ_LayerWindow::init()) return false;
    // The layout is read once, here. reset() does not read it again, so a row given another rank
    // keeps the look it was created with. Reading must come before reset(), which writes to the
    // bound labels.
    QZ_LayoutFile::readInto(this, layoutFor(row.rank), this);
    reset(row);
    return true;
}

bool QZ_NodeKingHouseRankUint::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                         engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("ranknum", engine::LabelTTF*, ranknum);
    QZ_BIND_MEMBER("rolename", engine::LabelTTF*, rolename);
    QZ_BIND_MEMBER("mark", engine::LabelTTF*, mark);
    QZ_BIND_MEMBER_ARRAY("itemname%d", engine::LabelTTF*, itemname, 1);
    QZ_BIND_MEMBER_ARRAY("itemIcon%d", engine::Node*, itemIcon, 1);
    QZ_BIND_MEMBER_ARRAY("reward_frame%d", engine::Node*, reward_frame, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeKingHouseRankUint::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeKingHouseRankUint::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeKingHouseRankUint::reset(const p_treaHouse_ranker& row) {
    // Assigning into the existing copy keeps a pointer obtained from getRow() valid across resets;
    // it then shows the new values.
    if (m_row)
        *m_row = row;
    else
        m_row = new p_treaHouse_ranker(row);
    onResetWnd();
}

engine::Size QZ_NodeKingHouseRankUint::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

void QZ_NodeKingHouseRankUint::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // There is nothing to draw until the first reset() has made the copy.
    if (!m_row) return;
    if (ranknum) ranknum->setString(QZ_Format::fill("%d", m_row->rank));
    if (mark) mark->setString(m_row->mark ? QZ_Format::fill("%d", m_row->mark) : kUnknownRanker);
    if (rolename) rolename->setString(m_row->name.empty() ? kUnknownRanker : m_row->name);
    std::vector<p_items> items;
    if (m_row->reward) m_row->reward->getAllItemsDetail(items);
    for (int i = 0; i < kRankRewardSlots; ++i) {
        bool shown = static_cast<size_t>(i) < items.size();
        // The name, icon and frame of a slot appear and vanish together, and a layout may lack any
        // of them. The cast gives the list a single element type.
        for (engine::Node* n : {static_cast<engine::Node*>(itemname[i]), itemIcon[i], reward_frame[i]})
            if (n) n->setVisible(shown);
        if (!shown) continue;
        if (itemname[i]) itemname[i]->setString(QZ_Format::fill("%s*%d", items[i].name, items[i].num));
        GerDisplay::showPicture(itemIcon[i], items[i].icon.c_str());
    }
}
