/*
 * Shows a group of items and turns touches into item activations. One touch is followed at a time:
 * its id is held from began until ended or cancelled, and -1 means idle. Meanwhile the retained
 * selected item is the one under the finger, and it changes as the finger moves. Only a touch that
 * ends with an item selected activates it.
 */
#include "engine/Menu.h"

#include "engine/Control.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"

namespace engine {

Menu* Menu::createWithItem(MenuItem* item) { return createWithItems(std::vector<MenuItem*>{item}); }

Menu* Menu::createWithArray(const Array* items) {
    std::vector<MenuItem*> list;
    if (items)
        for (Ref* r : *items)
            if (MenuItem* item = dynamic_cast<MenuItem*>(r)) list.push_back(item);
    return createWithItems(list);
}

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    Menu* menu = new Menu();
    return autoreleasedIfInit(menu, menu->initWithItems(items));
}

Menu::~Menu() { safeRelease(m_selectedItem); }

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    Size win = Director::getInstance()->getWinSize();
    setAnchorPoint(Point(0.5f, 0.5f));
    setContentSize(win);
    setPosition(Point(win.width / 2, win.height / 2));
    int z = 0;
    for (MenuItem* item : items)
        if (item) addChild(item, z++);
    return true;
}

// The new item is retained before the old one is released. This changes the reference only;
// callers tell the items about being selected or unselected themselves.
void Menu::setSelectedItem(MenuItem* item) {
    if (item == m_selectedItem) return;
    safeRetain(item);
    safeRelease(m_selectedItem);
    m_selectedItem = item;
}

// Walks up to the root, so a hidden ancestor, or a disabled menu or control among them, blocks the
// whole menu.
bool Menu::canTakeTouches() const {
    if (!m_enabled || !isVisible()) return false;
    for (const Node* p = getParent(); p; p = p->getParent()) {
        if (!p->isVisible()) return false;
        if (const Menu* m = dynamic_cast<const Menu*>(p))
            if (!m->isEnabled()) return false;
        if (const Control* c = dynamic_cast<const Control*>(p))
            if (!c->isEnabled()) return false;
    }
    return true;
}

// Tests the touch in each item's own space, so the item's scale and rotation count. The first
// match in child order wins where items overlap.
MenuItem* Menu::itemForTouch(const Touch* touch) const {
    if (!touch) return nullptr;
    for (Ref* r : *getChildren()) {
        MenuItem* item = dynamic_cast<MenuItem*>(r);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        Point local = item->convertToNodeSpace(touch->getLocation());
        const Size& size = item->getContentSize();
        if (Rect(0, 0, size.width, size.height).containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::ccTouchBegan(Touch* touch, Event* event) {
    (void)event;
    // A second finger is refused while one is being followed.
    if (m_trackedTouch != -1 || !canTakeTouches()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    m_trackedTouch = touch->getID();
    setSelectedItem(item);
    item->selected();
    return true;
}

void Menu::ccTouchMoved(Touch* touch, Event* event) {
    (void)event;
    if (touch->getID() != m_trackedTouch) return;
    // Sliding off all items leaves none selected but keeps the touch, so sliding back onto an item
    // selects it again.
    MenuItem* item = itemForTouch(touch);
    if (item == m_selectedItem) return;
    if (m_selectedItem) m_selectedItem->unselected();
    setSelectedItem(item);
    if (item) item->selected();
}

// An item removed from the menu during the touch is not activated.
void Menu::ccTouchEnded(Touch* touch, Event* event) {
    (void)event;
    if (touch->getID() != m_trackedTouch) return;
    // The touch state is cleared before the item is activated, so its callback finds the menu idle
    // and able to take a new touch.
    m_trackedTouch = -1;
    MenuItem* item = m_selectedItem;
    if (!item) return;
    // Clearing the selection drops the menu's reference, and the callback may remove the item, so
    // a local one keeps it alive until the end.
    item->retain();
    setSelectedItem(nullptr);
    item->unselected();
    if (item->getParent() == this) item->activate();
    item->release();
}

void Menu::ccTouchCancelled(Touch* touch, Event* event) {
    (void)event;
    if (touch->getID() != m_trackedTouch) return;
    m_trackedTouch = -1;
    if (m_selectedItem) m_selectedItem->unselected();
    setSelectedItem(nullptr);
}

// Leaving the scene drops the touch in progress (the dispatcher forgets the menu).
void Menu::onExit() {
    if (m_selectedItem) m_selectedItem->unselected();
    setSelectedItem(nullptr);
    m_trackedTouch = -1;
    Layer::onExit();
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starts at minus one padding because the loop adds one per item. Scaled heights 40 and 60
    // with padding 10 total 110, so the items are centred at y 35 and -25, the first on top.
    // Hidden items take up room too.
    float height = -padding;
    for (Ref* r : *getChildren()) {
        Node* n = static_cast<Node*>(r);
        height += n->getContentSize().height * n->getScaleY() + padding;
    }
    float y = height / 2.0f;
    for (Ref* r : *getChildren()) {
        Node* n = static_cast<Node*>(r);
        float h = n->getContentSize().height * n->getScaleY();
        n->setPosition(Point(0, y - h / 2.0f));
        y -= h + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Ref* r : *getChildren()) {
        Node* n = static_cast<Node*>(r);
        width += n->getContentSize().width * n->getScaleX() + padding;
    }
    // Runs left to right around x 0: widths 40 and 60 with padding 10 start at -55 and put the
    // centres at -35 and 25.
    float x = -width / 2.0f;
    for (Ref* r : *getChildren()) {
        Node* n = static_cast<Node*>(r);
        float w = n->getContentSize().width * n->getScaleX();
        n->setPosition(Point(x + w / 2.0f, 0));
        x += w + padding;
    }
}

}  // namespace engine
