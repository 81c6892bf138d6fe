// What a screen implements to receive the text typed into the message service's edit-box prompt.
#pragma once

class QZ_MessageEditDeleate {
public:
    virtual ~QZ_MessageEditDeleate() = default;
    virtual void setString(const char* text) = 0;
};
