// What a parent of the scrolling message list implements to learn that the list has gone.
#pragma once

class QZ_MsgListDelegate {
public:
    virtual ~QZ_MsgListDelegate() = default;
    // Called after the last line has moved out, before the list removes itself.
    virtual void onListRemoved() = 0;
};
