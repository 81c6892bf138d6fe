/*
 * Shows one draw with its first reward, its cost and an exchange button, and carries out the
 * exchange. The cell works on the p_draw_ex from the page's list and on the shared exchange
 * record, so the counts it lowers after a success are seen by later cells and by the page. A press
 * sends the draw's id and starts listening; the reply updates the data first, then the cell's
 * state, the reward popup and the page's points label.
 */
#include "Game/Activity/QZ_NodeWishExchangeItem.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/AnniversaryPageKit.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/QZ_NodeWishExchange.h"
#include "Game/Activity/WishActWishExchangeInfo.h"
#include "Game/Activity/WishActWishTreeInfo.h"
#include "Game/Activity/p_draw_ex.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/NodeSearch.h"

using namespace AnniversaryIds;

namespace {
constexpr uint8_t kSuccess = 0;
QZ_DataAnniversary* data() { return QZ_DataAnniversary::getInstance(); }
}  // namespace

QZ_NodeWishExchangeItem* QZ_NodeWishExchangeItem::create(p_draw_ex* draw) {
    auto* cell = new QZ_NodeWishExchangeItem();
    return engine::autoreleasedIfInit(cell, cell->init(draw));
}

QZ_NodeWishExchangeItem::~QZ_NodeWishExchangeItem() {
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_draw);
    for (engine::LabelTTF** l : {&m_pItemName, &m_pNeedPoints, &m_pCanExchangetime, &m_pNeedPayGold, &m_pStatus})
        engine::safeRelease(*l);
    engine::safeRelease(m_pItemNode);
    engine::safeRelease(m_pMenuItemExchage);
}

bool QZ_NodeWishExchangeItem::init(p_draw_ex* draw) {
    // Tested before the retain, so a refused cell owns no draw. Past this point m_draw is set, and
    // the other methods use it without a check.
    if (!draw || !QZ_LayerWindow::init()) return false;
    m_draw = draw;
    m_draw->retain();
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeWishExchangeItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    // The strings must match the member names in the layout letter for letter, the spelling of
    // m_pMenuItemExchage included, or the pointer stays null and its part of the cell is skipped.
    QZ_BIND_MEMBER("m_pItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("m_pNeedPoints", engine::LabelTTF*, m_pNeedPoints);
    QZ_BIND_MEMBER("m_pCanExchangetime", engine::LabelTTF*, m_pCanExchangetime);
    QZ_BIND_MEMBER("m_pNeedPayGold", engine::LabelTTF*, m_pNeedPayGold);
    QZ_BIND_MEMBER("m_pStatus", engine::LabelTTF*, m_pStatus);
    QZ_BIND_MEMBER("m_pItemNode", engine::Node*, m_pItemNode);
    QZ_BIND_MEMBER("m_pMenuItemExchage", engine::MenuItem*, m_pMenuItemExchage);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWishExchangeItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                                const std::string& selectorName) {
    QZ_BIND_MENU("onExchangeClick", QZ_NodeWishExchangeItem::onExchangeClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWishExchangeItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeWishExchangeItem::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    // Progress of paid gold towards the draw's condition: 30 paid against a condition of 100 reads
    // "30/100".
    if (m_pNeedPayGold)
        m_pNeedPayGold->setString(QZ_Format::fill("%d/%d", data()->wishTreeInfo->getPaidGold(), m_draw->getCondition()));
    if (m_pNeedPoints) m_pNeedPoints->setString(QZ_Format::fill("%d", m_draw->getCostPoint()));
    showReward();
    showState();
}

// The first value of the first block: an item with its name and number, a general with its name.
void QZ_NodeWishExchangeItem::showReward() {
    // A redraw runs this again, so the old icon has to go first or icons would pile up.
    if (m_pItemNode) m_pItemNode->removeAllChildrenWithCleanup(true);
    engine::Array* blocks = m_draw->getRewards();
    if (blocks->count() == 0) return;
    engine::Array* values = engine::Array::create();
    static_cast<QZ_RewardData*>(blocks->objectAtIndex(0))->convert2TemplateValueArray(values);
    if (values->count() == 0) return;
    auto* value = static_cast<RewardTempleteValue*>(values->objectAtIndex(0));
    engine::Node* icon = nullptr;
    std::string name;
    // The value's type picks both the icon and the source of the name. Another type leaves icon
    // null and name empty, so the icon node stays empty and the label keeps its text.
    if (value->getType() == QZ_RewardData::kTypeItem) {
        icon = QZ_NodeItem::create(value->getValueID());
        char text[128] = {};
        ItemManager::getInstance()->realNameByTypeID(text, value->getValueID());
        // The number follows the name with no separator: name "A" and number 5 read "A5".
        name = QZ_Format::fill("%s%d", text, value->getNumber());
    } else if (value->getType() == QZ_RewardData::kTypeGer) {
        icon = QZ_NodeGer::create(value->getValueID(), 0, 0);
        char text[QZ_GerManager::kNameBytes + 1] = {};
        name = QZ_GerManager::getInstance()->getGerRealNameWithType(text, value->getValueID());
    }
    if (icon && m_pItemNode) m_pItemNode->addChild(icon);
    if (m_pItemName && !name.empty()) m_pItemName->setString(name);
}

void QZ_NodeWishExchangeItem::showState() {
    if (m_pCanExchangetime) m_pCanExchangetime->setString(QZ_Format::fill("%d", m_draw->getCanDrawTime()));
    // The status text depends on the exchanges left alone, so it can offer an exchange while the
    // button is off for lack of gold or points.
    bool left = m_draw->getCanDrawTime() != 0;
    if (m_pStatus) m_pStatus->setString(left ? "兑换" : "已兑换");
    if (!m_pMenuItemExchage) return;
    // Both limits are inclusive. With 1 exchange left, 100 paid for a condition of 100 and 50
    // points for a cost of 80, the button is off; at 80 points it is on.
    m_pMenuItemExchage->setEnabled(left && data()->wishTreeInfo->getPaidGold() >= m_draw->getCondition() &&
                                   data()->wishExchangeInfo->getPoints() >= m_draw->getCostPoint());
}

void QZ_NodeWishExchangeItem::onExchangeClick(engine::Ref*) {
    data()->cs_wishAct_exDraw(m_draw->getDrawID());
    // Registered on a press rather than in init: each cell of the table has the same handler, and
    // a cell that asked for nothing must not lower its own draw on another's reply.
    QZ_Replies::registerAll(this, {kExDrawReply}, callfuncND_selector(QZ_NodeWishExchangeItem::onServerMsgRecv));
}

// 17814: u8 result; 0: u16 n, n reward blocks. The manager showed a failure's notice.
void QZ_NodeWishExchangeItem::onServerMsgRecv(engine::Node*, void* data) {
    SerBuffer* buffer = AnniversaryPageKit::ownReply(this, data, kSuccess);
    if (!buffer) return;
    ReplyReader r(buffer);
    // The guard keeps the 8-bit count from wrapping from 0 to 255.
    if (m_draw->getCanDrawTime() > 0) m_draw->setCanDrawTime(static_cast<uint8_t>(m_draw->getCanDrawTime() - 1));
    // The parameter named data hides the helper function, hence the leading "::".
    WishActWishExchangeInfo* exchange = ::data()->wishExchangeInfo;
    uint32_t points = exchange->getPoints();
    // Points are unsigned, so a cost above the balance is clamped: 120 less 50 leaves 70, while 30
    // less 50 gives 0 instead of wrapping to a huge number.
    exchange->setPoints(points >= m_draw->getCostPoint() ? points - m_draw->getCostPoint() : 0);
    // Has to follow both updates, as the button's state is worked out from the new count and
    // points.
    showState();
    AnniversaryPageKit::showFirstReward(this, AnniversaryPageKit::readRewardValues(r), false, false);
    // The points label belongs to the page, so it is reached through the parents; a cell outside
    // such a page skips this.
    if (auto* page = engine::findAncestor<QZ_NodeWishExchange>(this)) page->setPoint();
}
