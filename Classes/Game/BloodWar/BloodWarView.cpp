/*
 * Small helpers through which the blood war's screens change nodes, show messages and build lists.
 * They hold no state; the screens own the nodes and pass them in. Most do nothing when a node is
 * missing, so a layout without some member still works. A screen that calls makeList has to call
 * dropList before it goes, since the list calls back into its source and delegate.
 */
#include "Game/BloodWar/BloodWarView.h"

#include "Common/QZ_TextMgr.h"
#include "Common/TableView.h"
#include "Game/General/GerDisplay.h"
#include "Game/UI/QZ_Message.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Scene.h"

namespace BloodWarView {

void show(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void setText(engine::LabelTTF* label, const std::string& text) {
    if (label) label->setString(text);
}

// Goes through setText, which has the null check.
void setNumber(engine::LabelTTF* label, long long value) { setText(label, std::to_string(value)); }

void showKingdom(engine::Node* sprite, int kingdom) {
    // Kingdoms outside 1 to 10 have no camp frame; returning here leaves the sprite with the frame
    // it already shows.
    if (kingdom < 1 || kingdom > 10) {
        engine::log("bloodwar: no camp frame for kingdom %d", kingdom);
        return;
    }
    GerDisplay::showCamp(sprite, kingdom);
}

void tintSkill(engine::Node* node, int quality) {
    engine::log("skill Quality():%d,", quality);
    // tint reports whether it applied something, which decides the second log line.
    if (GerDisplay::tint(node, quality, quality)) engine::log("skill Quality() pdc");
}

void toastKey(const char* key) { QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(key).c_str()); }

// The last argument is the cancel handler; it is null, so cancelling calls nothing on the target.
void askKeys(const char* title, const char* text, engine::Ref* target, engine::SEL_MenuHandler confirm) {
    QZ_Message::sharedQZ_Message()->showMessage(QZ_TextMgr::getText(title).c_str(), QZ_TextMgr::getText(text).c_str(),
                                                QZ_TextMgr::getText("90000204").c_str(),
                                                QZ_TextMgr::getText("90000205").c_str(), target, confirm, nullptr);
}

void showPopup(engine::Node* popup) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene the popup is not added, and the caller is not told.
    if (popup && scene) scene->addChild(popup, 4);
}

TableView* makeList(engine::Node* host, TableViewDataSource* source, TableViewDelegate* delegate) {
    if (!host) return nullptr;
    // The view takes the host's size as it is now, so the host must have its final size before
    // this call.
    TableView* list = TableView::create(source, host->getContentSize());
    list->setDirection(engine::ScrollViewDirection::Vertical);
    list->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
    list->setDelegate(delegate);
    host->addChild(list);
    return list;
}

void dropList(TableView* list) {
    if (!list) return;
    // The list may outlive the screen that serves as its delegate and source; with both cleared it
    // can't call into a destroyed object.
    list->setDelegate(nullptr);
    list->setDataSource(nullptr);
}

// Searches depth first and tests the root itself before its children. A name used twice yields the
// first in that order, so a match deep under the first child wins over a direct second child.
engine::Node* member(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (root->getLayoutName() == name) return root;
    if (root->getChildren())
        for (engine::Ref* o : *root->getChildren())
            if (engine::Node* n = member(static_cast<engine::Node*>(o), name)) return n;
    return nullptr;
}

}  // namespace BloodWarView
