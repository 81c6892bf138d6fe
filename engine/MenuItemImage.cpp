/*
 * Turns file names and sprite frames into the picture nodes that the sprite item displays. The
 * create overloads fill in empty names and null handlers and end in the five-argument one, whose
 * initWithFiles hands up to three sprites to initWithNormalSprite. Later, a frame setter swaps one
 * picture through the matching image setter of the base class.
 */
#include "engine/MenuItemImage.h"

#include "engine/Sprite.h"

namespace engine {

namespace {
// An empty name gives null without asking Sprite for anything, and a null picture leaves its slot
// empty, so an item made from two files has no disabled picture.
Node* spriteOf(const std::string& file) { return file.empty() ? nullptr : Sprite::create(file); }
}  // namespace

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile) {
    return create(normalFile, selectedFile, std::string(), nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile) {
    return create(normalFile, selectedFile, disabledFile, nullptr, nullptr);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile, Ref* target,
                                     SEL_MenuHandler selector) {
    return create(normalFile, selectedFile, std::string(), target, selector);
}

MenuItemImage* MenuItemImage::create(const std::string& normalFile, const std::string& selectedFile,
                                     const std::string& disabledFile, Ref* target, SEL_MenuHandler selector) {
    MenuItemImage* item = new MenuItemImage();
    return autoreleasedIfInit(item, item->initWithFiles(normalFile, selectedFile, disabledFile, target, selector));
}

bool MenuItemImage::init() { return initWithFiles("", "", "", nullptr, nullptr); }

bool MenuItemImage::initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                                  const std::string& disabledFile, Ref* target, SEL_MenuHandler selector) {
    return initWithNormalSprite(spriteOf(normalFile), spriteOf(selectedFile), spriteOf(disabledFile), target,
                                selector);
}

// Going through setNormalImage also resizes the item to the new sprite, which the other two
// setters don't do.
void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) {
    if (frame) setNormalImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) {
    if (frame) setSelectedImage(Sprite::createWithSpriteFrame(frame));
}

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) {
    if (frame) setDisabledImage(Sprite::createWithSpriteFrame(frame));
}

}  // namespace engine
