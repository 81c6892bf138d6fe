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

engine::LayoutBuilder itemIcon() {
    LayoutNodeBuilder root("Node");
    root.child(LayoutNodeBuilder("Node").member("cellSize").contentSize(60, 70))
        .child(LayoutNodeBuilder("Sprite").member("ItemIcon"))
        .child(LayoutNodeBuilder("Node").member("piece").visible(false))
        .child(LayoutNodeBuilder("LabelTTF").member("m_pItemName").string("name").fontSize(12).visible(false))
        .child(LayoutNodeBuilder("Sprite").member("IconFrame").contentSize(50, 50))
        .child(LayoutNodeBuilder("LabelTTF").member("ItemLevel"))
        .child(LayoutNodeBuilder("LabelTTF").member("ItemNum"))
        .child(LayoutNodeBuilder("LabelTTF").member("ItemRank"))
        .child(LayoutNodeBuilder("Node").member("moreinfo"))
        .child(LayoutNodeBuilder("Sprite").member("time"));
    return engine::LayoutBuilder(root);
}

}  // namespace uilayouts
