// One function icon of a main-screen tray: its id, tray and layout file.
#pragma once

#include <string>

#include "Common/QZ_Property.h"

// "xml/index_icon.xml": an "Icon" row of an "IndexIcon" tray; held by value in its tray's list.
class IndexIconInfo {
public:
    virtual ~IndexIconInfo() = default;

    QZ_PROPERTY(int, Type)
    QZ_PROPERTY(int, Id)
    QZ_PROPERTY(std::string, IconRes)
};
