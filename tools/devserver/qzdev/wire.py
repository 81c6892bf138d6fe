"""Big-endian field encoding of the game protocol, written independently of the client."""
import struct


class Writer:
    """Builds a message body field by field."""

    def __init__(self):
        self.parts = []

    def u8(self, v):
        self.parts.append(struct.pack(">B", v & 0xFF))
        return self

    def u16(self, v):
        self.parts.append(struct.pack(">H", v & 0xFFFF))
        return self

    def u32(self, v):
        self.parts.append(struct.pack(">I", v & 0xFFFFFFFF))
        return self

    def u64(self, v):
        self.parts.append(struct.pack(">Q", v & 0xFFFFFFFFFFFFFFFF))
        return self

    i8, i16, i32, i64 = u8, u16, u32, u64

    def string(self, s):
        b = s.encode("utf-8") if isinstance(s, str) else bytes(s)
        if len(b) > 0xFFFF:
            raise ValueError("string over 65535 bytes")
        self.parts.append(struct.pack(">H", len(b)) + b)
        return self

    def raw(self, b):
        self.parts.append(bytes(b))
        return self

    def bytes(self):
        return b"".join(self.parts)


class Reader:
    """Reads a request body; a short read raises ShortRead, which the server logs."""

    class ShortRead(Exception):
        pass

    def __init__(self, data):
        self.data = data
        self.pos = 0

    def remaining(self):
        return len(self.data) - self.pos

    def _take(self, n):
        if self.remaining() < n:
            raise Reader.ShortRead("need %d bytes, %d left" % (n, self.remaining()))
        b = self.data[self.pos:self.pos + n]
        self.pos += n
        return b

    def u8(self):
        return self._take(1)[0]

    def u16(self):
        return struct.unpack(">H", self._take(2))[0]

    def u32(self):
        return struct.unpack(">I", self._take(4))[0]

    def u64(self):
        return struct.unpack(">Q", self._take(8))[0]

    def i8(self):
        return struct.unpack(">b", self._take(1))[0]

    def i16(self):
        return struct.unpack(">h", self._take(2))[0]

    def i32(self):
        return struct.unpack(">i", self._take(4))[0]

    def i64(self):
        return struct.unpack(">q", self._take(8))[0]

    def string(self):
        n = self.u16()
        return self._take(n).decode("utf-8", "replace")
