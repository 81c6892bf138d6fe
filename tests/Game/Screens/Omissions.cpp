// Classes that name a layout and have no row in the screen table, each with its reason.
#include "ScreenTable.h"

namespace screentest {

QZ_SCREEN_OMISSIONS(all) = {
    {"QZ_LayerWindowEx", "the base of layout windows: each subclass names its layout and has its own row"},
    {"QZ_MessageBoxBase", "the base of the message service's boxes, which have their rows"},
    {"QZ_LayoutFile", "the helper that reads a layout for an owner; not a screen"},
    {"CodeGenerator", "writes screen code from a layout; builds no node"},
    {"LoginIds", "constants of the login screens' layout names; not a class"},
    {"TVTIds", "constants of the three-versus-three layout names and messages; not a class"},
    {"TreasureIds", "constants of the treasure scramble's layout names and messages; not a class"},
};

}  // namespace screentest
