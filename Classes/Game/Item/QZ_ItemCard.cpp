/*
 * Draws one item as a large card, from either an owned item's uid or a template id. create() runs
 * init(), which reads the layout to bind the sprites and then calls onResetWnd(); the two id
 * setters call it again. onResetWnd() turns the ids into a template and fills the picture, quality
 * and type icon from it. The count is separate: it stays hidden until setShowNum() shows it, and a
 * refresh leaves it alone.
 */
#include "Game/Item/QZ_ItemCard.h"

#include "Common/DescriptionCommonUnit.h"
#include "Game/Item/ItemLook.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

QZ_ItemCard* QZ_ItemCard::create(uint64_t uid) {
    QZ_ItemCard* card = new QZ_ItemCard();
    return engine::autoreleasedIfInit(card, card->init(uid));
}

QZ_ItemCard::~QZ_ItemCard() {
    engine::safeRelease(m_pCardBg);
    engine::safeRelease(m_pCardFace);
    engine::safeRelease(m_pQuallity);
    engine::safeRelease(m_pTypeIcon);
    engine::safeRelease(m_pMoreInfo);
    engine::safeRelease(m_pTime);
    engine::safeRelease(m_pNumNode);
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pNumLable);
}

bool QZ_ItemCard::init(uint64_t uid) {
    if (!QZ_LayerWindow::init()) return false;
    m_itemUID = uid;
    // Reading the layout binds the sprites through onAssignCCBMemberVariable, so it must come
    // before the refresh that draws on them.
    QZ_LayoutFile::readInto(this, kLayout, this);
    onResetWnd();
    return true;
}

void QZ_ItemCard::setItemID(uint16_t tid) {
    m_itemID = tid;
    m_itemUID = 0;
    onResetWnd();
}

void QZ_ItemCard::setItemUID(uint64_t uid) {
    m_itemUID = uid;
    m_itemID = 0;
    onResetWnd();
}

// The bag item of the uid when there is one, else the template id; quality = star, plus rank / 10
// for a bag item.
void QZ_ItemCard::onResetWnd() {
    ItemManager* items = ItemManager::getInstance();
    ItemData* item = m_itemUID ? items->findItemData(m_itemUID) : nullptr;
    // setItemUID() clears the template id, so after it a uid that is not in the bag ends up
    // looking for template 0.
    uint16_t tid = item ? item->getItemID() : m_itemID;
    ItemTemplete* t = items->findItemTemplete(tid);
    if (!t) return;
    // Integer division: star 3 with rank 27 gives 3 + 2 = 5, and a rank below 10 adds nothing.
    int quality = t->getItemStar() + (item ? item->getItemRank() / 10 : 0);
    if (ItemLook::applyPicture(m_pCardFace, t->card)) engine::log("item card item exist and got texture.");
    if (DescriptionCommonUnit* row = items->getItemTypeCommon(t->getItemType()))
        items->setSpriteFrame(m_pTypeIcon, row->queryValue("Icon")->toString());
    ItemLook::applyQuality(m_pQuallity, quality);
    if (m_pMoreInfo) m_pMoreInfo->setVisible(false);
}

// Hiding leaves the label's text as it was; showing with a null text empties it.
void QZ_ItemCard::setShowNum(bool show, const char* text) {
    if (!m_pNumNode) return;
    m_pNumNode->setVisible(show);
    if (show && m_pNumLable) m_pNumLable->setString(text ? text : "");
}

engine::Size QZ_ItemCard::getSize() const { return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size(); }

void QZ_ItemCard::animateComplete() { dirty(); }

bool QZ_ItemCard::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("cardbg", engine::Node*, m_pCardBg);
    QZ_BIND_MEMBER("m_pCardFace", engine::Sprite*, m_pCardFace);
    QZ_BIND_MEMBER("m_pQuallity", engine::Sprite*, m_pQuallity);
    QZ_BIND_MEMBER("m_pTypeIcon", engine::Sprite*, m_pTypeIcon);
    QZ_BIND_MEMBER("moreinfo", engine::Node*, m_pMoreInfo);
    QZ_BIND_MEMBER("time", engine::Node*, m_pTime);
    QZ_BIND_MEMBER("nodesize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pNumLable", engine::LabelTTF*, m_pNumLable);
    // Written out instead of using the macro because the node must also be hidden as it is bound,
    // or a new card would show the layout's count.
    if (target == this && memberName == "m_pNumNode") {
        if (!QZ_LayoutBinding::bindMember(m_pNumNode, node))
            QZ_LayoutBinding::logMissingMember(__FILE__, __FUNCTION__, __LINE__);
        node->setVisible(false);
        return true;
    }
    return false;
}

engine::SEL_MenuHandler QZ_ItemCard::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) { return nullptr; }

engine::SEL_ControlHandler QZ_ItemCard::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}
