/*
 * Shows what an opened red packet held and who sent it, with a button to send one back. init reads
 * the reply into the reward fields and the sender's id, then binds the layout and draws. Redraws
 * work from these fields, so the buffer is needed only during init, while the sender's name and
 * face are looked up in QZ_EventGiftData each time.
 */
#include "Game/Activity/QZ_LayerGiftReward.h"

#include "Common/QZ_Format.h"
#include "Common/ReplyReader.h"
#include "Game/Activity/QZ_EventGiftData.h"
#include "Game/Activity/RedGiftIds.h"
#include "Game/Activity/p_gift_rewardInfo.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGerCard.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/ItemTemplete.h"
#include "Game/Item/QZ_ItemCard.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Social/GiftRowText.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

using namespace RedGiftIds;

QZ_LayerGiftReward* QZ_LayerGiftReward::create(SerBuffer* buffer) {
    auto* popup = new QZ_LayerGiftReward();
    return engine::autoreleasedIfInit(popup, popup->init(buffer));
}

QZ_LayerGiftReward::~QZ_LayerGiftReward() {
    engine::safeRelease(m_pScroll);
    engine::safeRelease(m_pGerName);
    engine::safeRelease(m_pCoin);
    engine::safeRelease(m_pReward);
    engine::safeRelease(m_pGerIcon);
}

bool QZ_LayerGiftReward::init(SerBuffer* buffer) {
    if (!QZ_LayerWindow::init()) return false;
    // Without a buffer the fields keep their initial values and the popup is still built.
    if (buffer) {
        ReplyReader r(buffer);
        p_gift_rewardInfo info;
        info.read(r);
        // A reward may come without a sender; the id then stays as it was, and onSendBackClick
        // does nothing for id 0.
        if (info.sender) m_senderRoleId = info.sender->roleId;
        m_rewardType = info.rewardType;
        m_valueId = info.valueId;
        m_number = info.number;
    }
    QZ_MessageBox3::addBackdrop(this, 0);
    QZ_LayoutFile::readInto(this, kRewardLayout, this);
    // Runs after both the reply and the layout are read, because it puts the fields into the bound
    // nodes.
    onResetWnd();
    // Types 1 to 7 are the ones showReward can draw; for another type the message on screen is
    // left alone.
    if (m_rewardType >= 1 && m_rewardType <= 7) QZ_Message::sharedQZ_Message()->removeALLMessage();
    return true;
}

bool QZ_LayerGiftReward::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pScroll", engine::Node*, m_pScroll);
    QZ_BIND_MEMBER("m_pGerName", engine::LabelTTF*, m_pGerName);
    QZ_BIND_MEMBER("m_pCoin", engine::LabelTTF*, m_pCoin);
    QZ_BIND_MEMBER("m_pReward", engine::Node*, m_pReward);
    QZ_BIND_MEMBER("m_pGerIcon", engine::Node*, m_pGerIcon);
    return false;
}

engine::SEL_MenuHandler QZ_LayerGiftReward::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

// The buttons of this layout are controls and not menu items, so their handlers take an event
// argument as well.
engine::SEL_ControlHandler QZ_LayerGiftReward::onResolveCCBCCControlSelector(engine::Ref* target,
                                                                             const std::string& selectorName) {
    QZ_BIND_CONTROL("onCloseClick", QZ_LayerGiftReward::onCloseClick);
    QZ_BIND_CONTROL("onSendBackClick", QZ_LayerGiftReward::onSendBackClick);
    return nullptr;
}

// Gives the item whose card stands for the reward. Types 3 to 5 share one item, and type 6 carries
// its own id in the low 16 bits of the value, so 70000 would give 4464. Type 7 is a general and
// gets 0 here, since showReward handles it apart.
uint16_t QZ_LayerGiftReward::rewardItem(uint8_t rewardType, uint32_t valueId) {
    switch (rewardType) {
        case 1: return kSilverItem;
        case 2: return kGoldItem;
        case 3:
        case 4:
        case 5: return kReputationItem;
        case 6: return static_cast<uint16_t>(valueId & 0xFFFF);
        default: return 0;
    }
}

void QZ_LayerGiftReward::showReward() {
    if (m_rewardType >= 1 && m_rewardType <= 6) {
        const uint16_t id = rewardItem(m_rewardType, m_valueId);
        QZ_ItemCard* card = QZ_ItemCard::create(0);
        if (card) {
            card->setItemID(id);
            if (m_pReward) m_pReward->addChild(card);
        }
        // The text needs the template for the name; for an unknown id the card is shown without
        // it.
        ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(id);
        if (t && m_pCoin) m_pCoin->setString(QZ_Format::fill("%s*%d", t->getItemName(), m_number));
        return;
    }
    if (m_rewardType == 7) {
        // For this type the value is the general's type id, cut to 16 bits.
        const auto type = static_cast<uint16_t>(m_valueId);
        if (QZ_NodeGerCard* card = QZ_NodeGerCard::createWithType(type))
            if (m_pReward) m_pReward->addChild(card);
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(type);
        // A general is always shown as one; m_number is not used here.
        if (t && m_pCoin) m_pCoin->setString(QZ_Format::fill("%s*%d", t->getGerName(), 1));
    }
}

void QZ_LayerGiftReward::onResetWnd() {
    // Cleared first, since a redraw adds new card and face nodes and would otherwise stack them on
    // the old ones.
    if (m_pGerIcon) m_pGerIcon->removeAllChildren();
    if (m_pReward) m_pReward->removeAllChildren();
    if (m_pGerName) m_pGerName->setString("");
    if (m_pCoin) m_pCoin->setString("");
    showReward();
    p_gift_friend* sender = QZ_EventGiftData::getInstance()->getFriendByRoldId(m_senderRoleId);
    // The reward is already drawn at this point, so a sender who is not in the friend list costs
    // only the name and the face.
    if (!sender) {
        engine::log("can not find this friend in list");
        return;
    }
    if (m_pGerName) m_pGerName->setString(sender->name);
    // The face is drawn from the title, so a sender whose title is unknown shows the name alone.
    if (m_pGerIcon && QZ_TitleManager::getInstance()->getTitleByID(sender->titleId)) {
        engine::Sprite* face = engine::Sprite::create();
        GiftRowText::showFace(face, sender->titleId, sender->isMale != 0);
        m_pGerIcon->addChild(face);
    }
}

void QZ_LayerGiftReward::onSendBackClick(engine::Ref*, unsigned) {
    // Id 0 means that no sender was read, so there is nobody to send to.
    if (m_senderRoleId == 0) return;
    QZ_Message::sharedQZ_Message()->showMessage("", kWaitSeconds);
    // The popup stays open after the request; closing it is left to onCloseClick.
    QZ_EventGiftData::getInstance()->cs_redPacket_send(m_senderRoleId);
}

void QZ_LayerGiftReward::onCloseClick(engine::Ref*, unsigned) { popLayer(false); }
