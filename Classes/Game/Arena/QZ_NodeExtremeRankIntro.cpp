/*
 * Shows one division of the table as a page: two pictures, the score it needs and a run of reward
 * slots. init reads the layout, which fills the member pointers through onAssignCCBMemberVariable,
 * and setInfo then writes a template row into them. Reward icons are added as children of the slot
 * nodes, so setInfo is meant to run once per page.
 */
#include "Game/Arena/QZ_NodeExtremeRankIntro.h"

#include "Common/QZ_Format.h"
#include "Game/Arena/ExtremeIds.h"
#include "Game/Arena/ExtremeRecords.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Role/QZ_RolePicture.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"

QZ_NodeExtremeRankIntro* QZ_NodeExtremeRankIntro::create() {
    auto* page = new QZ_NodeExtremeRankIntro();
    return engine::autoreleasedIfInit(page, page->init());
}

QZ_NodeExtremeRankIntro::~QZ_NodeExtremeRankIntro() {
    engine::safeRelease(m_pSpriteHuiZhang);
    engine::safeRelease(m_pSpriteTitle);
    engine::safeRelease(m_pLabelNeedScore);
    engine::safeRelease(m_nodeSize);
    QZ_RELEASE_MEMBER_ARRAY(m_pNodeReward);
    QZ_RELEASE_MEMBER_ARRAY(m_pLabelReward);
}

bool QZ_NodeExtremeRankIntro::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, ExtremeIds::kDivisionPageLayout, this);
    return true;
}

bool QZ_NodeExtremeRankIntro::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                        engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pSpriteHuiZhang", engine::Sprite*, m_pSpriteHuiZhang);
    QZ_BIND_MEMBER("m_pSpriteTitle", engine::Sprite*, m_pSpriteTitle);
    QZ_BIND_MEMBER("m_pLabelNeedScore", engine::LabelTTF*, m_pLabelNeedScore);
    QZ_BIND_MEMBER("nodesize", engine::Node*, m_nodeSize);
    QZ_BIND_MEMBER_ARRAY("m_pNodeReward%d", engine::Node*, m_pNodeReward, 1);
    QZ_BIND_MEMBER_ARRAY("m_pLabelReward%d", engine::LabelTTF*, m_pLabelReward, 1);
    return false;
}

// The page only displays, so neither resolver offers a handler.
engine::SEL_MenuHandler QZ_NodeExtremeRankIntro::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeExtremeRankIntro::onResolveCCBCCControlSelector(engine::Ref*,
                                                                                 const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeExtremeRankIntro::getNodeSize() const {
    return m_nodeSize ? m_nodeSize->getContentSize() : engine::Size();
}

void QZ_NodeExtremeRankIntro::setInfo(const ExtremeInfoTemplete* row) {
    if (!row) return;
    QZ_RolePicture::apply(m_pSpriteHuiZhang, row->PicName);
    QZ_RolePicture::apply(m_pSpriteTitle, row->TitlePic);
    if (m_pLabelNeedScore) m_pLabelNeedScore->setString(std::to_string(row->needScore));
    ItemManager* items = ItemManager::getInstance();
    // k counts filled slots, not rewards read: with the numbers 5, 0, 3 the first reward takes
    // slot 0 and the third takes slot 1.
    int k = 0;
    for (const ExtremeRewardTemplete& reward : row->rewards) {
        if (reward.Number <= 0) continue;
        // Keeps k inside the slot arrays when a row has more than eight usable rewards; the rest
        // are not shown.
        if (k >= kRewardSlots) break;
        // Item ids are 16-bit here, so only a PropId up to 65535 keeps its value; 65537 would
        // become 1.
        uint16_t tid = static_cast<uint16_t>(reward.PropId);
        if (m_pNodeReward[k])
            if (QZ_NodeItem* icon = QZ_NodeItem::create(tid)) m_pNodeReward[k]->addChild(icon);
        // The text does not depend on the icon: if no icon could be created, the slot still shows
        // the name and number, such as "Potion*5".
        if (m_pLabelReward[k])
            m_pLabelReward[k]->setString(QZ_Format::fill("%s*%d", items->getItemNameByTid(tid), reward.Number));
        ++k;
    }
}
