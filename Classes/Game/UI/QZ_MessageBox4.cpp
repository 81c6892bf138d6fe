#include "Game/UI/QZ_MessageBox4.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"

void QZ_MessageBox4::set(const char* text) {
    m_text = text ? text : "";
    runAction(engine::Sequence::create(engine::DelayTime::create(kShowSeconds), engine::RemoveSelf::create(true),
                                       nullptr));
}
