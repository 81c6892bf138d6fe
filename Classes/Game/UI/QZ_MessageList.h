// The scrolling message list: a short list of lines (what the player just gained) shown as units
// rising from the bottom of the screen.
#pragma once

namespace engine {
class Array;
class Node;
}

class QZ_MessageList {
public:
    // The delay QZ_MessageListWnd::kDefaultDelay and a backdrop at touch priority 0.
    static void showMessageDetail(engine::Array* lines, engine::Node* parent);
    // The given delay (seconds) and a backdrop at touch priority 128.
    static void showMessageDetail(engine::Array* lines, float delay, engine::Node* parent);

private:
    // On the parent (the running scene without one): a list window of 0.7 × the window width and
    // the window height over an invisible backdrop that swallows touches, one unit per element that
    // is a QZ_MessageDetail (tagged 0, 1, 2 ...). Nothing is shown, and no touch blocked, without a
    // unit.
    static void show(engine::Array* lines, float delay, int backdropPriority, engine::Node* parent);
};
