/*
 * Gives the base one sprite name per gem stem and shows the sprite that belongs to a valid gem
 * type.
 */
#include "Game/Item/QZ_NodeHoleStatus.h"

#include "Game/Item/ItemViewIds.h"

namespace {
std::vector<std::string> spriteNames() {
    std::vector<std::string> names;
    for (const char* stem : ItemView::kGemStems) names.push_back(std::string("m_pSprite") + stem);
    return names;
}
}  // namespace

QZ_NodeHoleStatus::QZ_NodeHoleStatus() : QZ_NodeHoleSprites(kLayout, spriteNames()) {}

void QZ_NodeHoleStatus::setPreciousType(int gemType) {
    // The range check also protects the log word's index, gemType - 1.
    if (gemType < 1 || gemType > ItemView::kGemTypes) return;
    showSprite(gemSpriteName(gemType), ItemView::kGemLogWords[gemType - 1]);
}
