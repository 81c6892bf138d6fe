/*
 * Builds a selectable icon cell: reading the layout binds its nodes, and the icon made for the
 * type id is put into one of them. The layout has to be read before the icon is added and the mark
 * hidden, since both steps work on bound nodes. A node the layout lacks is skipped, so a cell can
 * exist without its icon or mark.
 */
#include "Game/General/QZ_NodeEvolutionUnit.h"

#include "Game/General/EvolutionIds.h"
#include "Game/General/QZ_NodeGer.h"
#include "Game/Item/QZ_NodeItem.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"

QZ_NodeEvolutionUnit* QZ_NodeEvolutionUnit::create(uint16_t typeID, bool isItem) {
    if (typeID == 0) return nullptr;
    auto* unit = new QZ_NodeEvolutionUnit();
    return engine::autoreleasedIfInit(unit, unit->initUnit(typeID, isItem));
}

QZ_NodeEvolutionUnit::~QZ_NodeEvolutionUnit() {
    engine::safeRelease(m_pSize);
    engine::safeRelease(m_pActive);
    engine::safeRelease(m_pIcon);
}

bool QZ_NodeEvolutionUnit::initUnit(uint16_t typeID, bool isItem) {
    if (!QZ_LayerWindow::init()) return false;
    m_typeID = typeID;
    QZ_LayoutFile::readInto(this, evolution_ids::kUnitLayout, this);
    if (m_pIcon) {
        // A general is drawn with level 0 and rank 0, which QZ_NodeGer shows as a blank level and
        // no plus. An id missing from the generals' table gives no icon, and the cell is still
        // made with an empty holder.
        engine::Node* icon = isItem ? static_cast<engine::Node*>(QZ_NodeItem::create(typeID))
                                    : static_cast<engine::Node*>(QZ_NodeGer::create(typeID, 0, 0));
        if (icon) m_pIcon->addChild(icon);
    }
    setActive(false);
    return true;
}

bool QZ_NodeEvolutionUnit::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                     engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pSize", engine::Node*, m_pSize);
    QZ_BIND_MEMBER("m_pActive", engine::Node*, m_pActive);
    QZ_BIND_MEMBER("m_pIcon", engine::Node*, m_pIcon);
    return false;
}

engine::Size QZ_NodeEvolutionUnit::getSize() const { return m_pSize ? m_pSize->getContentSize() : engine::Size(); }

void QZ_NodeEvolutionUnit::setActive(bool on) {
    if (m_pActive) m_pActive->setVisible(on);
}

bool QZ_NodeEvolutionUnit::isActive() const { return m_pActive && m_pActive->isVisible(); }
