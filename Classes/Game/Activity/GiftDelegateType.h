// The local event types of the red-packet manager's dispatcher.
#pragma once

enum GiftDelegateType : int {
    kGiftRefreshActivity = 1,  // not sent by the manager: the event screen refreshes the activities
    kGiftRedraw = 2,           // not sent by the manager: the event screen redraws
    kGiftFriendList = 3,       // the friend list came
    kGiftSent = 4,             // a send succeeded
    kGiftSendLog = 5,          // the send log came
    kGiftOpenLog = 6,          // the receive log came
    kGiftOpened = 7,           // an open succeeded; the buffer stands at the reward body
    kGiftUnopenedUpdate = 9,   // the unopened count was pushed
};
