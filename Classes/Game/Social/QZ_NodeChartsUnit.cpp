/*
 * Builds one row of a ranking list and asks for a player's details when its button is clicked.
 * create() runs initUnit(), which reads the layout picked by position, binds the named nodes to
 * members and then calls refresh() to fill them. Both refresh() and the click handler go through
 * data(), so the charts manager stays the one source of player data and the row keeps just its
 * position and chart type. Position is 1-based here, while the manager's indexes start at 0. Nodes
 * the layout lacks stay null, so uses of them are guarded.
 */
#include "Game/Social/QZ_NodeChartsUnit.h"

#include <string>

#include "Game/Campaign/QZ_ChapterData.h"
#include "Game/Campaign/QZ_ChapterManager.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Common/QZ_TextMgr.h"
#include "Game/Social/ChartsRewardLines.h"
#include "Game/Social/QZ_ChartsManager.h"
#include "Game/Team/QZ_TeamData.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"

namespace {
// Rows by position: 1, 2, 3 their own, the rest the fourth.
constexpr const char* kRowLayouts[] = {"ccbfiles/obj_charts_num1.ccbi", "ccbfiles/obj_charts_num2.ccbi",
                                       "ccbfiles/obj_charts_num3.ccbi", "ccbfiles/obj_charts_num4.ccbi"};

// A chart type other than power or campaign takes the default caption, so a new type needs its own
// case here to be told apart.
const char* captionKey(uint32_t chartType) {
    switch (chartType) {
        case kChartsPower: return "80000099";
        case kChartsCampaign: return "80000100";
        default: return "80000098";
    }
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// Walks the chapter list from the front and returns the first match. A missing manager, a missing
// list or an unknown id gives an empty string, which leaves the state label blank.
std::string chapterName(uint32_t id) {
    QZ_ChapterManager* chapters = QZ_ChapterManager::getInstance();
    engine::Array* list = chapters ? chapters->getChaperArray() : nullptr;
    if (!list) return std::string();
    for (unsigned i = 0; i < list->count(); ++i) {
        auto* c = dynamic_cast<QZ_ChapterData*>(list->objectAtIndex(i));
        if (c && c->getID() == id) return c->name;
    }
    return std::string();
}
}  // namespace

QZ_NodeChartsUnit* QZ_NodeChartsUnit::create(int32_t position, uint32_t chartType) {
    auto* row = new QZ_NodeChartsUnit(position, chartType);
    return engine::autoreleasedIfInit(row, row->initUnit());
}

// Gives up the reference held through each bound member, so a node added to the bindings below
// needs its release here as well.
QZ_NodeChartsUnit::~QZ_NodeChartsUnit() {
    engine::safeRelease(m_pPlayerIcon);
    engine::safeRelease(m_pName);
    engine::safeRelease(m_pType);
    engine::safeRelease(m_pState);
    engine::safeRelease(m_pRank);
    engine::safeRelease(m_pUSize);
    QZ_RELEASE_MEMBER_ARRAY(m_pItemIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pLvreward);
}

// The range check keeps the index inside the four layouts: position 3 reads entry 2, position 4
// entry 3, and 0 or a negative position also falls to entry 3.
const char* QZ_NodeChartsUnit::layoutOfPosition(int32_t position) {
    return position >= 1 && position <= 3 ? kRowLayouts[position - 1] : kRowLayouts[3];
}

// Upper bounds are inclusive: 5 gives 0, 6 and 50 give 1, 51 gives 2. There is no lower bound, so
// 0 or less gives tier 0.
int QZ_NodeChartsUnit::tierOfPosition(int32_t position) {
    if (position <= 5) return 0;
    if (position <= 50) return 1;
    return 2;
}

bool QZ_NodeChartsUnit::initUnit() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, layoutOfPosition(m_position), this);
    // Must be read before refresh(), which swaps the icon's frame and scales the new one back to
    // this size.
    if (m_pPlayerIcon) m_iconSize = m_pPlayerIcon->getContentSize();
    refresh();
    return true;
}

bool QZ_NodeChartsUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                  engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pPlayerIcon", engine::Sprite*, m_pPlayerIcon);
    QZ_BIND_MEMBER("m_pName", engine::LabelTTF*, m_pName);
    QZ_BIND_MEMBER("m_pType", engine::LabelTTF*, m_pType);
    QZ_BIND_MEMBER("m_pState", engine::LabelTTF*, m_pState);
    QZ_BIND_MEMBER("m_pRank", engine::LabelTTF*, m_pRank);
    QZ_BIND_MEMBER("m_pUSize", engine::Node*, m_pUSize);
    QZ_BIND_MEMBER_ARRAY("ItemIcon%d", engine::Node*, m_pItemIcon, 0);
    QZ_BIND_MEMBER_ARRAY("m_pLvreward%d", engine::LabelTTF*, m_pLvreward, 0);
    return false;
}

engine::SEL_MenuHandler QZ_NodeChartsUnit::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeChartsUnit::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                            const std::string& selectorName) {
    QZ_BIND_CONTROL("onDeatilCilck", QZ_NodeChartsUnit::onDeatilCilck);
    return nullptr;
}

engine::Size QZ_NodeChartsUnit::getCellSize() const {
    return m_pUSize ? m_pUSize->getContentSize() : engine::Size();
}

// Fetched anew on each call instead of being kept, so drawing and clicking each use what the
// manager holds at that moment. Null means no player at this place.
ChartsData* QZ_NodeChartsUnit::data() const {
    return QZ_ChartsManager::getInstance()->getChartsDataByIndex(m_position - 1, m_chartType);
}

void QZ_NodeChartsUnit::refresh() {
    setText(m_pType, QZ_TextMgr::getText(captionKey(m_chartType)));
    if (ChartsData* d = data()) {
        QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(d->getPlayerTitle());
        if (m_pPlayerIcon && title) {
            engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
            // The sheet is loaded before the lookup so that the title's card frame, male or
            // female, can be found in the cache by name.
            frames->addSpriteFramesWithFile(ChartsIds::kTitleSheet);
            engine::SpriteFrame* frame =
                frames->spriteFrameByName(d->getPlayerMale() ? title->getMCardFrame() : title->getFCardFrame());
            if (frame) {
                m_pPlayerIcon->setDisplayFrame(frame);
                const engine::Size shown = m_pPlayerIcon->getContentSize();
                // Guards the divisions below. Each axis is scaled on its own: a layout icon of 80
                // x 80 showing a 160 x 100 frame gets 0.5 and 0.8, filling the same box even if
                // the proportions change.
                if (shown.width > 0 && shown.height > 0) {
                    m_pPlayerIcon->setScaleX(m_iconSize.width / shown.width);
                    m_pPlayerIcon->setScaleY(m_iconSize.height / shown.height);
                }
            }
        }
        setText(m_pName, d->getPlayerName());
        setText(m_pRank, std::to_string(d->getPlayerRank()));
        // On the campaign chart the value is a chapter id and is shown as the chapter's name; on
        // the others the number itself is shown.
        setText(m_pState, m_chartType == kChartsCampaign ? chapterName(d->getDesId()) : std::to_string(d->getDesId()));
    }
    // Cleared before the tier is looked up, so a row without a tier ends with cleared reward slots
    // instead of the layout's own content.
    ChartsRewardLines::clear(m_pLvreward, m_pItemIcon, ChartsIds::kRowSlots);
    ChartsReward* tier = QZ_ChartsManager::getInstance()->getChartsRewardByIndex(tierOfPosition(m_position), m_chartType);
    if (!tier) return;
    int filled = ChartsRewardLines::fill(tier->getChartsReward(), m_pLvreward, m_pItemIcon, ChartsIds::kRowSlots, 1.0f);
    for (int i = 0; i < filled; ++i) {
        if (m_pLvreward[i]) m_pLvreward[i]->setVisible(true);
        if (m_pItemIcon[i]) m_pItemIcon[i]->setVisible(true);
    }
}

// Without chart data the handler returns before the wait message, so no wait is shown for a
// request that is never sent.
void QZ_NodeChartsUnit::onDeatilCilck(engine::Ref*, unsigned int) {
    ChartsData* d = data();
    if (!d) return;
    QZ_Message::sharedQZ_Message()->showMessage("", ChartsIds::kWaitSeconds);
    QZ_TeamData::getInstance()->cs_ger_view_other(d->getPlayerUid(), 0);
}
