// A menu: a layer that hands touches to its menu items.
#pragma once

#include <vector>

#include "engine/Layer.h"

namespace engine {

class MenuItem;

// Targeted touches at priority 0, swallowing what it claims (switchable with setSwallowsTouches);
// starts at the window centre with the window size. A touch begins on the menu only while the
// menu is enabled and visible, no ancestor is hidden, no ancestor menu or control is disabled, and
// an item is under it: the first enabled, visible item in child order whose rectangle holds the
// touch. That item is selected while the touch stays on it, and activated when the touch ends on
// it; a cancelled touch only unselects.
class Menu : public Layer {
public:
    ENGINE_CREATE_FUNC(Menu)
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithArray(const Array* items);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    // Menu::create(a, b, c): every non-null item in order.
    template <class... Items>
    static Menu* create(MenuItem* first, Items... more) {
        return createWithItems(std::vector<MenuItem*>{first, more...});
    }
    ~Menu() override;
    bool init() override;
    virtual bool initWithItems(const std::vector<MenuItem*>& items);

    // A disabled menu takes no touch (the whole menu at once).
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool isEnabled() const { return m_enabled; }
    void setHandlerPriority(int priority) { setTouchPriority(priority); }
    MenuItem* getSelectedItem() const { return m_selectedItem; }

    // Lines the items up through the menu's origin, in child order, with the padding between them.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(5.0f); }
    void alignItemsVerticallyWithPadding(float padding);
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5.0f); }
    void alignItemsHorizontallyWithPadding(float padding);

    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchMoved(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;
    void ccTouchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

    // The first enabled visible item whose rectangle holds the touch, in child order.
    MenuItem* itemForTouch(const Touch* touch) const;
    // Whether the menu may take a touch now (enabled, shown, no hidden or disabled ancestor).
    bool canTakeTouches() const;

private:
    void setSelectedItem(MenuItem* item);
    MenuItem* m_selectedItem = nullptr;  // retained while a touch is on the menu
    int m_trackedTouch = -1;
    bool m_enabled = true;
};

}  // namespace engine
