// The kingdom war's map screens on their shipped layouts, over the sample round of the shipped map
// (tests/support/QZWarSample.h): the six-city table, the texts as their keys.
#pragma once

#include <string>

#include "Game/CityWar/QZ_QZWarData.h"
#include "engine/LabelTTF.h"
#include "support/GameScreenFixture.h"
#include "support/NodeLookup.h"
#include "support/QZWarSample.h"

namespace testsupport {

constexpr uint32_t kQZWarOwnRole = 10001;

class QZWarMapFixture : public GameScreenFixture {
protected:
    void SetUp() override;
    QZ_QZWarData* war() { return QZ_QZWarData::getInstance(); }
    // 16302 with the stage and the sign-up flag.
    void info(uint8_t stage, uint8_t signedUp = 1);
    // The battlefield through the registry (the manager first, then the screens).
    void battleField(const QZWarField& field);
    void camp(uint32_t id, const std::vector<QZWarMarch>& marches, uint8_t tpCount = 0, uint8_t tpMax = 3);
    template <class T>
    static T* member(engine::Node* root, const char* name) {
        return dynamic_cast<T*>(findMember(root, name));
    }
    static std::string label(engine::Node* root, const char* name) {
        auto* l = member<engine::LabelTTF>(root, name);
        return l ? l->getString() : std::string("<none>");
    }
    static bool visible(engine::Node* root, const char* name) {
        engine::Node* n = findMember(root, name);
        return n && n->isVisible();
    }
    // The six-city table of the shipped map; cities as "id:name:bornpoint:n1,n2,..".
    void cityTable(const std::vector<std::string>& rows);
};

}  // namespace testsupport
