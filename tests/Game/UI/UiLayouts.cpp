/*
 * Builds the window layouts of the toolkit's tests as node trees in code. The public functions put
 * named children under one root node and return the tree in a LayoutBuilder; nothing is written
 * here, so the caller has to store the result under the file name its window loads. Member names
 * and selectors are the contract with the windows, which bind to them by string, so renaming one
 * here breaks the binding. The small helpers in the unnamed namespace produce the labels, buttons
 * and menus that recur.
 */
#include "UiLayouts.h"

namespace uilayouts {

using engine::LayoutNodeBuilder;

namespace {

// Touch up inside.
constexpr unsigned kUpInside = 32;

// Labels built here get font size 12. Layouts that need another size, a colour or a hidden label
// spell the node out instead.
LayoutNodeBuilder label(const std::string& member, const std::string& text = "") {
    return LayoutNodeBuilder("LabelTTF").member(member).string(text).fontSize(12);
}

// With an empty `member` the button gets no name, so a window can reach it only through the
// selector it fires.
LayoutNodeBuilder button(const std::string& member, const std::string& selector) {
    LayoutNodeBuilder b("ControlButton");
    if (!member.empty()) b.member(member);
    return b.prop("title|1", "String", std::string("ok")).controlSelector(selector, kUpInside);
}

// The item's handler is a menu selector, bound through a different callback than the control
// selector of button(). A window must resolve the name as the matching kind.
LayoutNodeBuilder menuWith(const std::string& selector) {
    return LayoutNodeBuilder("Menu").child(LayoutNodeBuilder("MenuItemImage").menuSelector(selector));
}

}  // namespace

// Only the detail node takes the given size; the root gets none.
engine::LayoutBuilder commonHelp(float width, float height) {
    return engine::LayoutBuilder(LayoutNodeBuilder("Node")
                                     .child(LayoutNodeBuilder("Node").member("m_pNodeDetail").position(10, 20).contentSize(width, height))
                                     .child(menuWith("onCloseClick")));
}

// The "name" label starts with visible text, so a popup that leaves it alone can be told from one
// that fills or clears it. The share button has no member name.
engine::LayoutBuilder rewardOne() {
    return engine::LayoutBuilder(LayoutNodeBuilder("Node")
                                     .child(button("m_pBtnYes", "onCommitClicked"))
                                     .child(button("m_pBtnNo", "onCloseClicked"))
                                     .child(button("", "onShareClicked"))
                                     .child(LayoutNodeBuilder("Node").member("card"))
                                     .child(label("name", "layout name"))
                                     .child(label("m_pTitle", "title"))
                                     .child(label("m_pExp"))
                                     .child(label("m_pTime"))
                                     .child(label("m_pMoney"))
                                     .child(label("m_pCountDown")));
}

// Slots count from 1: i = 8 gives "node8" holding "icon8" and "name8". Icon and name are children
// of the slot node, so hiding the node hides the whole slot.
engine::LayoutBuilder rewardMore() {
    LayoutNodeBuilder root("Node");
    root.child(label("m_pTitle", "title")).child(label("m_pExp")).child(label("m_pTime"));
    for (int i = 1; i <= 8; ++i) {
        std::string n = std::to_string(i);
        root.child(LayoutNodeBuilder("Node").member("node" + n)
                       .child(LayoutNodeBuilder("Node").member("icon" + n))
                       .child(label("name" + n, "slot")));
    }
    // child() changes `root` in place, which is why its result can be dropped here and in the
    // loop.
    root.child(button("", "onCommitClicked"));
    return engine::LayoutBuilder(root);
}

// Slots count from 0, unlike those of rewardMore(), so the last of the ten is "node9" with "card9"
// and "name9".
engine::LayoutBuilder rewardTen() {
    LayoutNodeBuilder root("Node");
    for (int i = 0; i <= 9; ++i) {
        std::string n = std::to_string(i);
        root.child(LayoutNodeBuilder("Node").member("node" + n)
                       .child(LayoutNodeBuilder("Node").member("card" + n))
                       .child(label("name" + n, "slot")));
    }
    root.child(label("m_pMoney")).child(label("m_pCountDown"));
    root.child(button("", "onCommitClicked")).child(button("", "onBuyClicked")).child(button("", "onCloseClicked"));
    return engine::LayoutBuilder(root);
}

// "m_pNode" alone takes the given size. The confirm action hangs on a menu item, not on a control
// button.
engine::LayoutBuilder multiBox(float width, float height) {
    return engine::LayoutBuilder(LayoutNodeBuilder("Node")
                                     .child(LayoutNodeBuilder("Node").member("m_pNode").contentSize(width, height))
                                     .child(label("m_pExp"))
                                     .child(label("m_pTime"))
                                     .child(menuWith("onConfirmClick")));
}

// Root and scroll area share one size. The font size and colour of "headerInfo" matter to the
// header's tests: the colour is the default for message text, and the size of 20 gives the 10
// units per character on which their expected widths rest.
engine::LayoutBuilder warningHeader(float width, float height) {
    return engine::LayoutBuilder(
        LayoutNodeBuilder("Node")
            .contentSize(width, height)
            .child(LayoutNodeBuilder("LabelTTF").member("headerInfo").fontName("Hei").fontSize(20).string("")
                       .color(engine::Color3B(200, 200, 200)))
            .child(LayoutNodeBuilder("Node").member("m_pNode").contentSize(width, height)));
}

// "piece" and "m_pItemName" start hidden, so they show up only if the cell turns them on. The
// level, number and rank labels carry no text of their own.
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
