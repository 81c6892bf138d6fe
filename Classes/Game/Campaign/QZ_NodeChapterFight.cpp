/*
 * Holds the shared screen order, 0 until a screen changes it.
 */
#include "Game/Campaign/QZ_NodeChapterFight.h"

int QZ_NodeChapterFight::m_nLayerOrder = 0;
