#include "Game/Login/QZ_ServerList.h"

QZ_ServerList* QZ_ServerList::s_instance = nullptr;

QZ_ServerList* QZ_ServerList::getInstance() {
    if (!s_instance) s_instance = new QZ_ServerList();
    return s_instance;
}

void QZ_ServerList::destroyInstance() { engine::safeRelease(s_instance); }
