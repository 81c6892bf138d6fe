#include "UiLayouts.h"

namespace uilayouts {

using engine::LayoutNodeBuilder;

engine::LayoutBuilder warningHeader(float width, float height) {
    return engine::LayoutBuilder(
        LayoutNodeBuilder("Node")
            .contentSize(width, height)
            .child(LayoutNodeBuilder("LabelTTF").member("headerInfo").fontName("Hei").fontSize(20).string("")
                       .color(engine::Color3B(200, 200, 200)))
            .child(LayoutNodeBuilder("Node").member("m_pNode").contentSize(width, height)));
}

}  // namespace uilayouts
