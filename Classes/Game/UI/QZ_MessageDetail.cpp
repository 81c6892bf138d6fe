/*
 * The default line is an empty layer, which still fills a row.
 */
#include "Game/UI/QZ_MessageDetail.h"

engine::Layer* QZ_MessageDetail::getDetailLayer() { return engine::Layer::create(); }
