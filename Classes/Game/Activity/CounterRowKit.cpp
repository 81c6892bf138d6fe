/*
 * Fills the parts of a counted row and serves its go button. firstReward feeds showReward, which
 * takes text and star from the same template; the go side reaches the main scene through
 * mainScene, and a missing scene makes enter do nothing.
 */
#include "Game/Activity/CounterRowKit.h"

#include "Common/QZ_Format.h"
#include "Game/General/GerDisplay.h"
#include "Game/General/QZ_GerManager.h"
#include "Game/Item/ItemManager.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/Item/RewardTempleteValue.h"
#include "Game/Main/QZ_LayerMain.h"
#include "Game/Main/QZ_SceneMain.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"

namespace CounterRowKit {

namespace {
// A target of exactly 100000 is still written out in full.
constexpr int32_t kPlainTargetMax = 100000;
constexpr int32_t kTenThousand = 10000;
constexpr uint8_t kItemReward = 1;
}  // namespace

RewardTempleteValue* firstReward(engine::Array* rewards) {
    if (!rewards || rewards->empty()) return nullptr;
    // An entry of another class comes back as null, which showReward accepts.
    return dynamic_cast<RewardTempleteValue*>(rewards->objectAtIndex(0));
}

void showReward(engine::LabelTTF* label, const RewardTempleteValue* reward, bool itemName) {
    if (!label || !reward) return;
    int number = static_cast<int>(reward->getNumber());
    int star = 0;
    if (reward->getType() == kItemReward) {
        ItemTemplete* item = ItemManager::getInstance()->getItemTempleteByID(reward->getValueID());
        // Leaving here keeps both the old text and the old colour, so the two never come from
        // different rewards.
        if (!item) return;
        label->setString(itemName ? QZ_Format::fill("%s*%d", item->getItemName(), number) : QZ_Format::fill("%d", number));
        star = item->getItemStar();
    } else {
        GerTemplete* ger = QZ_GerManager::getInstance()->getGerTempleteByID(reward->getValueID());
        if (!ger) return;
        // The name is part of the text here whatever itemName says.
        label->setString(QZ_Format::fill("%s*%d", ger->getGerName(), number));
        star = ger->getGerStar();
    }
    GerDisplay::tint(label, star, 0);
}

void showIcon(engine::Node* holder, const std::string& picture) {
    if (!holder) return;
    if (QZ_NodeItem* icon = QZ_NodeItem::create(picture.c_str(), 0)) holder->addChild(icon);
}

std::string progressText(int32_t done, int32_t target, bool tenThousands) {
    // The target alone picks the form, so both numbers share a unit. Division drops the rest:
    // 123456 of 250000 reads 12万/25万, and 9999 done reads 0万.
    if (tenThousands && target > kPlainTargetMax)
        return QZ_Format::fill("%d万/%d万", done / kTenThousand, target / kTenThousand);
    return QZ_Format::fill("%d/%d", done, target);
}

std::string description(const std::string& des) {
    return QZ_Format::fill("%s\n%s", des, QZ_TextMgr::getText("50000081"));
}

QZ_SceneMain* mainScene() { return QZ_SceneMain::getRunning(); }

QZ_LayerMain* mainLayer() {
    QZ_SceneMain* main = mainScene();
    // Null both without a main scene and when its layer is of another class.
    return main ? dynamic_cast<QZ_LayerMain*>(main->getLayerMain()) : nullptr;
}

bool levelBlocked(int limit, const char* key) {
    // The limit itself is enough: with a limit of 30, level 29 is blocked and level 30 passes
    // without a message.
    if (QZ_RoleData::getInstance()->getLevel() >= limit) return false;
    QZ_Message::sharedQZ_Message()->showMessage(QZ_Format::fillKey(key, limit).c_str());
    return true;
}

// Makes no level check itself; levelBlocked has to be asked beforehand where a limit applies.
void enter(int group, int screen) {
    if (QZ_SceneMain* main = mainScene()) main->enterLayer(group, screen, false);
}

}  // namespace CounterRowKit
