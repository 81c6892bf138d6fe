/*
 * Defines the process-wide listener pointer, null until one is installed.
 */
#include "Game/Fight/QZ_FightListener.h"

QZ_FightListener* QZ_FightListener::s_current = nullptr;
