// The all-events hub: the activities' pages and the money events' pages.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the hub is built (its layout "ccbfiles/obj_event_main.ccbi", the pages and
// their buttons); it logs its class. The money-event pages find it above them (EventHub).
class QZ_LayerAllEvent : public QZ_PlaceholderWindow {
public:
    static QZ_LayerAllEvent* create() { return make<QZ_LayerAllEvent>("QZ_LayerAllEvent"); }
};
