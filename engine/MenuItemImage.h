// A menu item made from image files or sprite frames: normal, selected and disabled pictures.
#pragma once

#include <string>

#include "engine/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

// Each picture is a sprite child (see MenuItemSprite for what is shown and the press zoom). A file
// name that is empty or missing leaves that picture out.
class MenuItemImage : public MenuItemSprite {
public:
    ENGINE_CREATE_FUNC(MenuItemImage)
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile, Ref* target,
                                 SEL_MenuHandler selector);
    static MenuItemImage* create(const std::string& normalFile, const std::string& selectedFile,
                                 const std::string& disabledFile, Ref* target, SEL_MenuHandler selector);
    bool init() override;
    virtual bool initWithFiles(const std::string& normalFile, const std::string& selectedFile,
                               const std::string& disabledFile, Ref* target, SEL_MenuHandler selector);

    // A sprite of the frame replaces the picture; none leaves it as it is.
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

}  // namespace engine
