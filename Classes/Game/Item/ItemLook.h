// How the item views dress their nodes: pictures named by templates, quality colours and frames.
#pragma once

#include <string>

#include "engine/Color.h"

namespace engine {
class LabelTTF;
class Node;
class Sprite;
}  // namespace engine

// Shared by the icon, the card, the detail popup and the rows. Main thread only.
class ItemLook {
public:
    // The template's picture (its "icon" or "card" file) as the sprite's whole frame. Data names a
    // file, so only a name the updater would accept (relative, no "..", no backslash) is read, and
    // only through the file utilities; false (logged) when refused or not found.
    static bool applyPicture(engine::Sprite* sprite, const std::string& file);
    // The "r", "g", "b" of the "quality.xml" row; false when there is no row.
    static bool qualityColor(int index, engine::Color3B& out);
    // Colours the node with that row; a missing row leaves the node's colour.
    static void applyQuality(engine::Node* node, int index);
    // The text on the label in that row's colour: a LabelFX's fill colour, another label's colour; a
    // missing row leaves the colour.
    static void showQualityText(engine::LabelTTF* label, const std::string& text, int index);
    // The frame of the frame cache as the sprite's frame; a name the cache lacks changes nothing.
    static bool applyFrame(engine::Sprite* sprite, const std::string& frameName);
};
