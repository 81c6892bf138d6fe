// The pictures of the role screens: the portrait, the rebirth frames and the rule that applies them.
#pragma once

#include <string>

class RebornTemplete;
namespace engine {
class Sprite;
}

// Shared by the role detail and the two rebirth screens. Main thread only.
class QZ_RolePicture {
public:
    // The picture rule: the name loaded as an image file gives the sprite a frame of the whole
    // texture; else the sprite frame of that name, when the frame cache has one; else the sprite
    // stays as it is. False when nothing was applied (no sprite, no picture of that name).
    static bool apply(engine::Sprite* sprite, const std::string& name);

    // The portrait's picture: the talent picture of the setting "talentPicId" when it is not 0,
    // else the card frame of the role's title (male for sex 1, female otherwise); "" when the
    // title has no row.
    static std::string portraitName();
    // Applies the portrait to the sprite (unchanged when there is no picture).
    static void applyPortrait(engine::Sprite* sprite);

    // Rebirth k (from 1) of the role's rebirth table, or none (logged "can not find this reborn
    // info").
    static RebornTemplete* getRebornTemByNum(int k);
    // How many rebirths there are (the rows of the table).
    static int rebornCount();
};
