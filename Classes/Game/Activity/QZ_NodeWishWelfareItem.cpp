/*
 * Shows one draw as a cell and lets the player collect it. create binds the layout and fills it
 * through onResetWnd, a press sends the draw's id and starts listening, and the reply lowers the
 * collections left, redraws the cell and opens the reward popup. The draw object is retained, not
 * copied, so the lowered count is also seen by other holders of that object.
 */
#include "Game/Activity/QZ_NodeWishWelfareItem.h"

#include "Common/QZ_Format.h"
#include "Common/QZ_ReplyManager.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/AnniversaryPageKit.h"
#include "Game/Activity/QZ_DataAnniversary.h"
#include "Game/Activity/WishActWishwelfareInfo.h"
#include "Game/Activity/p_draw_we.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayerRewardMore.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"

using namespace AnniversaryIds;

namespace {
constexpr uint8_t kSuccess = 0;
}  // namespace

QZ_NodeWishWelfareItem* QZ_NodeWishWelfareItem::create(p_draw_we* draw) {
    auto* cell = new QZ_NodeWishWelfareItem();
    return engine::autoreleasedIfInit(cell, cell->init(draw));
}

QZ_NodeWishWelfareItem::~QZ_NodeWishWelfareItem() {
    // Comes first so that no reply can reach the cell while its members are being released.
    QZ_Replies::unregisterAll(this);
    engine::safeRelease(m_draw);
    for (engine::LabelTTF** l : {&m_pCanDrawTime, &m_pCondition, &m_pStatus}) engine::safeRelease(*l);
    engine::safeRelease(m_pCollectBt);
    QZ_RELEASE_MEMBER_ARRAY(m_pIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_pMoney);
}

bool QZ_NodeWishWelfareItem::init(p_draw_we* draw) {
    // Refusing a null draw here is what lets the redraw, press and reply code use m_draw without
    // testing it.
    if (!draw || !QZ_LayerWindow::init()) return false;
    m_draw = draw;
    m_draw->retain();
    // The layout must be read before onResetWnd, which fills the nodes bound by this call.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

bool QZ_NodeWishWelfareItem::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                       engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pCanDrawTime", engine::LabelTTF*, m_pCanDrawTime);
    QZ_BIND_MEMBER("m_pCondition", engine::LabelTTF*, m_pCondition);
    QZ_BIND_MEMBER("m_pStatus", engine::LabelTTF*, m_pStatus);
    QZ_BIND_MEMBER("m_pCollectBt", engine::MenuItem*, m_pCollectBt);
    QZ_BIND_MEMBER_ARRAY("m_pIcon%d", engine::Node*, m_pIcon, 0);
    QZ_BIND_MEMBER_ARRAY("m_pMoney%d", engine::LabelTTF*, m_pMoney, 0);
    return false;
}

engine::SEL_MenuHandler QZ_NodeWishWelfareItem::onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                               const std::string& selectorName) {
    QZ_BIND_MENU("onClickCollect", QZ_NodeWishWelfareItem::onClickCollect);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeWishWelfareItem::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

void QZ_NodeWishWelfareItem::onResetWnd() {
    QZ_LayerWindow::onResetWnd();
    if (m_pCondition) m_pCondition->setString(QZ_Format::fill("成功许愿%d次", m_draw->getCondition()));
    if (m_pCanDrawTime)
        m_pCanDrawTime->setString(QZ_Format::fill("%d/%d", m_draw->getCanDrawTime(), m_draw->getMaxDrawTime()));
    engine::Array* values = engine::Array::create();
    for (engine::Ref* block : *m_draw->getRewards()) static_cast<QZ_RewardData*>(block)->convert2TemplateValueArray(values);
    // A redraw also follows each collection. Without this clearing, icons would pile up in their
    // slots and a slot no longer used would keep its old amount.
    for (int i = 0; i < kSlots; ++i) {
        if (m_pIcon[i]) m_pIcon[i]->removeAllChildrenWithCleanup(true);
        if (m_pMoney[i]) m_pMoney[i]->setVisible(false);
    }
    ItemManager* items = ItemManager::getInstance();
    // Values beyond the slots are not drawn: with five values the cell shows the first three.
    for (unsigned i = 0; i < values->count() && i < static_cast<unsigned>(kSlots); ++i) {
        auto* value = static_cast<RewardTempleteValue*>(values->objectAtIndex(i));
        if (m_pIcon[i])
            if (QZ_NodeItem* icon = QZ_NodeItem::create(value->getValueID())) m_pIcon[i]->addChild(icon);
        // A value with no item template leaves its amount label hidden, though its icon may still
        // have been added above.
        if (!m_pMoney[i] || !items->getItemTempleteByID(value->getValueID())) continue;
        char name[128] = {};
        items->realNameByTypeID(name, value->getValueID());
        m_pMoney[i]->setString(QZ_Format::fill("%s%d", name, value->getNumber()));
        m_pMoney[i]->setVisible(true);
    }
    // With 2 collections left and condition 10, 9 wishes show "领取" on a disabled button and 10
    // wishes enable it. With 0 left the text is "已领取" and the button stays off.
    bool left = m_draw->getCanDrawTime() != 0;
    if (m_pStatus) m_pStatus->setString(left ? "领取" : "已领取");
    if (m_pCollectBt)
        m_pCollectBt->setEnabled(left &&
                                 QZ_DataAnniversary::getInstance()->wishWelfareInfo->getWishTime() >= m_draw->getCondition());
}

void QZ_NodeWishWelfareItem::onClickCollect(engine::Ref*) {
    QZ_DataAnniversary::getInstance()->cs_wishAct_welDraw(m_draw->getDrawID());
    // The reply carries no draw id, so listening only after a press is what ties it to this cell.
    QZ_Replies::registerAll(this, {kWelDrawReply}, callfuncND_selector(QZ_NodeWishWelfareItem::onServerMsgRecv));
}

// 17816: u8 result; 0: u16 n, n reward blocks, shown in the list popup. The manager showed a
// failure's notice.
void QZ_NodeWishWelfareItem::onServerMsgRecv(engine::Node*, void* data) {
    SerBuffer* buffer = AnniversaryPageKit::ownReply(this, data, kSuccess);
    // Without a buffer the count stays as it was and no popup opens.
    if (!buffer) return;
    ReplyReader r(buffer);
    // The test keeps the unsigned byte from wrapping from 0 to 255.
    if (m_draw->getCanDrawTime() > 0) m_draw->setCanDrawTime(static_cast<uint8_t>(m_draw->getCanDrawTime() - 1));
    // Redrawn before the rewards are read, so the new count shows even when the reward list is
    // empty.
    onResetWnd();
    engine::Array* values = AnniversaryPageKit::readRewardValues(r);
    if (values->count() == 0) return;
    if (QZ_LayerRewardMore* popup = QZ_LayerRewardMore::create(values, 0)) AnniversaryPageKit::pushOnScreen(this, popup, false);
}
