// The mail entry of the main layer.
#pragma once

#include "Game/UI/QZ_PlaceholderWindow.h"

// TODO: stand-in until the mail subsystem builds the entry; the main layer marks it dirty on its
// redraws.
class QZ_MailEnter : public QZ_PlaceholderWindow {
public:
    static QZ_MailEnter* create() { return make<QZ_MailEnter>("QZ_MailEnter"); }
};
