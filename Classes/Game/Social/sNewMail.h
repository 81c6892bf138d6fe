// The argument of a new mail: its text and its receiver.
#pragma once

#include <cstdint>
#include <string>

struct sNewMail {
    std::string content;
    uint32_t roleID = 0;  // the editor always passes 0 and names the receiver
    std::string name;
};
