#include "Game/General/QZ_NodeRebornIntro.h"

#include "Game/Role/QZ_RoleData.h"
#include "Game/UI/QZ_LayoutBinding.h"
#include "Game/UI/QZ_LayoutFile.h"
#include "engine/LabelTTF.h"

QZ_NodeRebornIntro::~QZ_NodeRebornIntro() {
    engine::safeRelease(m_pLabelIntro);
    engine::safeRelease(m_pNodeSize);
}

bool QZ_NodeRebornIntro::init() {
    if (!QZ_LayerWindow::init()) return false;
    QZ_LayoutFile::readInto(this, kLayout, this);
    return true;
}

bool QZ_NodeRebornIntro::onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName,
                                                    engine::Node* node) {
    QZ_BIND_BASE(QZ_LayerWindow);
    QZ_BIND_MEMBER("m_pLabelIntro", engine::LabelTTF*, m_pLabelIntro);
    QZ_BIND_MEMBER("m_pNodeSize", engine::Node*, m_pNodeSize);
    return false;
}

std::string QZ_NodeRebornIntro::breakLines(std::string text) {
    size_t out = 0;
    for (size_t in = 0; in < text.size(); ++in) {
        if (text[in] == '\\' && in + 1 < text.size() && text[in + 1] == 'n') {
            text[out++] = '\n';
            ++in;
        } else {
            text[out++] = text[in];
        }
    }
    text.resize(out);
    return text;
}

void QZ_NodeRebornIntro::setRebornNum(int index) {
    const std::vector<RebornTemplete*>& rows = QZ_RoleData::getInstance()->getRebornTempleteArray();
    if (index < 0 || static_cast<size_t>(index) >= rows.size() || !m_pLabelIntro) return;
    m_pLabelIntro->setString(breakLines(rows[index]->getRebornIntro()));
}

engine::Size QZ_NodeRebornIntro::getNodeSize() const {
    return m_pNodeSize ? m_pNodeSize->getContentSize() : engine::Size();
}
