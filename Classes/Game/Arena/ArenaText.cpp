/*
 * Turns rewards and titles into what the arena's labels and sprites show, and ends a fight scene
 * by restoring the music and popping the scene. The helpers keep no state of their own; a null
 * reward gives an empty line, and a null sprite or label is skipped.
 */
#include "Game/Arena/ArenaText.h"

#include <vector>

#include "Common/QZ_Audio.h"
#include "Common/QZ_GameInfo.h"
#include "Game/Arena/ArenaIds.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/UI/QZ_RewardData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Log.h"

namespace ArenaText {

std::string rewardLine(const QZ_RewardData* reward) {
    std::string line;
    if (!reward) return line;
    std::vector<p_items> items;
    reward->getAllItemsDetail(items);
    for (const p_items& item : items) {
        // Items Gold 100 and Ore 2 give "Gold*100 Ore*2"; the line is still empty at the first
        // item, so no space leads.
        if (!line.empty()) line += " ";
        line += engine::formatString("%s*%d", item.name.c_str(), static_cast<int>(item.num));
    }
    return line;
}

void showTitleFace(engine::Sprite* icon, uint8_t title, uint8_t sex) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The frame lookup below searches the cache, so the sheet has to be loaded first.
    frames->addSpriteFramesWithFile(ArenaIds::kFaceSheet);
    QZ_TitleTemplete* templ = QZ_TitleManager::getInstance()->getTitleByID(title);
    if (!templ || !icon) return;
    if (engine::SpriteFrame* frame = frames->findSpriteFrame(sex == 1 ? templ->getMFaceFrame() : templ->getFFaceFrame()))
        icon->setDisplayFrame(frame);
}

void leaveFight() {
    QZ_Audio::getInstance()->playBackGround(QZ_GameInfo::GetConfigValue("background_music.xml", 0, "filepath").c_str(), true);
    engine::Director::getInstance()->popScene();
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

}  // namespace ArenaText
