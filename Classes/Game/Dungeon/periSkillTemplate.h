// One row of "xml/treeace/treeaceskill.xml": a skill tier and its description.
#pragma once

#include <string>

#include "Common/QZ_Property.h"
#include "engine/Ref.h"

class periSkillTemplate : public engine::Ref {
public:
    QZ_PROPERTY(int, SkillLv)
    QZ_PROPERTY(std::string, SkillDesc)
};
