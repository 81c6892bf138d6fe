#include "Game/Activity/QZ_LayerTutorial.h"

QZ_LayerTutorial* QZ_LayerTutorial::create(engine::Node* node) {
    QZ_LayerTutorial* layer = new QZ_LayerTutorial();
    return engine::autoreleasedIfInit(layer, layer->initWithNode(node));
}

// TODO: read the overlay's layouts and mark the node.
bool QZ_LayerTutorial::initWithNode(engine::Node* node) {
    if (!node || !QZ_LayerWindow::init()) return false;
    m_target = node;
    return true;
}
