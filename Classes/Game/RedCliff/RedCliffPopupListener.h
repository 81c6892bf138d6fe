// What the red cliff popups tell the window that opened them when they close.
#pragma once

// The battle map hears the end popup; the island detail hears its fight and leave popups. A popup
// finds its listener as its logic parent (the window it was pushed on).
class RedCliffPopupListener {
public:
    virtual ~RedCliffPopupListener() = default;
    virtual void onEndSureClick() {}
    virtual void removeFightMes() {}
    virtual void removeBackMes() {}
};
