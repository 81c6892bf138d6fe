// The lite toast of the message service: a text on a coloured strip that plays its timeline once
// and goes away.
#pragma once

#include <string>

#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_MessageBoxBase.h"

namespace engine {
class LabelTTF;
class LayerColor;
}

// Layout "ccbfiles/gui_warning_messagelite.ccbi": the label text_message on the colour layer
// colorLayer, the timeline "Default Timeline" (its end ends the toast). It takes no touches and
// stays at the origin, so its layout covers the window from the bottom-left corner.
class QZ_MessageBox4 : public QZ_MessageBoxBase {
public:
    static constexpr const char* kLayout = "ccbfiles/gui_warning_messagelite.ccbi";
    static constexpr const char* kTimeline = "Default Timeline";

    ENGINE_CREATE_FUNC(QZ_MessageBox4)
    ~QZ_MessageBox4() override;
    bool init() override;

    // Shows the text and starts the timeline, whose end removes the toast with cleanup.
    void set(const char* text);
    // The strip's vertical scale by the number of lines (QZ_MessageBoxBase::scaleStrip).
    void scaleColorLayer(float lines);
    void setMessageDimensions(const engine::Size& size);
    engine::Size getColorLayerSize() const;

    const std::string& getText() const { return m_text; }
    engine::LabelTTF* getTextLabel() const { return text_message; }
    engine::LayerColor* getColorLayer() const { return colorLayer; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    engine::LabelTTF* text_message = nullptr;
    engine::LayerColor* colorLayer = nullptr;
    std::string m_text;
};
