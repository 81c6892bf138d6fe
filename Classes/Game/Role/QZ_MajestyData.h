// The lord's talents: here only the portrait table of the talent pictures.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"

// TODO: stand-in of the lord talent data; the talent subsystem replaces it with the talent pages,
// the opening costs, the role's talent state and the talent messages. Here the portrait rows of
// "xml/pic_level.xml" ("pic" rows of "id" and "icon"), read when the store is made.
class QZ_MajestyData : public engine::Ref {
public:
    static QZ_MajestyData* getInstance();
    static void destroyInstance();

    // The icon of the first picture row of that id; "" (logged "can not find this pic") when none.
    std::string getPicById(int id) const;

private:
    QZ_MajestyData();
    std::vector<std::pair<int, std::string>> m_pictures;
};
