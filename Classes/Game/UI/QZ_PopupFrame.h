// Pieces the toolkit's popups share: the modal backdrop, the tap catcher and the layout's sounds.
#pragma once

#include <cstdint>
#include <string>

namespace engine {
class Node;
}

namespace QZ_PopupFrame {

// An emptied wait box at the window's centre that claims and swallows every touch at priority.
void addModalBackdrop(engine::Node* popup, int priority);
// A menu with one item of two window-sized empty nodes and no action, so taps outside the
// popup's buttons do nothing.
void addTapCatcher(engine::Node* popup);
// Hides the role-info header of the main scene (the running scene's child with tag 101), if any.
void hideRoleInfoHeader();
// Shows it again.
void showRoleInfoHeader();
// A duration as "%02d:%02d:%02d": hours (not wrapped at 24), minutes, seconds.
std::string hoursMinutesSeconds(uint32_t seconds);
// What a fight's result screen does as it goes: the background music of entry 0 of
// "background_music.xml" in a loop, the fight scene popped, unused frames and textures purged.
void leaveFightScene();
// Plays once the sound of entry n of "background_music.xml" (its "filepath").
void playSoundEffect(int n);

}  // namespace QZ_PopupFrame
