/*
 * Builds the challenge-god board from a layout and a table. init reads the layout, whose member
 * callback fills the cell array, then reads the board table and hands one unit per entry to
 * replaceUnitNode, which puts it in its cell. The cells must be bound before the table is
 * installed, since a unit whose cell is not bound is left out. Bound nodes are retained here and
 * released in the destructor.
 */
#include "Game/Campaign/QZ_LayerGodList.h"

#include <vector>

#include "Game/Campaign/CampaignIds.h"
#include "Game/Campaign/QZ_GodDataManager.h"
#include "Game/Campaign/QZ_NodeGodUint.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/Log.h"

namespace {
using Board = QZ_GodDataManager;
}

QZ_LayerGodList* QZ_LayerGodList::create() {
    auto* board = new QZ_LayerGodList();
    return engine::autoreleasedIfInit(board, board->init());
}

QZ_LayerGodList::~QZ_LayerGodList() {
    QZ_RELEASE_MEMBER_ARRAY(m_pDungeoUint);
    engine::safeRelease(m_pScrollLayer);
}

// Cells are named by row and column: "m_pDungeoUint23" is row 2, column 3.
bool QZ_LayerGodList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                engine::Node* node) {
    // Thirteen characters of prefix and two digits make 15. "m_pDungeoUint23" gives pos 23, so
    // slot (3 - 1) * 4 + 2 = 10 and array index 9.
    if (target == this && memberName.size() == 15 && memberName.compare(0, 13, "m_pDungeoUint") == 0) {
        Board::BoardEntry e;
        e.pos = static_cast<uint16_t>((memberName[13] - '0') * 10 + (memberName[14] - '0'));
        if (e.row() >= 1 && e.row() <= Board::kBoardSide && e.column() >= 1 && e.column() <= Board::kBoardSide) {
            engine::Node*& slot = m_pDungeoUint[e.slot() - 1];
            engine::safeRelease(slot);
            slot = node;
            if (node) node->retain();
            return true;
        }
    }
    QZ_BIND_MEMBER("m_pScrollLayer", engine::Node*, m_pScrollLayer);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGodList::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerGodList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

bool QZ_LayerGodList::init() {
    if (!engine::Layer::init()) return false;
    QZ_LayoutFile::readInto(this, CampaignIds::kGodBoardLayout, this);
    if (m_pScrollLayer) setContentSize(m_pScrollLayer->getContentSize());
    if (!installDataByConfig(Board::kBoardTable)) {
        engine::log("读取神将录配置失败");
        return false;
    }
    return true;
}

bool QZ_LayerGodList::installDataByConfig(const std::string& path) {
    std::vector<Board::BoardEntry> entries;
    if (!Board::readBoard(path, entries)) return false;
    for (const Board::BoardEntry& e : entries)
        if (QZ_NodeGodUint* unit = QZ_NodeGodUint::create(e.pos, e.dungeonID)) replaceUnitNode(unit, e.pos);
    return true;
}

bool QZ_LayerGodList::replaceUnitNode(engine::Node* unit, uint16_t pos) {
    Board::BoardEntry e;
    e.pos = pos;
    // The row needs its own check because a wrong one can still give a valid slot: pos 51 gives (1
    // - 1) * 4 + 5 = 5, which is the cell of pos 12. A wrong column ends up outside 1 to 16, where
    // getCell gives null.
    engine::Node* cell = e.row() >= 1 && e.row() <= Board::kBoardSide ? getCell(e.slot()) : nullptr;
    if (!cell || !unit) {
        engine::log("File[%s] Line[%d]:Invalide index", __FILE__, __LINE__);
        return false;
    }
    // When two entries name the same pos, the later one stays.
    cell->removeAllChildrenWithCleanup(true);
    cell->addChild(unit);
    return true;
}
