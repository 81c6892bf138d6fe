/*
 * Picks a portrait name from the saved settings or the role's title and puts named pictures on
 * sprites, beside look-ups in the role's rebirth table. No state is kept here, so a changed talent
 * picture or title shows only after applyPortrait runs again.
 */
#include "Game/Role/QZ_RolePicture.h"

#include "Game/Role/QZ_MajestyData.h"
#include "Game/Role/QZ_RoleData.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

bool QZ_RolePicture::apply(engine::Sprite* sprite, const std::string& name) {
    // portraitName gives an empty name when the title has no row; stopping here leaves the
    // sprite's current picture in place.
    if (!sprite || name.empty()) return false;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name)) {
        sprite->setDisplayFrame(engine::SpriteFrame::createWithTexture(texture));
        return true;
    }
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(name)) {
        sprite->setDisplayFrame(frame);
        return true;
    }
    return false;
}

std::string QZ_RolePicture::portraitName() {
    int picId = engine::SettingsStore::getInstance()->getIntegerForKey("talentPicId");
    // checkIsNewUser sets this back to 0 when the player name changes, so the title's card shows
    // again.
    if (picId != 0) {
        std::string name = QZ_MajestyData::getInstance()->getPicById(picId);
        engine::log("获取出来的图片名称%s", name.c_str());
        return name;
    }
    QZ_RoleData* role = QZ_RoleData::getInstance();
    QZ_TitleTemplete* title = QZ_TitleManager::getInstance()->getTitleByID(role->getTitle());
    if (!title) return std::string();
    return role->getSex() == 1 ? title->getMCardFrame() : title->getFCardFrame();
}

void QZ_RolePicture::applyPortrait(engine::Sprite* sprite) { apply(sprite, portraitName()); }

RebornTemplete* QZ_RolePicture::getRebornTemByNum(int k) {
    const std::vector<RebornTemplete*>& rows = QZ_RoleData::getInstance()->getRebornTempleteArray();
    // With 8 rows, k = 8 gives rows[7] and k = 9 gives null. The lower bound matters because k = 0
    // would pass the size test and index before the first row.
    if (k >= 1 && static_cast<size_t>(k) <= rows.size()) return rows[k - 1];
    engine::log("can not find this reborn info");
    return nullptr;
}

// Also the highest k that getRebornTemByNum accepts.
int QZ_RolePicture::rebornCount() {
    return static_cast<int>(QZ_RoleData::getInstance()->getRebornTempleteArray().size());
}
