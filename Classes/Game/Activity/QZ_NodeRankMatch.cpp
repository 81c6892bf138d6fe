/*
 * Holds the drawing shared by the rank rows, while subclasses supply the record, the layout format
 * and the mark texts. init() reads the layout for the position, writes the place, name and mark,
 * then passes each reward to drawSlot(). drawSlot() looks up the template behind the reward and
 * sets the slot's picture, frame and text. Rows are filled once, from init(); what is not written
 * keeps the layout's own content.
 */
#include "Game/Activity/QZ_NodeRankMatch.h"

#include "Common/QZ_Format.h"
#include "Game/Activity/QualityColour.h"
#include "Game/Activity/QZ_RankMatchUnit.h"
#include "Game/General/GerTemplete.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {
// Shows an image file in full on the sprite. A missing sprite, an empty name or an image that
// fails to load leaves the sprite unchanged.
void wholeTexture(engine::Sprite* sprite, const std::string& file) {
    if (!sprite || file.empty()) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file))
        sprite->setDisplayFrame(engine::SpriteFrame::createWithTexture(texture));
}
}  // namespace

// Releases the nodes bound from the layout, so subclasses need not do it.
QZ_NodeRankMatch::~QZ_NodeRankMatch() {
    engine::safeRelease(m_pNodeSize);
    engine::safeRelease(m_pNodeReward1);
    engine::safeRelease(m_pNodeReward2);
    engine::safeRelease(m_rankNum);
    engine::safeRelease(m_roleName);
    engine::safeRelease(m_mark);
    QZ_RELEASE_MEMBER_ARRAY(m_itemName);
    QZ_RELEASE_MEMBER_ARRAY(m_itemIcon);
    QZ_RELEASE_MEMBER_ARRAY(m_rewardFrame);
}

bool QZ_NodeRankMatch::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                 engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    QZ_BIND_MEMBER("m_pNodeReward1", engine::Node*, m_pNodeReward1);
    QZ_BIND_MEMBER("m_pNodeReward2", engine::Node*, m_pNodeReward2);
    QZ_BIND_MEMBER("ranknum", engine::LabelTTF*, m_rankNum);
    QZ_BIND_MEMBER("rolename", engine::LabelTTF*, m_roleName);
    QZ_BIND_MEMBER("mark", engine::LabelTTF*, m_mark);
    QZ_BIND_MEMBER_ARRAY("itemname%d", engine::LabelTTF*, m_itemName, 1);
    QZ_BIND_MEMBER_ARRAY("itemIcon%d", engine::Sprite*, m_itemIcon, 1);
    QZ_BIND_MEMBER_ARRAY("reward_frame%d", engine::Sprite*, m_rewardFrame, 1);
    return false;
}

engine::SEL_MenuHandler QZ_NodeRankMatch::onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::SEL_ControlHandler QZ_NodeRankMatch::onResolveCCBCCControlSelector(engine::Ref*, const std::string&) {
    return nullptr;
}

engine::Size QZ_NodeRankMatch::getUnitSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}

// With ownRows 3, positions 0 to 2 read layouts 1 to 3, while position 3 and position -1 read
// kOtherRowLayout.
std::string QZ_NodeRankMatch::layoutFor(int position, const char* layoutFormat, int ownRows) {
    const int layout = position >= 0 && position < ownRows ? position + 1 : RankMatchIds::kOtherRowLayout;
    return QZ_Format::fill(layoutFormat, layout);
}

bool QZ_NodeRankMatch::init(int position, const char* layoutFormat, int ownRows, QZ_RankMatchUnit* unit) {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, layoutFor(position, layoutFormat, ownRows), this);
    // A row without data is still a valid node, so this returns true; false would mean that
    // creation failed.
    if (position < 0 || !unit) return true;
    // Positions count from 0 and places from 1, so position 0 shows "1".
    if (m_rankNum) m_rankNum->setString(QZ_Format::fill("%d", position + 1));
    const bool named = !unit->getRoleName().empty();
    if (m_roleName) m_roleName->setString(named ? unit->getRoleName() : std::string(RankMatchText::kNoName));
    // An empty name marks a place nobody holds, and its mark then comes from noNameMark(). Both
    // are virtual and reach the subclass because init() runs after the constructor has finished.
    if (m_mark) m_mark->setString(named ? markText(unit) : noNameMark());
    for (int k = 0; k < RankMatchIds::kSlots; ++k) drawSlot(k, unit->getRewardByIndex(k));
    return true;
}

void QZ_NodeRankMatch::drawSlot(int k, RewardTempleteValue* reward) {
    engine::LabelTTF* name = m_itemName[k];
    engine::Sprite* icon = m_itemIcon[k];
    engine::Sprite* frame = m_rewardFrame[k];
    // A null reward leaves the slot as the layout has it; only a reward with number 0 hides it.
    if (!reward) return;
    // Nothing below makes a hidden slot visible again, so drawSlot() expects a freshly read
    // layout.
    if (reward->getNumber() == 0) {
        for (engine::Node* n : {static_cast<engine::Node*>(name), static_cast<engine::Node*>(icon),
                                static_cast<engine::Node*>(frame)})
            if (n) n->setVisible(false);
        return;
    }
    engine::Color3B colour;
    if (reward->getType() == QZ_RewardData::kTypeItem) {
        ItemTemplete* t = ItemManager::getInstance()->getItemTempleteByID(reward->getValueID());
        // An unknown item ID leaves the slot with its layout content, still visible.
        if (!t) return;
        wholeTexture(icon, t->icon);
        const uint8_t type = t->getItemType();
        // Type 3 takes the first picture, types 4 and 17 the second, and type 18 the last. The
        // tests run in order, so types 0 to 3 never reach the second one.
        const char* frameName = type <= 3                 ? "pic_bkg_item_quality_1.png"
                                : type >= 4 && type <= 17 ? "pic_bkg_item_quality_3.png"
                                                          : "pic_bkg_item_quality.png";
        // If the frame is not in the cache, the layout's own picture stays.
        if (frame)
            if (engine::SpriteFrame* f = engine::SpriteFrameCache::getInstance()->findSpriteFrame(frameName))
                frame->setDisplayFrame(f);
        // The colour is used only when the lookup succeeds; for other star values the frame and
        // name keep the layout's colours.
        if (QualityColour::of(t->getItemStar(), colour)) {
            if (frame) frame->setColor(colour);
            if (name) name->setColor(colour);
        }
        // An item named "Gem" with number 5 reads "Gem*5".
        if (name) name->setString(QZ_Format::fill("%s*%u", t->getItemName().c_str(), reward->getNumber()));
    } else if (reward->getType() == QZ_RewardData::kTypeGer) {
        // This branch changes only the frame's colour, not its picture. A reward of any type other
        // than the two handled here leaves the slot untouched.
        GerTemplete* t = QZ_GerManager::getInstance()->getGerTempleteByID(reward->getValueID());
        if (!t) return;
        // The face picture goes through the same helper as item icons, so an empty file name keeps
        // the layout's icon.
        wholeTexture(icon, t->getGerFace());
        if (name) name->setString(QZ_Format::fill("%s*%u", t->getGerName(), reward->getNumber()));
        if (QualityColour::of(t->getGerStar(), colour)) {
            if (frame) frame->setColor(colour);
            if (name) name->setColor(colour);
        }
    }
}
