// Layout loader of ButtonWithFX: the control button's properties (zoomOnTouchDown, title|N,
// titleTTF|N, titleTTFSize|N, titleColor|N, backgroundSpriteFrame|N, labelAnchorPoint,
// preferedSize) plus shadowBlur (Float), shadowoffset (Size) and shadowColor (Color3).
#pragma once

#include "Common/ButtonWithFX.h"
#include "engine/ControlButtonLoader.h"

class ButtonWithFXLoader : public engine::ControlButtonLoader {
public:
    ENGINE_CREATE_FUNC(ButtonWithFXLoader)
    ENGINE_LOADER_NODE(ButtonWithFX)

    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& name,
                              const engine::Size& value, engine::LayoutReader* reader) override;
    void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const std::string& name,
                                const engine::Color3B& value, engine::LayoutReader* reader) override;
};
