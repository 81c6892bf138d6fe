// The rich text box: shows a marked-up text in rows within a width.
#pragma once

#include "Game/UI/sRbfContent.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
}

// TODO: stand-in of the rich text box; the UI toolkit's version parses the markup, breaks rows and
// scrolls. Here the text is shown as one plain label wrapped at the lock width (font size 14), and
// the real height is that label's height.
class RichBox : public engine::Layer {
public:
    static constexpr float kFontSize = 14.0f;

    ENGINE_CREATE_FUNC(RichBox)
    bool init() override;

    sRbfContent& getRbContent() { return m_content; }
    // Lays the content out again.
    void reparse();
    // The height the text needs at the lock width.
    float calculateRealHeight() const;

private:
    sRbfContent m_content;
    engine::LabelTTF* m_label = nullptr;  // a child
};
