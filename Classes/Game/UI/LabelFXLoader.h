// Layout loader of LabelFX: the font label's properties plus fillColor and shadowColor (Color3),
// shadowBlur (Float) and shadowoffset (Size).
#pragma once

#include "Game/UI/LabelFX.h"
#include "engine/LabelTTFLoader.h"

// "fontName", "string", "fontSize", "dimensions", the alignments, "opacity" and "blendFunc" are the
// font label's and the sprite's, as for a LabelTTF. "color" only tints the sprite, as it does any
// sprite: the fill colour is "fillColor"'s, and the next redraw tints with it again.
class LabelFXLoader : public engine::LabelTTFLoader {
public:
    ENGINE_CREATE_FUNC(LabelFXLoader)
    ENGINE_LOADER_NODE(LabelFX)

    void onHandlePropTypeColor3(engine::Node* node, engine::Node* parent, const std::string& name,
                                const engine::Color3B& value, engine::LayoutReader* reader) override;
    void onHandlePropTypeFloat(engine::Node* node, engine::Node* parent, const std::string& name, float value,
                               engine::LayoutReader* reader) override;
    void onHandlePropTypeSize(engine::Node* node, engine::Node* parent, const std::string& name,
                              const engine::Size& value, engine::LayoutReader* reader) override;
};
