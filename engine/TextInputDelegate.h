// What a widget that takes typed text answers to the text input (the keyboard).
#pragma once

#include <cstddef>
#include <string>

namespace engine {

// The attach and detach questions let a widget or its delegate refuse; the did-hooks follow a
// change. insertText may hold a line feed ("\n"): the return key.
class TextInputDelegate {
public:
    virtual ~TextInputDelegate() = default;

    virtual bool canAttachWithIME() { return true; }
    virtual void didAttachWithIME() {}
    virtual bool canDetachWithIME() { return true; }
    virtual void didDetachWithIME() {}

    virtual void insertText(const char* text, size_t length) = 0;
    virtual void deleteBackward() = 0;
    virtual const std::string& getContentText() const = 0;
};

}  // namespace engine
