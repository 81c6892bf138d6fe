#include "Game/UI/QZ_MessageBox3.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/Sequence.h"

bool QZ_MessageBox3::init() {
    if (!Layer::init()) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

void QZ_MessageBox3::closeAfter(float seconds) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::FadeOut::create(0.2f),
                                       engine::RemoveSelf::create(true), nullptr));
}
