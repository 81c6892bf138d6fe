// One talent tree ("page" of "xml/talent_page_data.xml").
#pragma once

#include <string>

struct stTalentTreeData {
    int type = 0;             // tree id, the server's
    int costId = 0;           // item paid to open the tree
    int costNumber = 0;       // how many of it
    int needTalentStone = 0;  // total talent level over all trees needed first; 0 for none
    std::string name;
    std::string ccbi;  // layout of the tree's page
};
