// The all-events hub: the activities' pages and the money events' pages.
#pragma once

#include <string>
#include <vector>

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the hub is built (its layout "ccbfiles/obj_event_main.ccbi", the pager and
// its buttons); it logs its class and keeps the static pages handed to it, as hidden children.
// The money-event pages find it above them (EventHub).
class QZ_LayerAllEvent : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAllEvent* create() { return make<QZ_LayerAllEvent>("QZ_LayerAllEvent"); }

    // Appends an activity's page under its key.
    void addStaticWindow(QZ_LayerWindow* window, const std::string& key);
    const std::vector<std::string>& getStaticKeys() const { return m_staticKeys; }

private:
    std::vector<std::string> m_staticKeys;
};
