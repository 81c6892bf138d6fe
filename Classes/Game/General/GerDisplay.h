// The display rules every general view shares: quality tint, elite frame, camp icon, pictures,
// unique-skill marks and the red rank stars.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Color.h"

namespace engine {
class Node;
}

// One place for the rules of the icon, the card, the list row, the slot node and the detail
// popup. Every node argument may be none (a member the layout lacks): the rule then does nothing
// for it. Main thread only.
class GerDisplay {
public:
    // The colour of unit star + rank / 10 of the description section "quality.xml"; false (out
    // untouched) without that unit.
    static bool qualityColor(int star, int rank, engine::Color3B& out);
    // Tints the node with that colour; without the unit the node keeps its colour. True when tinted.
    static bool tint(engine::Node* node, int star, int rank);

    // The elite frame number: 0 (none) below rank 2, 3 for ranks 2-4, 2 for 5-9, 1 from 10.
    static int eliteFrame(int rank);
    // Hides the mark below rank 2; else shows it with the frame of that number named by the
    // format ("pic_icon_elite_%d.png"); a frame the cache lacks leaves the layout's picture.
    static void showElite(engine::Node* mark, int rank, const char* format);

    // "ico_camp_0.png" with its tenth character (the digit) replaced by '0' + kingdom - 1.
    static std::string campFrameName(int kingdom);
    // The camp frame of "pic_1.plist" (added to the frame cache first) on the sprite; a frame the
    // sheet lacks is logged by its name and the sprite keeps its picture.
    static void showCamp(engine::Node* sprite, int kingdom);

    // The picture file, read through the texture cache, as the sprite's frame (the whole
    // texture); nothing when the file cannot be read.
    static void showPicture(engine::Node* sprite, const char* file);
    // A frame of the cache on the sprite, when the cache has it; true when shown.
    static bool showFrame(engine::Node* sprite, const char* frameName);

    // The unique-skill marks (nothing unless both exist): both hidden when the general type has
    // no configuration; else the active mark shows when the skill is active and the inactive one
    // when not. Role 0 asks about the player's own generals, another role about that player's.
    static void showUniqueSkill(engine::Node* inactive, engine::Node* active, uint16_t type, uint32_t roleId);

    // How many red rank marks follow the star marks: star + k for k = 1 to 3 while
    // rank >= 10 k and star + k <= 8.
    static int redStarCount(int star, int rank);
    // The red of those marks.
    static engine::Color3B redStar() { return engine::Color3B(255, 0, 0); }
    // Eight star marks: marks above the star count hidden, then the red rank marks shown in red.
    static void showStars(engine::Node* const (&stars)[8], int star, int rank, bool withRed);
};
