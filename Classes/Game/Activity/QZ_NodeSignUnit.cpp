/*
 * Draws one calendar day from the values given to create and opens the reward's detail when its
 * icon is tapped. init stores the values, reads the layout to bind the nodes, then fills them from
 * the item or general template. The tap handler later uses the stored type and id, so the detail
 * shown matches the reward drawn. The signed state is fixed at creation; nothing here updates the
 * cell afterwards.
 */
#include "Game/Activity/QZ_NodeSignUnit.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/QZ_SignData.h"
#include "Game/Campaign/CampaignText.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/General/QZ_LayerGerDetail.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_LayerItemDetail.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/NodeSearch.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"

using CampaignText::setText;
using CampaignText::show;

QZ_NodeSignUnit* QZ_NodeSignUnit::create(uint64_t id, uint8_t type, uint32_t number, int doubleVip, bool isSigned,
                                         int day) {
    auto* cell = new QZ_NodeSignUnit();
    return engine::autoreleasedIfInit(cell, cell->init(id, type, number, doubleVip, isSigned, day));
}

QZ_NodeSignUnit::~QZ_NodeSignUnit() {
    engine::safeRelease(m_pSpriteFace);
    engine::safeRelease(m_pSpriteQuality);
    engine::safeRelease(m_pElite);
    engine::safeRelease(m_cellSize);
    engine::safeRelease(m_pDoubleIntro);
    engine::safeRelease(m_pDoubleBackground);
    engine::safeRelease(m_pRewardName);
    engine::safeRelease(m_pRewardNum);
    engine::safeRelease(m_pSpritePiece);
    engine::safeRelease(m_pGot);
    engine::safeRelease(m_pNodeBossEffect);
    engine::safeRelease(m_pmenu);
}

// The order matters: the layout read binds the nodes, and the text and visibility calls after it
// need them.
bool QZ_NodeSignUnit::init(uint64_t id, uint8_t type, uint32_t number, int doubleVip, bool isSigned, int day) {
    if (!QZ_LayerWindow::init()) return false;
    m_id = id;
    m_type = type;
    m_number = number;
    m_doubleVip = doubleVip;
    m_signed = isSigned;
    m_day = day;
    QZ_LayoutFile::readInto(this, kLayout, this);
    setText(m_pDoubleIntro, QZ_Format::fillKey("60000071", doubleVip));
    // The effect marks the one day that can draw attention: a cell for the current day that is not
    // yet signed. With current day 5, cell 5 shows it until signed, while cells 4 and 6 do not.
    show(m_pNodeBossEffect, day == QZ_SignData::getInstance()->getCurrentDay() && !isSigned);
    // A level of 0 means the day has no doubling, so both the background and the text filled in
    // above are hidden.
    show(m_pDoubleBackground, doubleVip != 0);
    show(m_pDoubleIntro, doubleVip != 0);
    show(m_pGot, isSigned);
    // Templates are looked up by the low 16 bits of the id, so 65546 becomes 10, while m_id keeps
    // the full value for getData.
    auto templateID = static_cast<uint16_t>(id);
    // A type that is neither general nor item leaves the name, picture and number as the layout
    // has them.
    if (type == QZ_RewardData::kTypeGer) {
        show(m_pSpritePiece, false);
        if (GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(templateID)) {
            setText(m_pRewardName, t->getGerName());
            GerDisplay::showPicture(m_pSpriteFace, t->getGerFace());
            CampaignText::colourByQuality(m_pElite, t->getGerStar());
        }
        // Set outside the template check, so the amount appears even when the template is not
        // found.
        setText(m_pRewardNum, QZ_Format::fill("%d", number));
    } else if (type == QZ_RewardData::kTypeItem) {
        if (ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(templateID)) {
            setText(m_pRewardName, t->getItemName());
            GerDisplay::showPicture(m_pSpriteFace, t->icon.c_str());
            CampaignText::colourByQuality(m_pElite, t->getItemStar());
            // The piece mark depends on the item's type, which only the template knows; without
            // one the mark keeps its layout state.
            show(m_pSpritePiece, QZ_RewardData::isPieceItemType(t->getItemType()));
        }
        setText(m_pRewardNum, QZ_Format::fill("%d", number));
    }
    // Has to follow the layout read, which binds the menu.
    if (m_pmenu) m_pmenu->setSwallowsTouches(false);
    return true;
}

bool QZ_NodeSignUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pSpriteFace", engine::Sprite*, m_pSpriteFace);
    QZ_BIND_MEMBER("m_pSpriteQuality", engine::Node*, m_pSpriteQuality);
    QZ_BIND_MEMBER("m_pElite", engine::Node*, m_pElite);
    QZ_BIND_MEMBER("m_cellSize", engine::Node*, m_cellSize);
    QZ_BIND_MEMBER("m_pDoubleIntro", engine::LabelTTF*, m_pDoubleIntro);
    QZ_BIND_MEMBER("m_pDoubleBackground", engine::Node*, m_pDoubleBackground);
    QZ_BIND_MEMBER("m_pRewardName", engine::LabelTTF*, m_pRewardName);
    QZ_BIND_MEMBER("m_pRewardNum", engine::LabelTTF*, m_pRewardNum);
    QZ_BIND_MEMBER("m_pSpritePiece", engine::Node*, m_pSpritePiece);
    QZ_BIND_MEMBER("m_pGot", engine::Node*, m_pGot);
    QZ_BIND_MEMBER("m_pNodeBossEffect", engine::Node*, m_pNodeBossEffect);
    QZ_BIND_MEMBER("m_pmenu", engine::Menu*, m_pmenu);
    return false;
}

engine::SEL_MenuHandler QZ_NodeSignUnit::onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) {
    QZ_BIND_MENU("onIconClick", QZ_NodeSignUnit::onIconClick);
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeSignUnit::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeSignUnit::getSize() const { return m_cellSize ? m_cellSize->getContentSize() : engine::Size(); }

// The cell's menu lets touches through and the calendar scrolls cells out of its view: a cell out
// of view shows nothing (a tap on a button below the calendar would open a detail as well).
void QZ_NodeSignUnit::onIconClick(engine::Ref*) {
    if (auto* view = engine::findAncestor<engine::ScrollView>(this)) {
        // The test uses the cell's origin, not the point tapped. If the view spans y 100 to 500, a
        // cell with its origin at 90 ignores taps even though its upper part is visible. A cell
        // outside any scroll view skips the test.
        if (!view->getViewRect().containsPoint(convertToWorldSpace(engine::Point(0, 0)))) return;
    }
    engine::log("on click ");
    // Narrowed the same way as in init, so both reach the same template.
    auto templateID = static_cast<uint16_t>(m_id);
    QZ_LayerWindow* detail = nullptr;
    if (m_type == QZ_RewardData::kTypeGer) detail = QZ_LayerGerDetail::create(static_cast<short>(templateID), 0);
    else if (m_type == QZ_RewardData::kTypeItem) detail = QZ_LayerItemDetail::createByType(templateID);
    // Stays null for a type that is neither general nor item, and the tap then does nothing.
    if (!detail) return;
    // The detail goes on the running scene rather than on the cell, so it neither scrolls with the
    // calendar nor is clipped by it.
    if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) scene->addChild(detail, 4);
}
