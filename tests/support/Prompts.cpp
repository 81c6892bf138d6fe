/*
 * Gives tests access to the shared message service's record of calls and presses its confirm box
 * by calling the click handlers directly, with no touch event.
 */
#include "support/Prompts.h"

#include <gtest/gtest.h>

#include "Game/UI/QZ_Message.h"
#include "Game/UI/QZ_MessageBox2.h"
#include "engine/Node.h"

namespace testsupport {

std::string promptTranscript() { return QZ_Message::sharedQZ_Message()->transcript(); }

void clearPromptCalls() { QZ_Message::sharedQZ_Message()->clearCalls(); }

bool promptedLine(const std::string& line) {
    for (const std::string& call : QZ_Message::sharedQZ_Message()->calls())
        if (call == line) return true;
    return false;
}

QZ_MessageBox2* confirmBoxOn(engine::Node* scene) {
    return scene ? dynamic_cast<QZ_MessageBox2*>(scene->getChildByTag(QZ_Message::kTagBox)) : nullptr;
}

// A one-button box confirms through a different handler. The assertion returns only from this
// helper, so after a missing box the calling test carries on.
void pressBoxFirst(QZ_MessageBox2* box) {
    ASSERT_NE(box, nullptr) << "no confirm box";
    if (box->hasTwoButtons())
        box->onConfirmClicked(nullptr);
    else
        box->onConfirmClicked2(nullptr);
}

void pressBoxSecond(QZ_MessageBox2* box) {
    ASSERT_NE(box, nullptr) << "no confirm box";
    box->onBackClicked(nullptr);
}

}  // namespace testsupport
