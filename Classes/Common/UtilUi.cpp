// Util's helpers on nodes: rich-text boxes, reward summaries and the progress bar of a sprite.
#include "Common/Util.h"
#include "Game/Item/ItemManager.h"
#include "Game/UI/QZ_RewardData.h"
#include "Game/UI/RichBox.h"
#include "engine/Log.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"

// Lays the text out in the box at its parent's size: an empty text becomes one blank (written
// back). The box is put with its top at the parent's top, or at the origin when the height is
// locked and the box is not lower than its parent. A box without a parent has nothing to fit and
// is left as it is.
void Util::setRbfText(RichBox* box, std::string& text, bool lockHeight) {
    if (!box) return;
    if (text.empty()) text = " ";
    engine::Node* parent = box->getParent();
    if (!parent) {
        engine::log("Util::setRbfText box has no parent");
        return;
    }
    const engine::Size& size = parent->getContentSize();
    sRbfContent& content = box->getRbContent();
    content.isLockHeight = lockHeight;
    content.lockWidth = size.width;
    content.lockHeight = size.height;
    content.text = text;
    box->reparse();
    float boxHeight = box->getContentSize().height;
    if (!lockHeight || boxHeight < size.height)
        box->setPosition(engine::Point(box->getPositionX(), size.height - boxHeight));
    else
        box->setPosition(engine::Point(0.0f, 0.0f));
    engine::log("Util::setRbfText IsLockHeight=%d, lockHeight=%.f", lockHeight ? 1 : 0, content.lockHeight);
}

// "name*count" for each item of the block, the currency items included (the count shortened as
// getShortDesc does), separated by one blank; an item without a name is left out.
std::string Util::getRewardStrings(const QZ_RewardData* reward) {
    std::string out;
    if (!reward) return out;
    engine::Array* values = engine::Array::create();
    reward->convert2TemplateValueArray(values);
    for (engine::Ref* obj : *values) {
        RewardTempleteValue* v = static_cast<RewardTempleteValue*>(obj);
        if (v->getType() != QZ_RewardData::kTypeItem) continue;
        std::string name = ItemManager::getInstance()->getItemNameByTid(v->getValueID());
        if (name.empty()) continue;
        if (!out.empty()) out += " ";
        out += name + "*" + getShortDesc(v->getNumber());
    }
    return out;
}

// Hides the sprite and puts in its place (same parent and z-order, anchor, position, scales and
// colour) a bar progress timer of its frame that fills from the left; the caller sets the
// percentage.
engine::ProgressTimer* Util::createBloodBar(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    engine::Sprite* barSprite = engine::Sprite::createWithSpriteFrame(sprite->displayFrame());
    if (!barSprite) barSprite = engine::Sprite::create();
    engine::ProgressTimer* bar = engine::ProgressTimer::create(barSprite);
    if (!bar) return nullptr;
    bar->setType(engine::kProgressTimerTypeBar);
    bar->setMidpoint(engine::Point(0.0f, 1.0f));
    bar->setBarChangeRate(engine::Point(1.0f, 0.0f));
    bar->setAnchorPoint(sprite->getAnchorPoint());
    bar->setPosition(sprite->getPosition());
    bar->setScaleX(sprite->getScaleX());
    bar->setScaleY(sprite->getScaleY());
    bar->setColor(sprite->getColor());
    sprite->setVisible(false);
    if (engine::Node* parent = sprite->getParent()) parent->addChild(bar, sprite->getZOrder());
    return bar;
}
