// The guild pillage fight's result record.
#pragma once

#include <string>

// TODO: stand-in of the guild subsystem's record; only the two names the fight scene shows.
struct p_result_pillage {
    std::string attackName;
    std::string defenceName;
};
