/*
 * Shows a text on a strip, plays the timeline once and removes itself when it ends.
 */
#include "Game/UI/QZ_MessageBox4.h"

#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/LayoutAnimationManager.h"

QZ_MessageBox4::~QZ_MessageBox4() {
    engine::safeRelease(text_message);
    engine::safeRelease(colorLayer);
}

bool QZ_MessageBox4::init() {
    if (!Layer::init()) return false;
    loadLayout(kLayout);
    return true;
}

void QZ_MessageBox4::set(const char* text) {
    m_text = text ? text : "";
    if (text_message) text_message->setString(m_text);
    // Registered before the timeline starts, so that its end finds the callback. removeSelf clears
    // the callback, so each set registers it again.
    endWithTimelines();
    if (m_pAnimationManager) m_pAnimationManager->runAnimationsForSequenceNamed(kTimeline);
}

void QZ_MessageBox4::setMessageDimensions(const engine::Size& size) {
    if (text_message) text_message->setDimensions(size);
}

engine::Size QZ_MessageBox4::getColorLayerSize() const {
    // This is the unscaled size: after scaleColorLayer(2) a strip 40 high still reports 40, though
    // it is drawn 52 high.
    return colorLayer ? colorLayer->getContentSize() : engine::Size::ZERO;
}

bool QZ_MessageBox4::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    QZ_BIND_MEMBER("text_message", engine::LabelTTF*, text_message);
    QZ_BIND_MEMBER("colorLayer", engine::LayerColor*, colorLayer);
    return false;
}

void QZ_MessageBox4::scaleColorLayer(float lines) { scaleStrip(colorLayer, lines); }
