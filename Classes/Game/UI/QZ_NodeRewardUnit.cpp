/*
 * Fills a reward cell read from a layout. init() reads the layout with this object as member
 * assigner, so onAssignCCBMemberVariable() stores the named nodes before setInfo() and
 * setNameSize() use them. A missing layout does not fail init(); the pointers then stay null,
 * which is why they are checked before use. setInfo() looks up the item or general by id and
 * updates the nodes that exist.
 */
#include "Game/UI/QZ_NodeRewardUnit.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/LayoutReader.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"


// The ten members released here are the ten bound in onAssignCCBMemberVariable(), so the two lists
// have to change together.
QZ_NodeRewardUnit::~QZ_NodeRewardUnit() {
    engine::safeRelease(m_pCellSize);
    engine::safeRelease(m_pItemIcon);
    engine::safeRelease(m_pPiece);
    engine::safeRelease(m_pItemName);
    engine::safeRelease(m_pIconFrame);
    engine::safeRelease(m_pItemLevel);
    engine::safeRelease(m_pItemNum);
    engine::safeRelease(m_pItemRank);
    engine::safeRelease(m_pMoreInfo);
    engine::safeRelease(m_pTime);
}

bool QZ_NodeRewardUnit::init() {
    engine::Node* root = engine::LayoutReader::create()->readNodeGraphFromFile(kLayout, this);
    // The members are bound during the read above, so the label is usable from here on.
    if (m_pItemName) m_pItemName->setVisible(true);
    if (root) addChild(root);
    return true;
}

bool QZ_NodeRewardUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("cellSize", engine::Node*, m_pCellSize);
    QZ_BIND_MEMBER("ItemIcon", engine::Sprite*, m_pItemIcon);
    QZ_BIND_MEMBER("piece", engine::Node*, m_pPiece);
    QZ_BIND_MEMBER("m_pItemName", engine::LabelTTF*, m_pItemName);
    QZ_BIND_MEMBER("IconFrame", engine::Sprite*, m_pIconFrame);
    QZ_BIND_MEMBER("ItemLevel", engine::LabelTTF*, m_pItemLevel);
    QZ_BIND_MEMBER("ItemNum", engine::LabelTTF*, m_pItemNum);
    QZ_BIND_MEMBER("ItemRank", engine::LabelTTF*, m_pItemRank);
    QZ_BIND_MEMBER("moreinfo", engine::Node*, m_pMoreInfo);
    QZ_BIND_MEMBER("time", engine::Sprite*, m_pTime);
    return false;
}

// Type 1: the item's icon (its whole picture), the quality frame tinted by the item's star, the
// piece mark for item types 20 to 23 and "name*count". Type 2: a general icon in the frame, no
// piece mark, "name*count". Other types empty the name label.
bool QZ_NodeRewardUnit::setInfo(uint8_t type, uint16_t typeID, uint32_t number) {
    engine::log("UDI:%d", typeID);
    // The type numbers are the reverse of those in QZ_MessageSpItem, where 1 is a general and 2 an
    // item, so a type from there cannot be passed on unchanged.
    if (type == 1) {
        ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(typeID);
        if (!t) return false;
        if (m_pItemIcon) {
            if (engine::Texture2D* picture = engine::TextureCache::getInstance()->addImage(t->icon))
                m_pItemIcon->setDisplayFrame(engine::SpriteFrame::createWithTexture(picture));
        }
        if (m_pIconFrame) {
            if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(kQualityFrame))
                m_pIconFrame->setDisplayFrame(frame);
            // The item's star picks the colour row. Each channel is narrowed to 8 bits, so the
            // table has to hold 0 to 255; without a row the frame keeps its present tint.
            if (DescriptionCommonUnit* q = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", t->getItemStar()))
                m_pIconFrame->setColor(engine::Color3B(static_cast<uint8_t>(q->queryValue("r")->toInt()),
                                                       static_cast<uint8_t>(q->queryValue("g")->toInt()),
                                                       static_cast<uint8_t>(q->queryValue("b")->toInt())));
        }
        if (m_pPiece) m_pPiece->setVisible(QZ_RewardData::isPieceItemType(t->getItemType()));
        // A template named Potion with number 3 reads Potion*3.
        if (m_pItemName) m_pItemName->setString(QZ_Format::fill("%s*%u", t->name, number));
        return true;
    }
    if (type == 2) {
        if (m_pPiece) m_pPiece->setVisible(false);
        if (m_pIconFrame) {
            if (QZ_NodeGer* icon = QZ_NodeGer::create(typeID, 0, 0)) {
                // The icon becomes a child of the frame, so the point is in the frame's
                // coordinates: a cell 80 wide and a frame 90 high give (40, 45). Without the cell
                // size node x is 0.
                float x = m_pCellSize ? m_pCellSize->getContentSize().width / 2.0f : 0.0f;
                icon->setPosition(engine::Point(x, m_pIconFrame->getContentSize().height / 2.0f));
                m_pIconFrame->addChild(icon);
            }
        }
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(typeID);
        if (!t) return false;
        if (m_pItemName) m_pItemName->setString(QZ_Format::fill("%s*%u", t->getGerName(), number));
        return true;
    }
    // Only the label changes for an unknown type; icon, frame and piece mark keep their last
    // state.
    if (m_pItemName) m_pItemName->setString("");
    engine::log("unkown type: %d, typeId: %d", type, typeID);
    return false;
}

void QZ_NodeRewardUnit::setNameSize(float size) {
    if (m_pItemName) m_pItemName->setFontSize(size);
}
