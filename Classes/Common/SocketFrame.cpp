/*
 * Brings plain and compressed frames to one message layout, flag byte first, so that messageNumber
 * reads both alike. The result is borrowed: it lasts only while the frame, or for a compressed one
 * scratch, is left unchanged.
 */
#include "Common/SocketFrame.h"

#include "Common/SimpleZlib.h"
#include "engine/Clock.h"
#include "engine/Log.h"

bool SocketFrame::decode(const uint8_t* frame, uint32_t length, std::vector<uint8_t>& scratch, const uint8_t*& data,
                         uint32_t& size) {
    data = nullptr;
    size = 0;
    if (length < kHeaderSize) {
        engine::log("SocketClient drops a frame of length %u: shorter than its header", length);
        return false;
    }
    uint8_t flag = frame[2];
    if (flag == 0) {
        data = frame + 2;
        // A plain frame of 12 bytes gives a message of 10.
        size = length - 2;
        return true;
    }
    uint32_t packed = length - 3;
    double start = engine::Clock::get()->now();
    scratch.resize(1);
    // The flag is put back in front by hand, since it lies outside the compressed stream.
    scratch[0] = flag;
    int32_t inflated = SimpleZlib::infv(frame + 3, packed, scratch, 1);
    if (inflated < 0) {
        engine::log("############################ \n SocketClient receive data unzip failed,leave this "
                    "package.origion:%d###########################",
                    static_cast<int>(packed));
        return false;
    }
    int costUs = static_cast<int>((engine::Clock::get()->now() - start) * 1e6);
    engine::log("################################## \n SocketClient receive data unzip success. origion size:%d,pack "
                "size :%d,vect size:%lu,cost time:%d us \n ##########################",
                static_cast<int>(packed), static_cast<int>(inflated), static_cast<unsigned long>(scratch.size()),
                costUs);
    if (inflated < 2) {
        engine::log("SocketClient drops a frame that inflated to %d bytes: no message number", static_cast<int>(inflated));
        return false;
    }
    // Taken only after inflating, because a vector that grows can move its bytes. An inflated size
    // of 2 gives a message of 3, the least messageNumber accepts.
    data = scratch.data();
    size = 1 + static_cast<uint32_t>(inflated);
    return true;
}
