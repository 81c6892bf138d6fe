/*
 * Builds a layer of two labels in a row; each call makes new nodes, so one line object can be
 * shown repeatedly.
 */
#include "Game/UI/QZ_MessageTitleWithDetail.h"

#include <algorithm>

#include "engine/LabelTTF.h"

engine::Layer* QZ_MessageTitleWithDetail::getDetailLayer() {
    engine::Layer* layer = engine::Layer::create();
    engine::LabelTTF* title = engine::LabelTTF::create(m_title, kFont, kFontSize);
    engine::LabelTTF* detail = engine::LabelTTF::create(m_detail, kFont, kFontSize);
    if (!layer || !title || !detail) return layer;
    detail->setColor(m_detailColor);
    title->setAnchorPoint(engine::Point(0.5f, 0.5f));
    detail->setAnchorPoint(engine::Point(0.5f, 0.5f));
    layer->setAnchorPoint(engine::Point::ZERO);
    const engine::Size& t = title->getContentSize();
    const engine::Size& d = detail->getContentSize();
    title->setPosition(engine::Point(t.width / 2, t.height / 2));
    // Both anchors are centres, so positions use half extents: a 60 × 14 title and a 40 × 14
    // detail go to (30, 7) and (80, 7) in a 100 × 14 layer.
    detail->setPosition(engine::Point(t.width + d.width / 2, d.height / 2));
    layer->addChild(title);
    layer->addChild(detail);
    layer->setContentSize(engine::Size(t.width + d.width, std::max(t.height, d.height)));
    return layer;
}
