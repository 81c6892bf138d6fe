#include "Game/Dungeon/QZ_NodeHulaoDamage.h"

#include "Common/QZ_Format.h"
#include "engine/LabelTTF.h"

QZ_NodeHulaoDamage* QZ_NodeHulaoDamage::create(uint64_t damage, const char* name) {
    auto* node = new QZ_NodeHulaoDamage();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->m_damage = damage;
    node->m_name = name ? name : "";
    if (engine::LabelTTF* label =
            engine::LabelTTF::create(QZ_Format::fill("%s -%llu", node->m_name.c_str(), damage), "Arial", 12))
        node->addChild(label);
    return engine::autoreleased(node);
}
