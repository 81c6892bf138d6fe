// Small drawing helpers the blood war's screens share.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"
#include "engine/Selectors.h"

namespace engine {
class Node;
class LabelTTF;
}  // namespace engine
class TableView;
class TableViewDataSource;
class TableViewDelegate;

namespace BloodWarView {
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kGreen{0, 255, 0};

// Each does nothing for a missing node.
void show(engine::Node* node, bool visible);
void setText(engine::LabelTTF* label, const std::string& text);
void setNumber(engine::LabelTTF* label, long long value);
// The camp frame of the kingdom (1 to 10) on the sprite; another kingdom shows none (logged).
void showKingdom(engine::Node* sprite, int kingdom);
// The skill's quality tint: the unit of key quality + quality / 10.
void tintSkill(engine::Node* node, int quality);
// The language text of the key: a toast.
void toastKey(const char* key);
// The two-button box: that title and text key, confirm "90000204", cancel "90000205".
void askKeys(const char* title, const char* text, engine::Ref* target, engine::SEL_MenuHandler confirm);
// Adds the popup to the running scene at z-order 4.
void showPopup(engine::Node* popup);
// A vertical list filled from the top with the host's size, added to the host; none without one.
TableView* makeList(engine::Node* host, TableViewDataSource* source, TableViewDelegate* delegate);
// Detaches the list from a screen that is going.
void dropList(TableView* list);
// The child of the node's tree bound as that member name, or none.
engine::Node* member(engine::Node* root, const std::string& name);
}  // namespace BloodWarView
