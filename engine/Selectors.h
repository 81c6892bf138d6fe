// Member-function selectors: (target, selector) pairs compare, so timers and handlers can be removed.
#pragma once

#include "engine/Ref.h"

namespace engine {

class Node;

typedef void (Ref::*SEL_SCHEDULE)(float);                // timers: frame or interval delta
typedef void (Ref::*SEL_CallFunc)();                     // instant call action
typedef void (Ref::*SEL_CallFuncN)(Node*);               // instant call with the node
typedef void (Ref::*SEL_CallFuncND)(Node*, void*);       // ... and a data pointer
typedef void (Ref::*SEL_CallFuncO)(Ref*);                // call with an object
typedef void (Ref::*SEL_MenuHandler)(Ref*);              // menu item callback (sender)
typedef void (Ref::*SEL_Notification)(Ref*);             // notification observer (posted object)
typedef void (Ref::*SEL_ControlHandler)(Ref*, unsigned int);  // control event (sender, event bits)
typedef void (Ref::*SEL_HttpResponse)(Ref*, Ref*);       // HTTP answer (client, response)

}  // namespace engine

#define schedule_selector(_SELECTOR) static_cast<engine::SEL_SCHEDULE>(&_SELECTOR)
#define callfunc_selector(_SELECTOR) static_cast<engine::SEL_CallFunc>(&_SELECTOR)
#define callfuncN_selector(_SELECTOR) static_cast<engine::SEL_CallFuncN>(&_SELECTOR)
#define callfuncND_selector(_SELECTOR) static_cast<engine::SEL_CallFuncND>(&_SELECTOR)
#define callfuncO_selector(_SELECTOR) static_cast<engine::SEL_CallFuncO>(&_SELECTOR)
#define menu_selector(_SELECTOR) static_cast<engine::SEL_MenuHandler>(&_SELECTOR)
#define notification_selector(_SELECTOR) static_cast<engine::SEL_Notification>(&_SELECTOR)
#define control_selector(_SELECTOR) static_cast<engine::SEL_ControlHandler>(&_SELECTOR)
#define httpresponse_selector(_SELECTOR) static_cast<engine::SEL_HttpResponse>(&_SELECTOR)
