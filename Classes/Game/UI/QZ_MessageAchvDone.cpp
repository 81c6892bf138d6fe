/*
 * Builds the achievement banner from its layout and fills it from one achievement's template. init
 * binds the labels and nodes and lets the end of a timeline remove the banner; it must run before
 * setId, which would otherwise find null labels and write nothing. setId stores the id and calls
 * LoadAchievementData, which looks up the row and passes the picture to loadIcon and the first
 * reward to loadReward.
 */
#include "Game/UI/QZ_MessageAchvDone.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Game/Activity/QZ_AchievementManager.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/RewardTempleteValue.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

namespace {
// The colour of a star in the "quality.xml" description table; false without that row.
bool qualityColor(uint8_t star, engine::Color3B& out) {
    // The star is the row's key. out is written only on success, so a caller must test the result
    // before using the colour.
    DescriptionCommonUnit* unit = QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", star);
    if (!unit) return false;
    int r = unit->queryValue("r")->toInt();
    int g = unit->queryValue("g")->toInt();
    int b = unit->queryValue("b")->toInt();
    // Each cast keeps the low eight bits, so the table's values belong in 0 to 255; 256 would come
    // out as 0.
    out = engine::Color3B(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
    return true;
}
}  // namespace

QZ_MessageAchvDone::~QZ_MessageAchvDone() {
    engine::safeRelease(m_pNodeIcon);
    engine::safeRelease(m_pAchievementName);
    engine::safeRelease(m_pAchievementDes);
    engine::safeRelease(m_pAchievementReward);
    engine::safeRelease(m_pAchievementTimes);
    engine::safeRelease(m_PNodeComplete);
    engine::safeRelease(colorLayer);
}

bool QZ_MessageAchvDone::init() {
    if (!Layer::init()) return false;
    loadLayout(kLayout);
    endWithTimelines();
    return true;
}

bool QZ_MessageAchvDone::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                   engine::Node* node) {
    // Neither node is stored, so the destructor has nothing to release for them; returning true
    // reports the name as handled.
    if (target == this && (memberName == "m_pNodeFinish" || memberName == "m_pNodeGo")) {
        node->setVisible(false);
        return true;
    }
    QZ_BIND_MEMBER("m_pNodeIcon", engine::Node*, m_pNodeIcon);
    QZ_BIND_MEMBER("m_pAchievementName", engine::LabelTTF*, m_pAchievementName);
    QZ_BIND_MEMBER("m_pAchievementDes", engine::LabelTTF*, m_pAchievementDes);
    QZ_BIND_MEMBER("m_pAchievementReward", engine::LabelTTF*, m_pAchievementReward);
    QZ_BIND_MEMBER("m_pAchievementTimes", engine::LabelTTF*, m_pAchievementTimes);
    QZ_BIND_MEMBER("m_PNodeComplete", engine::Node*, m_PNodeComplete);
    QZ_BIND_MEMBER("colorLayer", engine::LayerColor*, colorLayer);
    return false;
}

void QZ_MessageAchvDone::setId(uint32_t id) {
    // m_id starts at 0, so setId(0) on a new banner loads nothing. The id is stored before the
    // lookup, so setting an id again that had no row does not repeat the lookup.
    if (id == m_id) return;
    m_id = id;
    LoadAchievementData();
}

void QZ_MessageAchvDone::LoadAchievementData() {
    // Counted before the lookup, so an id without a row counts as a load too.
    ++m_loads;
    QZ_AchievementTemplete* row = QZ_AchievementManager::getInstance()->getTempleteByAchievementID(m_id);
    if (!row) return;
    loadIcon(row->getAchievementIcon());
    if (m_pAchievementName) m_pAchievementName->setString(row->getAchievementName());
    if (m_pAchievementDes) m_pAchievementDes->setString(row->getAchievementDes());
    int32_t times = row->getAchievementTimes();
    if (m_pAchievementTimes) {
        // The target stands on both sides: 500 gives "500/500". Above the limit the integer
        // division drops the remainder, so 123456 passes 12 twice.
        if (times <= kPlainTimesMax)
            m_pAchievementTimes->setString(engine::formatString("%d/%d", times, times));
        else
            m_pAchievementTimes->setString(QZ_Format::fillKey("30000761", times / 10000, times / 10000));
    }
    engine::Array* rewards = row->getRewardArray();
    // Only the first reward is shown; a null or empty array, or an entry of another type, leaves
    // the label unchanged.
    RewardTempleteValue* first =
        rewards && !rewards->empty() ? dynamic_cast<RewardTempleteValue*>(rewards->objectAtIndex(0)) : nullptr;
    if (first) loadReward(first->getType(), first->getValueID(), first->getNumber());
}

// The whole texture of the picture, or the item-quality frame when the picture cannot be loaded.
void QZ_MessageAchvDone::loadIcon(const std::string& picture) {
    engine::SpriteFrame* frame = nullptr;
    if (engine::Texture2D* texture = picture.empty() ? nullptr : engine::TextureCache::getInstance()->addImage(picture))
        frame = engine::SpriteFrame::createWithTexture(texture);
    else
        frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kIconFallbackFrame);
    // frame is still null when the fallback is not in the cache either, and then no icon is added.
    engine::Sprite* icon = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    if (icon && m_pNodeIcon) m_pNodeIcon->addChild(icon);
}

// Type 1: an item's name and count in its quality colour; any other type a general's.
void QZ_MessageAchvDone::loadReward(uint8_t type, uint16_t valueId, uint32_t number) {
    std::string name;
    uint8_t star = 0;
    if (type == 1) {
        ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(valueId);
        if (!item) return;
        name = item->getItemName();
        star = item->getItemStar();
    } else {
        GerTemplete* ger = QZ_GerManager::getInstance()->getGerTempleteByID(valueId);
        if (!ger) return;
        name = ger->getGerName();
        star = ger->getGerStar();
    }
    if (!m_pAchievementReward) return;
    m_pAchievementReward->setString(engine::formatString("%s*%d", name.c_str(), static_cast<int>(number)));
    engine::Color3B color;
    // Without a colour row the label keeps the colour it had.
    if (qualityColor(star, color)) m_pAchievementReward->setColor(color);
}

void QZ_MessageAchvDone::scaleColorLayer(float lines) { scaleStrip(colorLayer, lines); }
