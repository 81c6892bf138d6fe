/*
 * Turns a general's star, rank, kingdom and type into what the nodes of a view show: colour,
 * frame, picture and visibility. No state is kept here; the table, the caches and QZ_GerManager
 * are asked anew when a rule needs them. The thresholds sit in small functions apart from the
 * drawing: showElite takes its number from eliteFrame, showStars its count from redStarCount, and
 * tint its colour from qualityColor.
 */
#include "Game/General/GerDisplay.h"

#include "Common/DescriptionCommonUnit.h"
#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/QZ_Format.h"
#include "Game/General/GeneralViewIds.h"
#include "Game/General/QZ_GerManager.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

bool GerDisplay::qualityColor(int star, int rank, engine::Color3B& out) {
    // Ten ranks weigh as much as one star: star 5 at rank 23 gives key 7. The range test comes
    // before the cast to uint16_t, which would otherwise turn 65536 into 0 and pick another unit's
    // colour.
    int key = star + rank / 10;
    if (key < 0 || key > UINT16_MAX) return false;
    DescriptionCommonUnit* unit =
        QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", static_cast<uint16_t>(key));
    if (!unit) return false;
    out = engine::Color3B(static_cast<uint8_t>(unit->queryValue("r")->toInt()),
                          static_cast<uint8_t>(unit->queryValue("g")->toInt()),
                          static_cast<uint8_t>(unit->queryValue("b")->toInt()));
    return true;
}

bool GerDisplay::tint(engine::Node* node, int star, int rank) {
    engine::Color3B color;
    if (!qualityColor(star, rank, color)) return false;
    // A null node still yields true when the unit exists, so the result speaks of the colour, not
    // of the node.
    if (node) node->setColor(color);
    return true;
}

int GerDisplay::eliteFrame(int rank) {
    if (rank >= 10) return 1;
    if (rank >= 5) return 2;
    if (rank >= 2) return 3;
    return 0;
}

void GerDisplay::showElite(engine::Node* mark, int rank, const char* format) {
    if (!mark) return;
    int frame = eliteFrame(rank);
    if (frame == 0) {
        mark->setVisible(false);
        return;
    }
    mark->setVisible(true);
    // Rank 7 gives frame 2, hence "pic_icon_elite_2.png" with the format above. The filled string
    // is a temporary that lives until showFrame returns.
    showFrame(mark, QZ_Format::fill(format, frame).c_str());
}

std::string GerDisplay::campFrameName(int kingdom) {
    std::string name = general_view::kCampFrame;
    // Index 9 is the digit behind "ico_camp_": kingdom 3 gives "ico_camp_2.png".
    name[9] = static_cast<char>('0' + kingdom - 1);
    return name;
}

void GerDisplay::showCamp(engine::Node* sprite, int kingdom) {
    if (!sprite) return;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    cache->addSpriteFramesWithFile(general_view::kCampSheet);
    std::string name = campFrameName(kingdom);
    if (engine::SpriteFrame* frame = cache->findSpriteFrame(name))
        sprite->setDisplayFrame(frame);
    else
        engine::log("%s", name.c_str());
}

void GerDisplay::showPicture(engine::Node* sprite, const char* file) {
    if (!sprite || !file || !*file) return;
    if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file))
        sprite->setDisplayFrame(engine::SpriteFrame::createWithTexture(texture));
}

bool GerDisplay::showFrame(engine::Node* sprite, const char* frameName) {
    if (!sprite) return false;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(frameName);
    if (!frame) return false;
    sprite->setDisplayFrame(frame);
    return true;
}

void GerDisplay::showUniqueSkill(engine::Node* inactive, engine::Node* active, uint16_t type, uint32_t roleId) {
    if (!inactive || !active) return;
    QZ_GerManager* gers = QZ_GerManager::getInstance();
    if (!gers->getGerUniqueSkillConfig(type)) {
        inactive->setVisible(false);
        active->setVisible(false);
        return;
    }
    bool on = roleId ? gers->isOtherRoleGerUniqueSkillActive(roleId, type) : gers->isGerUniqueSkillActive(type);
    inactive->setVisible(!on);
    active->setVisible(on);
}

int GerDisplay::redStarCount(int star, int rank) {
    int count = 0;
    // Star 5 at rank 23 gives 2, as k = 3 would need rank 30. Star 7 at rank 30 gives 1, as a
    // second red mark would be the ninth.
    for (int k = 1; k <= 3 && rank >= 10 * k && star + k <= general_view::kStars; ++k) ++count;
    return count;
}

void GerDisplay::showStars(engine::Node* const (&stars)[8], int star, int rank, bool withRed) {
    // Marks up to the star count are left as they are, neither shown nor recoloured. This pass
    // runs first because the red marks lie above the star count and are shown again below.
    for (int n = 1; n <= general_view::kStars; ++n)
        if (stars[n - 1] && n > star) stars[n - 1]->setVisible(false);
    if (!withRed) return;
    int red = redStarCount(star, rank);
    for (int k = 1; k <= red; ++k) {
        if (engine::Node* mark = stars[star + k - 1]) {
            mark->setVisible(true);
            mark->setColor(redStar());
        }
    }
}
