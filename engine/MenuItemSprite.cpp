/*
 * Shows one of up to three image children according to the enabled and selected flags, and
 * animates a press. Image setters and state changes end in updateImagesVisibility, which picks the
 * image anew. Images come and go through replaceImage, which keeps the child list and the retained
 * slots in step.
 */
#include "engine/MenuItemSprite.h"

#include "engine/Renderer.h"

#include "engine/actions/ScaleTo.h"

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, Ref* target,
                                       SEL_MenuHandler selector) {
    MenuItemSprite* item = new MenuItemSprite();
    return autoreleasedIfInit(item, item->initWithNormalSprite(normal, selected, disabled, target, selector));
}

bool MenuItemSprite::init() { return initWithNormalSprite(nullptr, nullptr, nullptr, nullptr, nullptr); }

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Ref* target,
                                          SEL_MenuHandler selector) {
    // Resets the enabled and selected flags first, since the image setters below read them to
    // choose what is shown.
    initWithTarget(target, selector);
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

MenuItemSprite::~MenuItemSprite() {
    safeRelease(m_normal);
    safeRelease(m_selectedImage);
    safeRelease(m_disabled);
}

// The slots hold their images too, so an image removed from the item by hand is still safe to use.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Without this return addChild would refuse the image, which already has a parent, and the
    // code below would then remove it from the item.
    if (image == slot) return;
    if (image) {
        image->retain();
        image->setAnchorPoint(Point::ZERO);
        image->setPosition(Point::ZERO);
        addChild(image, 0);
    }
    if (slot) {
        // An image that was taken out by hand or given to another parent is no child of this item,
        // so only the slot's reference is dropped.
        if (slot->getParent() == this) removeChild(slot, true);
        slot->release();
    }
    slot = image;
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(m_normal, image);
    // Clearing the normal image keeps the last content size.
    if (m_normal) setContentSize(m_normal->getContentSize());
    updateImagesVisibility();
}

void MenuItemSprite::setSelectedImage(Node* image) {
    replaceImage(m_selectedImage, image);
    updateImagesVisibility();
}

void MenuItemSprite::setDisabledImage(Node* image) {
    replaceImage(m_disabled, image);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = m_normal;
    // A disabled item without a disabled image falls back to the normal one, even while selected.
    if (!m_enabled && m_disabled)
        shown = m_disabled;
    else if (m_enabled && m_selected && m_selectedImage)
        shown = m_selectedImage;
    if (m_normal) m_normal->setVisible(shown == m_normal);
    if (m_selectedImage) m_selectedImage->setVisible(shown == m_selectedImage);
    if (m_disabled) m_disabled->setVisible(shown == m_disabled);
}

void MenuItemSprite::zoomTo(float scaleX, float scaleY) {
    // A zoom still under way must stop first, or two actions would drive the scale at once.
    stopActionByTag(kZoomActionTag);
    Action* zoom = runAction(ScaleTo::create(kZoomDuration, scaleX, scaleY));
    zoom->setTag(kZoomActionTag);
}

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
    if (!m_zoomOnTouchDown) return;
    // Selecting again without an unselect between keeps the stored scale. From 1.0 the item
    // shrinks to 0.9; reading the scale again there would make the next target 0.81.
    if (!m_zoomed) {
        m_restScaleX = getScaleX();
        m_restScaleY = getScaleY();
        m_zoomed = true;
    }
    zoomTo(m_restScaleX * kZoomScale, m_restScaleY * kZoomScale);
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
    // Tests m_zoomed and not the switch, so turning the zoom off during a press still lets the
    // item scale back.
    if (!m_zoomed) return;
    m_zoomed = false;
    zoomTo(m_restScaleX, m_restScaleY);
}

void MenuItemSprite::setEnabled(bool enabled) {
    MenuItem::setEnabled(enabled);
    updateImagesVisibility();
}

void MenuItemSprite::draw() {
    Renderer* pass = Renderer::current();
    if (pass && (!m_normal || m_normal->getContentSize() == Size::ZERO)) pass->drawMissingArtOf(*this);
}

}  // namespace engine
