/*
 * Gives the base class one sprite name per gem stem plus the any-gem sprite, then picks the one to
 * show from a hole type.
 */
#include "Game/Item/QZ_NodePreciousFrame.h"

#include "Game/Item/ItemViewIds.h"

namespace {
std::vector<std::string> spriteNames() {
    std::vector<std::string> names;
    for (const char* stem : ItemView::kGemStems) names.push_back(std::string("m_pSprite") + stem);
    names.push_back("m_pSpriteColor");
    return names;
}
}  // namespace

QZ_NodePreciousFrame::QZ_NodePreciousFrame() : QZ_NodeHoleSprites(kLayout, spriteNames()) {}

void QZ_NodePreciousFrame::setPreciousType(int holeType) {
    // Hole type 10001 gives gem 1, whose log word is entry 0.
    int gem = holeType - ItemView::kHoleTypeBase;
    if (gem >= 1 && gem <= ItemView::kGemTypes) showSprite(gemSpriteName(gem), ItemView::kHoleLogWords[gem - 1]);
    else if (holeType == ItemView::kHoleTypeAny) showSprite("m_pSpriteColor", ItemView::kAnyHoleLogWord);
}
