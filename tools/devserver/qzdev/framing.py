"""Frames of the game protocol.

Request:  u16 total length (this field included), u8 flag 0, u16 message, u16 check value, fields.
Response: u16 total length, u8 flag, then either u16 message + fields (flag 0) or one zlib stream of
          them (flag non-zero).
"""
import struct
import zlib

HEADER_REQUEST = 7
MAX_FRAME = 0xFFFF


class FrameError(Exception):
    pass


def recv_exact(sock, n):
    buf = bytearray()
    while len(buf) < n:
        chunk = sock.recv(n - len(buf))
        if not chunk:
            return None
        buf.extend(chunk)
    return bytes(buf)


class Request:
    """One request frame as read: its number, check value and body, or the reason it is skipped
    (a frame shorter than the request header, or with a flag: requests are never compressed)."""

    def __init__(self, message=0, check=0, body=b"", skip=None, length=0):
        self.message = message
        self.check = check
        self.body = body
        self.skip = skip
        self.length = length


def read_request(sock):
    """The next Request, or None when the peer closed. A frame whose length is below 2 cannot be
    skipped (the stream cannot be followed past it): FrameError."""
    head = recv_exact(sock, 2)
    if head is None:
        return None
    length = struct.unpack(">H", head)[0]
    if length < 2:
        raise FrameError("frame length %d is shorter than the length field itself: nothing to skip" % length)
    rest = recv_exact(sock, length - 2)
    if rest is None:
        return None
    if length < HEADER_REQUEST:
        return Request(skip="frame of %d bytes is shorter than the request header (%d bytes)"
                       % (length, HEADER_REQUEST), length=length)
    flag, message, check = struct.unpack(">BHH", rest[:5])
    if flag != 0:
        return Request(message, check, skip="request %d has flag %d (requests are never compressed)"
                       % (message, flag), length=length)
    return Request(message, check, rest[5:], length=length)


def encode_reply(message, body=b"", compress=False):
    payload = struct.pack(">H", message) + body
    if compress:
        payload = zlib.compress(payload)
        flag = 1
    else:
        flag = 0
    total = 3 + len(payload)
    if total > MAX_FRAME:
        raise FrameError("reply %d is %d bytes, over one frame" % (message, total))
    return struct.pack(">HB", total, flag) + payload


def encode_request(message, body=b"", check=0):
    """Used by the dev server's own tests to play a client."""
    total = HEADER_REQUEST + len(body)
    return struct.pack(">HBHH", total, 0, message, check) + body
