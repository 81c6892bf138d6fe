// Reads the banner's nine broadcast pushes into queued messages.
#pragma once

#include <cstdint>

class QZ_HeadMessage;
class ReplyReader;
class SerBuffer;

// The banner's own reader (the 10308 parameters are not the server parameter lists of
// ParamListParser). Reads tolerate cut messages: what is missing stays empty or zero, and a field cut in its
// middle ends the reading.
class QZ_HeadMessageReader {
public:
    // A new autoreleased message of that number read from the body at the buffer's read
    // position, or null for a number the banner does not take.
    static QZ_HeadMessage* read(uint16_t number, SerBuffer& buffer);
    // The parameters of a 10308 notice appended to the message's items; reading stops at a cut
    // parameter or a record code of unknown length. The count is bounded by the bytes left.
    static void readNoticeParams(SerBuffer& buffer, QZ_HeadMessage* message);
    static void readNoticeParams(ReplyReader& reader, QZ_HeadMessage* message);
};
