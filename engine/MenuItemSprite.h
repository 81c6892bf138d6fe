// A menu item shown by images: a normal one, and optional selected and disabled ones.
#pragma once

#include "engine/MenuItem.h"

namespace engine {

// The images are children at (0, 0); the item takes the normal image's content size. Shown: the
// disabled image while disabled (when there is one), else the selected image while selected (when
// there is one), else the normal image.
// Without a normal image a drawing pass shows the item's content as missing art, labelled with its
// handler's name. Press zoom (on by default, switchable): selecting runs a 0.05 s scale to 0.9 x the item's resting
// scale, unselecting one back to the resting scale; both tagged kZoomActionTag.
class MenuItemSprite : public MenuItem {
public:
    static constexpr int kZoomActionTag = static_cast<int>(0xCCCB0001u);
    static constexpr float kZoomDuration = 0.05f;
    static constexpr float kZoomScale = 0.9f;

    ENGINE_CREATE_FUNC(MenuItemSprite)
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled = nullptr);
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Ref* target, SEL_MenuHandler selector);
    static MenuItemSprite* create(Node* normal, Node* selected, Ref* target, SEL_MenuHandler selector) {
        return create(normal, selected, nullptr, target, selector);
    }
    ~MenuItemSprite() override;
    bool init() override;
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                      SEL_MenuHandler selector);

    virtual void setNormalImage(Node* image);
    Node* getNormalImage() const { return m_normal; }
    virtual void setSelectedImage(Node* image);
    Node* getSelectedImage() const { return m_selectedImage; }
    virtual void setDisabledImage(Node* image);
    Node* getDisabledImage() const { return m_disabled; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

    void setZoomOnTouchDown(bool zoom) { m_zoomOnTouchDown = zoom; }
    bool getZoomOnTouchDown() const { return m_zoomOnTouchDown; }

    void draw() override;

protected:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();
    void zoomTo(float scaleX, float scaleY);

    Node* m_normal = nullptr;  // retained, and children of the item
    Node* m_selectedImage = nullptr;
    Node* m_disabled = nullptr;
    bool m_zoomOnTouchDown = true;
    bool m_zoomed = false;
    float m_restScaleX = 1.0f;
    float m_restScaleY = 1.0f;
};

}  // namespace engine
