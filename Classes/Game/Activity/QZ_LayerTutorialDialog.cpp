#include "Game/Activity/QZ_LayerTutorialDialog.h"

QZ_LayerTutorialDialog* QZ_LayerTutorialDialog::create(const std::string& text, bool left) {
    QZ_LayerTutorialDialog* dialog = create();
    if (!dialog) return nullptr;
    dialog->m_text = text;
    dialog->m_left = left;
    dialog->setTouchMode(engine::TouchMode::OneByOne);
    dialog->setTouchEnabled(true);
    return dialog;
}

void QZ_LayerTutorialDialog::setCallBack(engine::Ref* target, engine::SEL_CallFunc callback) {
    m_target = engine::WeakRef<engine::Ref>(target);
    m_callback = callback;
}

void QZ_LayerTutorialDialog::close() {
    if (m_closed) return;
    m_closed = true;
    engine::RetainScope keep(this);
    engine::Ref* target = m_target.get();
    if (target && m_callback) (target->*m_callback)();
    removeFromParentAndCleanup(true);
}

void QZ_LayerTutorialDialog::ccTouchEnded(engine::Touch*, engine::Event*) { close(); }
