#include "TouchReach.h"

#include "NodeQuery.h"

#include "Common/ButtonWithFX.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "Game/UI/QZ_MessageBox3.h"
#include "engine/Control.h"
#include "engine/ControlButton.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/ScrollView.h"
#include "engine/TouchDelegate.h"
#include "engine/TouchDispatcher.h"

namespace {

bool contains(const engine::Node* node, const engine::Point& world) {
    engine::Point local = node->convertToNodeSpace(world);
    const engine::Size& size = node->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

// The handler that serves the node's touch: a menu item's menu, else the nearest registered
// handler from the node up.
const engine::TouchDelegate* ownHandler(const engine::Node* node, engine::TouchDispatcher* touches) {
    if (dynamic_cast<const engine::MenuItem*>(node)) return dynamic_cast<const engine::Menu*>(node->getParent());
    for (; node; node = node->getParent()) {
        auto* delegate = dynamic_cast<const engine::TouchDelegate*>(node);
        if (delegate && touches->isRegistered(delegate)) return delegate;
    }
    return nullptr;
}

// The unit a node is part of: the nearest game node built from one layout ("QZ_Node..."), whose
// own button takes a tap on any of its parts (a marker drawn over a dungeon's button).
const engine::Node* unitOf(const engine::Node* node) {
    for (; node; node = node->getParent())
        if (node->getClassName().compare(0, 7, "QZ_Node") == 0) return node;
    return nullptr;
}

bool ownButton(const engine::Node* tapped, const engine::Node* button) {
    if (!tapped) return false;
    const engine::Node* unit = unitOf(tapped);
    return NodeQuery::isAncestor(tapped, button) || (unit && NodeQuery::isAncestor(unit, button));
}

// What a swallowing handler served before the node's own would claim at that point, "" when it
// would not (or when what it decides cannot be read from its state).
std::string claimerAt(engine::Node* handler, const engine::Point& at, const engine::Node* tapped = nullptr) {
    if (auto* menu = dynamic_cast<engine::Menu*>(handler)) {
        if (!menu->canTakeTouches()) return "";
        for (engine::Ref* r : *menu->getChildren()) {
            auto* item = dynamic_cast<engine::MenuItem*>(r);
            if (item && item->isVisible() && item->isEnabled() && contains(item, at)) {
                if (ownButton(tapped, item)) return "";  // the tapped node's own button
                return "the button " + (item->getLayoutSelector().empty() ? std::string("of a menu") : item->getLayoutSelector());
            }
        }
        return "";
    }
    if (auto* control = dynamic_cast<engine::Control*>(handler)) {
        if (!control->isEnabled() || !contains(control, at)) return "";
        if (ownButton(tapped, control)) return "";
        return "the button " + (control->getLayoutSelector().empty() ? std::string("of a control") : control->getLayoutSelector());
    }
    if (dynamic_cast<QZ_MessageBox3*>(handler)) return "the wait mask";
    if (dynamic_cast<QZ_MessageBox2*>(handler)) return "the confirm box";
    return "";
}

// The list does not swallow: a button anywhere in the handlers' order would take a drag that
// starts there (and act when it ends on it).
bool takenElsewhere(const engine::ScrollView* view, const engine::Point& at) {
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    for (engine::TouchDelegate* delegate : touches->getTargetedDelegates()) {
        auto* handler = dynamic_cast<engine::Node*>(delegate);
        if (!handler || handler == view || !handler->isRunning() || !NodeQuery::isShown(handler)) continue;
        if (!claimerAt(handler, at).empty()) return true;
    }
    return false;
}

}  // namespace

engine::Point TouchReach::centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2));
}

bool TouchReach::isButton(const engine::Node* node) {
    return dynamic_cast<const engine::MenuItem*>(node) || dynamic_cast<const engine::Control*>(node);
}

TouchReach::Verdict TouchReach::of(engine::Node* node) {
    Verdict v;
    engine::Director* director = engine::Director::getInstance();
    engine::Point at = centreOf(node);
    engine::Size screen = director->getWinSize();
    auto cannot = [&](bool disabled, const std::string& why) {
        v.reaches = false;
        v.disabled = disabled;
        v.why = why;
        return v;
    };
    if (auto* item = dynamic_cast<engine::MenuItem*>(node)) {
        if (!item->isEnabled()) return cannot(true, "it is disabled");
        auto* menu = dynamic_cast<engine::Menu*>(item->getParent());
        if (!menu || !menu->canTakeTouches()) return cannot(true, "its menu takes no touches (disabled or hidden)");
        // Its menu hands a touch to the first of its items that holds the point.
        for (engine::Ref* r : *menu->getChildren()) {
            auto* other = dynamic_cast<engine::MenuItem*>(r);
            if (other == item) break;
            if (other && other->isVisible() && other->isEnabled() && contains(other, at))
                return cannot(false, engine::formatString("covered: the button %s of its menu takes a touch at its centre (%.0f, %.0f) first",
                                                          other->getLayoutSelector().c_str(), at.x, at.y));
        }
    } else if (auto* control = dynamic_cast<engine::Control*>(node)) {
        if (!control->isEnabled()) return cannot(true, "it is disabled");
        if (dynamic_cast<ButtonWithFX*>(control))
            for (engine::Node* p = control->getParent(); p; p = p->getParent())
                if (auto* view = dynamic_cast<engine::ScrollView*>(p))
                    if (!view->getViewRect().containsPoint(at)) return cannot(false, "its centre is scrolled out of its list's view");
    }
    if (at.x < 0 || at.y < 0 || at.x > screen.width || at.y > screen.height)
        return cannot(false, engine::formatString("its centre (%.0f, %.0f) is outside the screen (%.0f x %.0f)", at.x, at.y,
                                                  screen.width, screen.height));
    engine::TouchDispatcher* touches = director->getTouchDispatcher();
    std::string claimer = firstClaimer(ownHandler(node, touches), node, at);
    if (!claimer.empty())
        return cannot(false, engine::formatString("covered: %s takes a touch at its centre (%.0f, %.0f) first", claimer.c_str(),
                                                  at.x, at.y));
    return v;
}

std::string TouchReach::firstClaimer(const engine::TouchDelegate* own, const engine::Node* node, const engine::Point& at) {
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    for (engine::TouchDelegate* delegate : touches->getTargetedDelegates()) {
        if (delegate == own) return "";
        auto* handler = dynamic_cast<engine::Node*>(delegate);
        if (!handler || !handler->isRunning() || !NodeQuery::isShown(handler) || !touches->swallowsTouches(delegate)) continue;
        if (NodeQuery::isAncestor(handler, node)) return "";  // it hands the touch on to what it holds
        std::string claimer = claimerAt(handler, at, TouchReach::isButton(node) ? nullptr : node);
        if (!claimer.empty()) return claimer;
    }
    return "";
}

bool TouchReach::freeSpot(engine::ScrollView* view, engine::Point& out) {
    engine::Rect rect = view->getViewRect();
    engine::Size screen = engine::Director::getInstance()->getWinSize();
    for (int row = 1; row < 8; ++row)
        for (int col = 1; col < 16; ++col) {
            engine::Point at(rect.origin.x + rect.size.width * col / 16, rect.origin.y + rect.size.height * row / 8);
            if (at.x < 0 || at.y < 0 || at.x > screen.width || at.y > screen.height) continue;
            if (takenElsewhere(view, at)) continue;
            out = at;
            return true;
        }
    return false;
}

bool TouchReach::tookTheTouch(const engine::Node* node) {
    if (auto* item = dynamic_cast<const engine::MenuItem*>(node)) {
        // A menu that takes no touches of its own (in a list whose cells take them) has the
        // list serve the tap.
        auto* menu = dynamic_cast<const engine::Menu*>(item->getParent());
        if (!menu || !engine::Director::getInstance()->getTouchDispatcher()->isRegistered(menu)) return true;
        return item->isSelected();
    }
    if (auto* button = dynamic_cast<const engine::ControlButton*>(node)) return button->isHighlighted() || button->isPushed();
    return true;
}
