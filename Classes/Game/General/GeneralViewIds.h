// Message numbers, layouts, frames, tags and texts of the general views (icon, card, list, row,
// slot node, detail popup).
#pragma once

#include <cstdint>

namespace general_view {

// --- messages
// The list's stand-up replies (main line-up, lieutenants, unrivaled line-up).
constexpr uint16_t kStandupReply = 10408, kLieuStandupReply = 10453, kThroughStandupReply = 15709;
// The slot node's open-for-reputation requests and replies.
constexpr uint16_t kLieuUntie = 10456, kLieuUntieReply = 10457;
constexpr uint16_t kReinActive = 15304, kReinActiveReply = 15305;
// The detail popup's extra attributes of a line-up general.
constexpr uint16_t kGerDetail = 10416, kGerDetailReply = 10417;

// --- layouts
constexpr const char* kIconLayout = "ccbfiles/obj_general_icon.ccbi";
constexpr const char* kIcon2Layout = "ccbfiles/obj_general_icon2.ccbi";
constexpr const char* kCardLayout = "ccbfiles/obj_general_card.ccbi";
constexpr const char* kCardFirstLayout = "ccbfiles/obj_general_card3.ccbi";
constexpr const char* kListPickerLayout = "ccbfiles/gui_main_generallist.ccbi";
constexpr const char* kListFullLayout = "ccbfiles/gui_main_generallist1.ccbi";
constexpr const char* kRowLayout = "ccbfiles/obj_general_unit.ccbi";
constexpr const char* kSkillRowLayout = "ccbfiles/obj_skill_unit.ccbi";
constexpr const char* kFeedListLayout = "ccbfiles/gui_enhance_gerlist.ccbi";
constexpr const char* kDetailLayout = "ccbfiles/gui_general_information.ccbi";
constexpr const char* kSlotSkipper = "ccbfiles/obj_gerportrait_skipper.ccbi";
constexpr const char* kSlotAdd = "ccbfiles/obj_gerportrait_add.ccbi";
constexpr const char* kSlotLocked = "ccbfiles/obj_gerportrait_locked.ccbi";
constexpr const char* kSlotUntie = "ccbfiles/obj_gerassistant_untieprestige.ccbi";
constexpr const char* kSlotActivation = "ccbfiles/obj_gerportrait_activation.ccbi";
constexpr const char* kSlotAssisLocked = "ccbfiles/obj_gerassistant_locked.ccbi";
constexpr const char* kSlotAssisAdd = "ccbfiles/obj_gerassistant_add2.ccbi";
constexpr const char* kSlotUntie2 = "ccbfiles/obj_gerassistant_untieprestige2.ccbi";

// --- frames and sheets
constexpr const char* kCampSheet = "pic_1.plist";
constexpr const char* kCampFrame = "ico_camp_0.png";  // the tenth character is the camp digit
constexpr const char* kQualityFramePlain = "pic_bkg_item_quality_1.png";
constexpr const char* kQualityFramePlus = "pic_bkg_item_quality_2.png";
constexpr const char* kIconEliteFormat = "pic_icon_elite_%d.png";
constexpr const char* kCardEliteFormat = "pic_card_elite_%d.png";
// The detail popup's tab frames, cached under these names.
constexpr const char* kTabNormalFrame = "normalItem";
constexpr const char* kTabSelectFrame = "selectItem";
constexpr const char* kDefaultTimeline = "Default Timeline";

// --- tags and orders
constexpr int kRowTag = 1;           // a list row inside its table cell
constexpr int kDetailZOrder = 4;     // the detail popup on the running scene
constexpr int kFeedTableZOrder = 1;  // the feeding list's table inside its area

// --- numbers
constexpr uint64_t kProbeUid = UINT64_MAX;  // a row made for no general, to measure
constexpr uint64_t kTemplateUid = UINT64_MAX;  // the detail popup of a template
constexpr int kStars = 8;
constexpr int kCardStars = 5;
constexpr int kFeedChoiceMax = 8;
constexpr int kTutorialStepList = 211;
constexpr float kStandupWaitSeconds = 15.0f;
constexpr float kUnlockWaitSeconds = 15.0f;
constexpr float kDetailWaitSeconds = 600.0f;

// --- texts
constexpr const char* kStandupWaitText = "等待";
constexpr const char* kFeedFullText = "10000619";
constexpr const char* kRepuShortText = "10000153";
constexpr const char* kRepuShortText2 = "30000416";
constexpr const char* kUnlockConfirmText = "10000154";
constexpr const char* kUnlockTitle = "10000155";
constexpr const char* kUnlockCancel = "30000013";
constexpr const char* kLockedText = "10000156";
constexpr const char* kUnlockPriceText = "10000157";
constexpr const char* kUnlockPriceText2 = "10000158";
constexpr const char* kDetailWaitText = "10000299";

// Layer types of the general list (what the opener asks for).
enum ListType : int {
    kListMain = 0,
    kListLineup = 1,
    kListLevelUp = 2,
    kListRankUp = 3,
    kListRankUpCost = 4,
    kListFeed = 5,      // rows only: the feeding choice
    kListSell = 6,      // rows only: the sale list
    kListLetter = 7,
    kListEquip = 8,
    kListEvolution = 9,
    kListWanted = 10,   // rows only
    kListUnrivaled = 11,
};

}  // namespace general_view
