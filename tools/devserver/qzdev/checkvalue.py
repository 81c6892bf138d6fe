"""The check value every request carries, computed as the client does, to check it.

x = (a*x + b) taken modulo 2**32 and read as a signed 32-bit number, its remainder by m truncated
toward zero (so it keeps the sign), low 16 bits. Unseeded: x = a = b = 0, m = 1, so every value
is 0. A modulus of 0 keeps a*x + b whole (the client's guard). Heartbeats carry 0 and do not
advance it; the seeds come with the version check's reply 12302, in the order a, b, m, x.
"""


class CheckValues:
    def __init__(self):
        self.x, self.a, self.b, self.m = 0, 0, 0, 1
        self.seeded = False
        self.negative_steps = 0   # steps where a*x + b read as a negative 32-bit number

    def seed(self, x, a, b, m):
        self.x, self.a, self.b, self.m = x & 0xFFFF, a & 0xFFFF, b & 0xFFFF, m & 0xFFFF
        self.seeded = True

    def next(self):
        """Advances the generator; (the new value, whether the step went through a negative sum)."""
        total = (self.a * self.x + self.b) & 0xFFFFFFFF
        signed = total - (1 << 32) if total & 0x80000000 else total
        if self.m == 0:
            rest = signed
        else:
            rest = abs(signed) % self.m
            if signed < 0:
                rest = -rest
        self.x = rest & 0xFFFF
        negative = signed < 0
        if negative:
            self.negative_steps += 1
        return self.x, negative

    def describe(self):
        return "a=%d b=%d m=%d x=%d" % (self.a, self.b, self.m, self.x)
