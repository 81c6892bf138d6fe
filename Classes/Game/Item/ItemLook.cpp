/*
 * Dresses nodes from names and indexes found in data: pictures through the texture cache, frames
 * through the frame cache, colours from table rows. Each lookup finishes before the node is
 * touched, so a miss keeps the old look. qualityColor is the one source of colours for
 * applyQuality and showQualityText.
 */
#include "Game/Item/ItemLook.h"

#include "Common/QZ_DescriptionCommonTable.h"
#include "Common/VersionManager.h"
#include "Game/UI/LabelFX.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"

bool ItemLook::applyPicture(engine::Sprite* sprite, const std::string& file) {
    if (!sprite || file.empty()) return false;
    if (!VersionManager::isSafeName(file)) {
        engine::log("item picture refused: %s", file.c_str());
        return false;
    }
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(file);
    if (!texture) return false;
    sprite->setDisplayFrame(engine::SpriteFrame::createWithTexture(texture));
    return true;
}

bool ItemLook::qualityColor(int index, engine::Color3B& out) {
    // Without this range test the cast below would wrap: 65537 would become 1 and fetch another
    // row's colour.
    if (index < 0 || index > 0xFFFF) return false;
    DescriptionCommonUnit* row =
        QZ_DescriptionCommonTable::getInstance()->getDesCommon("quality.xml", static_cast<uint16_t>(index));
    if (!row) return false;
    // Each channel is cut to 8 bits, so table values must lie in 0 to 255; 256 would turn into 0.
    out = engine::Color3B(static_cast<uint8_t>(row->queryValue("r")->toInt()),
                          static_cast<uint8_t>(row->queryValue("g")->toInt()),
                          static_cast<uint8_t>(row->queryValue("b")->toInt()));
    return true;
}

void ItemLook::applyQuality(engine::Node* node, int index) {
    engine::Color3B colour;
    if (node && qualityColor(index, colour)) node->setColor(colour);
}

void ItemLook::showQualityText(engine::LabelTTF* label, const std::string& text, int index) {
    if (!label) return;
    engine::Color3B colour;
    if (qualityColor(index, colour)) {
        // The fill colour is set only through LabelFX, so the label's real type is tested first
        // and setColor is left for the others.
        if (auto* fx = dynamic_cast<LabelFX*>(label)) fx->setFillColor(colour);
        else label->setColor(colour);
    }
    // Stands outside the colour branch so that the text changes even when the row is missing.
    label->setString(text);
}

bool ItemLook::applyFrame(engine::Sprite* sprite, const std::string& frameName) {
    if (!sprite) return false;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->findSpriteFrame(frameName);
    if (!frame) return false;
    sprite->setDisplayFrame(frame);
    return true;
}
