// One icon of the main layer's trays, as "xml/index_icon.xml" lists it.
#pragma once

#include <string>

// TODO: stand-in record; the items subsystem owns the table reader.
class IndexIconInfo {
public:
    IndexIconInfo(int type, int id, std::string iconRes) : m_type(type), m_id(id), m_iconRes(std::move(iconRes)) {}
    int getType() const { return m_type; }               // the tray number
    int getId() const { return m_id; }                   // the icon number
    const std::string& getIconRes() const { return m_iconRes; }  // layout file under "ccbfiles/"

private:
    int m_type;
    int m_id;
    std::string m_iconRes;
};
