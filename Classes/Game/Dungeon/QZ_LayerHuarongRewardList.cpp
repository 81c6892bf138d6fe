/*
 * Builds the scrolling reward popup shared by the automatic-pass and quick-pass screens. A derived
 * create calls initList, which merges the rewards, reads the layouts, computes a Grid and places
 * one unit per merged reward at its cellCentre. The close and confirm buttons both call the
 * derived leave and then pop the layer, differing only in the flag they pass.
 */
#include "Game/Dungeon/QZ_LayerHuarongRewardList.h"

#include "Common/QZ_Format.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "Game/UI/QZ_NodeRewardUnit.h"
#include "engine/Array.h"
#include "engine/Layer.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ScrollView.h"

namespace {
constexpr int kScrollPriority = -128;
constexpr float kNameSize = 10.0f;
}  // namespace

// Sizes the gaps so that two rows with three gaps fill the view's height. For a view 300 high and
// cells 120 high, vGap is (300 - 240) / 3 = 20, and two rows give a content height of 2 * 140 + 20
// = 300.
QZ_LayerHuarongRewardList::Grid QZ_LayerHuarongRewardList::grid(const engine::Size& view, const engine::Size& cell,
                                                                int count) {
    Grid g;
    g.vGap = (view.height - 2 * cell.height) / 3;
    g.hGap = (view.width - kColumns * cell.width) / 5;
    // Whole division plus one leaves room for a partly filled last row and gives one row even for
    // an empty list.
    g.rows = count / kColumns + 1;
    g.contentHeight = g.rows * (g.vGap + cell.height) + g.vGap;
    return g;
}

// Rows are counted from the top while y grows upwards, hence the subtraction from the content
// height. With height 300, cells of 120 and gaps of 20, row 0 is centred at 220 and row 1 at 80.
engine::Point QZ_LayerHuarongRewardList::cellCentre(const Grid& g, const engine::Size& cell, int index) {
    int column = index % kColumns;
    int row = index / kColumns;
    return engine::Point(column * cell.width + (column + 1) * g.hGap + cell.width / 2,
                         g.contentHeight - row * cell.height - (row + 1) * g.vGap - cell.height / 2);
}

// Adds up the numbers of entries with the same value ID: 2 and 3 of one ID become a single entry
// of 5, at the place of the first. The sums go into newly created values, so the caller's list,
// which may belong to the climb record, is left unchanged.
engine::Array* QZ_LayerHuarongRewardList::merge(engine::Array* rewards) {
    engine::Array* merged = engine::Array::create();
    if (!rewards) return merged;
    for (engine::Ref* o : *rewards) {
        auto* value = dynamic_cast<RewardTempleteValue*>(o);
        if (!value) continue;
        RewardTempleteValue* same = nullptr;
        for (engine::Ref* m : *merged) {
            auto* taken = static_cast<RewardTempleteValue*>(m);
            if (taken->getValueID() == value->getValueID()) {
                same = taken;
                break;
            }
        }
        if (same) same->setNumber(same->getNumber() + value->getNumber());
        else
            merged->addObject(RewardTempleteValue::create()
                                  ->setType(value->getType())
                                  ->setValueID(value->getValueID())
                                  ->setNumber(value->getNumber()));
    }
    engine::log("the integerarray length is %d", static_cast<int>(merged->count()));
    return merged;
}

// The bound nodes are released here by name, so a node member newly bound in
// onAssignCCBMemberVariable has to join this list.
QZ_LayerHuarongRewardList::~QZ_LayerHuarongRewardList() {
    engine::safeRelease(m_merged);
    for (engine::Node* n : std::initializer_list<engine::Node*>{m_pMorale, m_pDungeon, m_pNode, cellSize})
        engine::safeRelease(n);
}

bool QZ_LayerHuarongRewardList::initList(engine::Array* rewards) {
    if (!QZ_LayerWindow::init()) return false;
    int count = rewards ? static_cast<int>(rewards->count()) : 0;
    m_merged = merge(rewards);
    // merge returns an autoreleased array, and getMerged may be asked for it later; the destructor
    // gives this reference back.
    m_merged->retain();
    QZ_MessageBox3::addBackdrop(this, 0);
    // Clears messages left from the request; one meant to stay visible with the popup has to be
    // shown after initList.
    QZ_Message::sharedQZ_Message()->removeALLMessage();
    QZ_LayoutFile::readInto(this, kLayout, this);
    QZ_LayoutFile::readMembersOnly(kCellLayout, this);
    // Without the list node the popup still counts as built, only without its reward units.
    if (!m_pNode) return true;
    engine::Size view = m_pNode->getContentSize();
    engine::Size cell = cellSize ? cellSize->getContentSize() : engine::Size();
    // The count is taken before merging. Merging can only shorten the list, so the grid has room
    // for each unit.
    Grid g = grid(view, cell, count);
    engine::log("the count is %d", count);
    m_view = engine::ScrollView::create(view, engine::Layer::create());
    m_view->setDirection(engine::ScrollViewDirection::Vertical);
    m_view->setTouchPriority(kScrollPriority);
    m_view->setContentSize(engine::Size(view.width, g.contentHeight));
    // Starts the list at its top row: a view of 300 over content of 440 gives an offset of -140.
    m_view->setContentOffset(engine::Point(0, view.height - g.contentHeight));
    m_pNode->addChild(m_view);
    int k = 0;
    for (engine::Ref* o : *m_merged) {
        auto* value = static_cast<RewardTempleteValue*>(o);
        QZ_NodeRewardUnit* unit = QZ_NodeRewardUnit::create();
        if (!unit) continue;
        unit->setNameSize(kNameSize);
        unit->setInfo(value->getType(), value->getValueID(), value->getNumber());
        // The index advances only for units that were created, so a failed one leaves no hole in
        // the grid.
        unit->setPosition(cellCentre(g, cell, k++));
        engine::log("Type:%d,TypeID:%d,Number:%d", value->getType(), value->getValueID(),
                    static_cast<int>(value->getNumber()));
        m_view->addChild(unit);
    }
    engine::log("the contenthight is %f", g.contentHeight);
    return true;
}

void QZ_LayerHuarongRewardList::setDungeonText(uint32_t floor) {
    if (m_pDungeon) m_pDungeon->setString(QZ_Format::fill("当前已经到达第%d关", static_cast<int>(floor)));
}

void QZ_LayerHuarongRewardList::setMoraleText(uint32_t morale) {
    if (m_pMorale) m_pMorale->setString(QZ_Format::fill("%d", static_cast<int>(morale)));
}

// Serves both layout reads in initList, so the names here must match the variable names in the two
// layout files.
bool QZ_LayerHuarongRewardList::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                          engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pMorale", engine::LabelTTF*, m_pMorale);
    QZ_BIND_MEMBER("m_pDungeon", engine::LabelTTF*, m_pDungeon);
    QZ_BIND_MEMBER("m_pNode", engine::Node*, m_pNode);
    QZ_BIND_MEMBER("cellSize", engine::Node*, cellSize);
    return false;
}

engine::SEL_MenuHandler QZ_LayerHuarongRewardList::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                 const std::string& selectorName) {
    QZ_BIND_MENU("onCloseClick", QZ_LayerHuarongRewardList::onCloseClick);
    QZ_BIND_MENU("onConfirmClick", QZ_LayerHuarongRewardList::onConfirmClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_LayerHuarongRewardList::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_LayerHuarongRewardList::onCloseClick(engine::Ref*) {
    // leave comes before popLayer in both handlers, because the derived versions look for their
    // screen among the popup's parents.
    leave(false);
    popLayer(false);
}

void QZ_LayerHuarongRewardList::onConfirmClick(engine::Ref*) {
    leave(true);
    popLayer(false);
}
