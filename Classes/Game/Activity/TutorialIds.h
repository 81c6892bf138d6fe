// Message numbers, the table, the layouts and the step numbers of the guided tutorial.
#pragma once

#include <cstddef>
#include <cstdint>

namespace TutorialMsg {
constexpr uint16_t kGetState = 10153;  // cs_role_get_guide_state (u8 tutorial type)
constexpr uint16_t kGetStateReply = 10154;
constexpr uint16_t kSetState = 10155;  // cs_role_set_guide_state (u16 status, u8 tutorial type)
constexpr uint16_t kSetStateReply = 10156;
}  // namespace TutorialMsg

namespace TutorialIds {
constexpr const char* kTable = "xml/tutorial/tutorial.xml";
constexpr const char* kPointerLayout = "ccbfiles/obj_tutorial_pos.ccbi";
constexpr const char* kSkipLayout = "ccbfiles/obj_tutorial_skip.ccbi";
constexpr const char* kDialogLayout = "ccbfiles/gui_story_dialog.ccbi";

// The two guides: the new-player guide (steps 1 to 108, finished at 109) and the PvP guide
// (part 1 steps 200 to 208, finished at 209; part 2 steps 210 to 249, finished at 250).
constexpr uint8_t kTypeGreenhand = 0;
constexpr uint8_t kTypePvp = 1;
constexpr int kTypeCount = 4;
constexpr int kGreenhandLast = 108;
constexpr int kGreenhandDone = 109;
constexpr int kPvpFirst = 200;
constexpr int kPvpPart1Last = 208;
constexpr int kPvpPart1Done = 209;
constexpr int kPvpPart2First = 210;
constexpr int kPvpLast = 249;
constexpr int kPvpDone = 250;
// The last steps of each guide, and the steps after which the window base waits to be asked.
constexpr int kGreenhandEndStep = 35;
constexpr int kPvpPart1EndStep = 203;
constexpr int kPvpEndStep = 213;
constexpr int kQuietStepDaily = 50;
// A guide runs only for a role up to this level.
constexpr int kMaxRoleLevel = 10;
// A row of this type is a dialog step; tags from kStoryTag on open the story dialog.
constexpr int kDialogRowType = 2;
constexpr int kStoryTag = 2000;
// Touch priority of the layers' buttons, above the message service's boxes.
constexpr int kLayerTouchPriority = -129;
// The story dialog's text buffer (the last byte is its terminator).
constexpr size_t kTextBufferBytes = 1024;
}  // namespace TutorialIds
