/*
 * Finds a role's title and gender in the friend list or the guild member list, then turns them
 * into a face frame for a sprite. The two finders share one contract: they write their outputs
 * only on a match, and a null list counts as not found.
 */
#include "Game/Dungeon/MinePortrait.h"

#include "Game/Guild/QZ_GuildDataManager.h"
#include "Game/Guild/QZ_GuildMemberTemplete.h"
#include "Game/Role/QZ_TitleManager.h"
#include "Game/Role/QZ_TitleTemplete.h"
#include "Game/Social/QZ_DataFriend.h"
#include "Game/Social/QZ_FriendManager.h"
#include "engine/Array.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

namespace MinePortrait {
namespace {

bool findFriend(uint32_t roleId, uint8_t& title, bool& male) {
    engine::Array* list = QZ_FriendManager::getInstance()->getFriendList();
    for (unsigned i = 0; list && i < list->count(); ++i) {
        auto* f = dynamic_cast<QZ_DataFriend*>(list->objectAtIndex(i));
        if (!f || f->getRoleID() != roleId) continue;
        title = f->getTitle();
        male = f->getIsMale();
        return true;
    }
    return false;
}

bool findMember(uint32_t roleId, uint8_t& title, bool& male) {
    engine::Array* list = QZ_GuildDataManager::getInstance()->getGuildMemberArray();
    for (unsigned i = 0; list && i < list->count(); ++i) {
        auto* m = dynamic_cast<QZ_GuildMemberTemplete*>(list->objectAtIndex(i));
        if (!m || m->getMemberRoleID() != roleId) continue;
        title = m->getMemberTitle();
        // Gender 1 is male; every other value selects the female face.
        male = m->getMemberGender() == 1;
        return true;
    }
    return false;
}

}  // namespace

bool show(engine::Sprite* icon, uint32_t roleId, uint8_t where) {
    uint8_t title = 0;
    bool male = false;
    // Each source is skipped only when the other one is named, so kAny tries both. The guild
    // search runs only if the friend search fails, so a role in both lists gets its title from the
    // friend entry.
    bool found = (where != kGuild && findFriend(roleId, title, male)) || (where != kFriends && findMember(roleId, title, male));
    if (!found || !icon) return false;
    QZ_TitleTemplete* row = QZ_TitleManager::getInstance()->getTitleByID(title);
    if (!row) return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The sheet is loaded before the lookup so that its frames can be found by name.
    frames->addSpriteFramesWithFile("pic_2.plist");
    engine::SpriteFrame* frame = frames->spriteFrameByName(male ? row->getMFaceFrame() : row->getFFaceFrame());
    if (!frame) return false;
    icon->setDisplayFrame(frame);
    return true;
}

}  // namespace MinePortrait
