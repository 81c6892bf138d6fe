/*
 * Names the sprites for the base, in the order gems, lock, empty holes and any-gem hole, and picks
 * one of them from a hole's state and type.
 */
#include "Game/Item/QZ_NodeInfoHoleStatus.h"

#include "Game/Item/ItemViewIds.h"

namespace {
std::vector<std::string> spriteNames() {
    std::vector<std::string> names;
    for (const char* stem : ItemView::kGemStems) names.push_back(std::string("m_pSprite") + stem);
    names.push_back("m_pSpriteLock");
    for (const char* stem : ItemView::kGemStems) names.push_back(std::string("m_pSprite") + stem + "1");
    names.push_back("m_pSpriteNone");
    return names;
}
}  // namespace

QZ_NodeInfoHoleStatus::QZ_NodeInfoHoleStatus() : QZ_NodeHoleSprites(kLayout, spriteNames()) {}

void QZ_NodeInfoHoleStatus::setPreciousType(int state, int holeType) {
    if (state >= 1 && state <= ItemView::kGemTypes) {
        showSprite(gemSpriteName(state), ItemView::kGemLogWords[state - 1]);
    } else if (state == kEmpty) {
        // Hole type 10003 gives gem 3, so the third stem with "1" added; 10015 gives 15, which is
        // past the gems and is left to the any-gem test.
        int gem = holeType - ItemView::kHoleTypeBase;
        if (gem >= 1 && gem <= ItemView::kGemTypes) showSprite(gemSpriteName(gem, "1"), ItemView::kHoleLogWords[gem - 1]);
        else if (holeType == ItemView::kHoleTypeAny) showSprite("m_pSpriteNone", ItemView::kAnyHoleLogWord);
    } else if (state == kLocked) {
        showSprite("m_pSpriteLock", "locked hole");
    }
}
