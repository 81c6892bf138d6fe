// The rune slot and the two attributes of one rune template.
#pragma once

#include <cstdint>

// "xml/item/runeinfo.xml", element "Rune". runeType (1 to 6) is also the slot the rune is set in.
struct RuneBaseConfig {
    uint16_t itemTypeID = 0;
    uint8_t runeType = 0;
    uint8_t runeType1 = 0;
};
