/*
 * Does exact arithmetic on 256-bit unsigned numbers held as eight 32-bit limbs, carrying through
 * 64-bit intermediates. Sums, products and left shifts that overflow become WIDE_MAX instead of
 * wrapping, and multiplication and division take a shortcut when both operands fit 64 bits. Longer
 * divisions go from divide to divide_small for a one-limb divisor and to divide_long for a longer
 * one. Counting the limbs in use first keeps the loops short and gives divide_long a divisor whose
 * top limb is not zero.
 */
#include "wide_integer.h"

namespace {

const std::uint64_t LIMB_BASE = std::uint64_t{1} << 32;

wide_uint saturated() {
    wide_uint a;
    for (std::uint32_t& l : a.limb)
        l = UINT32_MAX;
    return a;
}

// The number of limbs in use: 0 for zero.
int used_limbs(const wide_uint& a) {
    int n = wide_uint::LIMBS;
    while (n > 0 && a.limb[n - 1] == 0)
        n--;
    return n;
}

// Gives 32 for zero, but both callers pass the top limb in use, which is not zero.
int leading_zeros(std::uint32_t x) {
    int n = 0;
    for (std::uint32_t bit = 0x80000000u; bit && !(x & bit); bit >>= 1)
        n++;
    return n;
}

// Knuth's algorithm D (as in Hacker's Delight, divmnu) for a divisor of n >= 2 limbs and a
// dividend of m >= n limbs.
void divide_long(const wide_uint& u, int m, const wide_uint& v, int n, wide_uint& q, wide_uint& r) {
    // Shifting both numbers until the divisor's top bit is set leaves the quotient unchanged and
    // keeps each first guess at a quotient limb close. The right shifts by 32 - s work on 64-bit
    // values because s may be 0, and shifting a 32-bit value by 32 is undefined.
    const int s = leading_zeros(v.limb[n - 1]);
    std::uint32_t vn[wide_uint::LIMBS];
    std::uint32_t un[wide_uint::LIMBS + 1];
    for (int i = n - 1; i > 0; i--)
        vn[i] = static_cast<std::uint32_t>((std::uint64_t{v.limb[i]} << s) |
                                           (std::uint64_t{v.limb[i - 1]} >> (32 - s)));
    vn[0] = static_cast<std::uint32_t>(std::uint64_t{v.limb[0]} << s);
    // The dividend gets one more limb for the bits shifted out at its top; with s = 0 it is 0.
    un[m] = static_cast<std::uint32_t>(std::uint64_t{u.limb[m - 1]} >> (32 - s));
    for (int i = m - 1; i > 0; i--)
        un[i] = static_cast<std::uint32_t>((std::uint64_t{u.limb[i]} << s) |
                                           (std::uint64_t{u.limb[i - 1]} >> (32 - s)));
    un[0] = static_cast<std::uint32_t>(std::uint64_t{u.limb[0]} << s);

    q = wide_uint();
    for (int j = m - n; j >= 0; j--) {
        const std::uint64_t top = (std::uint64_t{un[j + n]} << 32) | un[j + n - 1];
        std::uint64_t qhat = top / vn[n - 1];
        std::uint64_t rhat = top % vn[n - 1];
        // The divisor's second limb corrects the guess, leaving it at most one too large. Once
        // rhat reaches 2^32 the test can no longer hold and rhat << 32 would lose bits, so the
        // loop stops.
        while (qhat >= LIMB_BASE || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            qhat--;
            rhat += vn[n - 1];
            if (rhat >= LIMB_BASE)
                break;
        }
        std::int64_t borrow = 0;
        std::int64_t t = 0;
        for (int i = 0; i < n; i++) {
            const std::uint64_t p = qhat * vn[i];
            t = static_cast<std::int64_t>(un[i + j]) - borrow - static_cast<std::int64_t>(p & 0xffffffffu);
            un[i + j] = static_cast<std::uint32_t>(t);
            // t >> 32 is 0 or negative, so subtracting it adds this limb's borrow to the high half
            // of the product. With a limb of 0, p = 1 and no borrow so far, t is -1: the limb
            // becomes 0xffffffff and the borrow 1.
            borrow = static_cast<std::int64_t>(p >> 32) - (t >> 32);
        }
        t = static_cast<std::int64_t>(un[j + n]) - borrow;
        un[j + n] = static_cast<std::uint32_t>(t);
        if (t < 0) { // qhat was one too large: add the divisor back
            qhat--;
            std::uint64_t carry = 0;
            for (int i = 0; i < n; i++) {
                const std::uint64_t sum = std::uint64_t{un[i + j]} + vn[i] + carry;
                un[i + j] = static_cast<std::uint32_t>(sum);
                carry = sum >> 32;
            }
            // The carry cancels the borrow that made t negative, so the wrap to 32 bits is
            // intended.
            un[j + n] = static_cast<std::uint32_t>(un[j + n] + carry);
        }
        q.limb[j] = static_cast<std::uint32_t>(qhat);
    }
    // The low n limbs now hold the remainder still shifted by s. With s = 0 the neighbouring limb
    // moves wholly above bit 31 and the mask drops it.
    r = wide_uint();
    for (int i = 0; i < n; i++)
        r.limb[i] = static_cast<std::uint32_t>((std::uint64_t{un[i]} >> s) |
                                               ((std::uint64_t{un[i + 1]} << (32 - s)) & 0xffffffffu));
}

// a (of `limbs` limbs) times one limb.
wide_uint times_limb(const wide_uint& a, int limbs, std::uint32_t b) {
    wide_uint product;
    std::uint64_t carry = 0;
    for (int i = 0; i < limbs; i++) {
        const std::uint64_t t = std::uint64_t{a.limb[i]} * b + carry;
        product.limb[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    // The last carry goes into the next limb if there is one; out of a full eight limbs it means
    // overflow.
    if (limbs < wide_uint::LIMBS)
        product.limb[limbs] = static_cast<std::uint32_t>(carry);
    else if (carry)
        return saturated();
    return product;
}

} // namespace

const wide_uint WIDE_MAX = saturated();

bool is_zero(const wide_uint& a) { return used_limbs(a) == 0; }

int compare(const wide_uint& a, const wide_uint& b) {
    for (int i = wide_uint::LIMBS - 1; i >= 0; i--)
        if (a.limb[i] != b.limb[i])
            return a.limb[i] < b.limb[i] ? -1 : 1;
    return 0;
}

wide_uint operator+(const wide_uint& a, const wide_uint& b) {
    wide_uint sum;
    std::uint64_t carry = 0;
    for (int i = 0; i < wide_uint::LIMBS; i++) {
        const std::uint64_t s = std::uint64_t{a.limb[i]} + b.limb[i] + carry;
        sum.limb[i] = static_cast<std::uint32_t>(s);
        carry = s >> 32;
    }
    return carry ? WIDE_MAX : sum;
}

wide_uint operator*(const wide_uint& a, const wide_uint& b) {
    // Members, sums of two members and targets fit 64 bits: one 128-bit product, no limb loops.
    if (fits_64(a) && fits_64(b)) {
        const unsigned __int128 p = static_cast<unsigned __int128>(low_64(a)) * low_64(b);
        wide_uint product;
        for (int i = 0; i < 4; i++)
            product.limb[i] = static_cast<std::uint32_t>(p >> (32 * i));
        return product;
    }
    const int na = used_limbs(a);
    const int nb = used_limbs(b);
    if (na == 0 || nb == 0)
        return wide_uint();
    // Numbers of na and nb limbs multiply to at least na + nb - 1 limbs, so 5 by 5 is sure to
    // overflow. 4 by 5 passes this test but may still reach a ninth limb, which the final loop
    // catches.
    if (na + nb - 1 > wide_uint::LIMBS)
        return WIDE_MAX;
    if (nb == 1 || na == 1) // the common case of a number times a member or a count
        return nb == 1 ? times_limb(a, na, b.limb[0]) : times_limb(b, nb, a.limb[0]);
    std::uint32_t product[2 * wide_uint::LIMBS] = {};
    for (int i = 0; i < na; i++) {
        std::uint64_t carry = 0;
        for (int j = 0; j < nb; j++) {
            // At most (2^32 - 1)^2 + 2 * (2^32 - 1) = 2^64 - 1, so this cannot overflow.
            const std::uint64_t t = std::uint64_t{a.limb[i]} * b.limb[j] + product[i + j] + carry;
            product[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        // No earlier row has reached this limb, so the carry is stored, not added.
        product[i + nb] = static_cast<std::uint32_t>(carry);
    }
    wide_uint result;
    for (int i = 0; i < 2 * wide_uint::LIMBS; i++) {
        if (i >= wide_uint::LIMBS) {
            if (product[i] != 0)
                return WIDE_MAX;
        } else {
            result.limb[i] = product[i];
        }
    }
    return result;
}

// Ordering the operands first means the subtraction cannot end with a borrow. For 2^32 and 1 the
// low limb gives -1, stored as 0xffffffff with a borrow, and the next gives 1 - 0 - 1 = 0.
wide_uint difference(const wide_uint& a, const wide_uint& b) {
    const bool a_larger = !(a < b);
    const wide_uint& larger = a_larger ? a : b;
    const wide_uint& smaller = a_larger ? b : a;
    wide_uint d;
    std::int64_t borrow = 0;
    for (int i = 0; i < wide_uint::LIMBS; i++) {
        const std::int64_t t = static_cast<std::int64_t>(larger.limb[i]) - smaller.limb[i] - borrow;
        d.limb[i] = static_cast<std::uint32_t>(t);
        borrow = t < 0;
    }
    return d;
}

// Multiplies by 10^9, the largest power of ten that fits one limb, and then by single tens: a
// power of 21 takes two large steps and three small ones. It stops at WIDE_MAX, which further
// steps would not change.
wide_uint times_power_of_ten(wide_uint a, int power) {
    const std::uint32_t BILLION = 1000000000u;
    for (; power >= 9 && !(a == WIDE_MAX); power -= 9)
        a = a * BILLION;
    for (; power > 0 && !(a == WIDE_MAX); power--)
        a = a * 10u;
    return a;
}

double approximate(const wide_uint& a) {
    double value = 0;
    for (int i = wide_uint::LIMBS - 1; i >= 0; i--)
        value = value * 4294967296.0 + a.limb[i];
    return value;
}

// 2^32 uses two limbs with 31 leading zeros in the upper one, so its length is 64 - 31 = 33.
int bit_length(const wide_uint& a) {
    const int n = used_limbs(a);
    return n == 0 ? 0 : 32 * n - leading_zeros(a.limb[n - 1]);
}

// Moves by whole limbs and then by the bits left over: 40 bits are one limb and 8 bits. The length
// check beforehand ensures that the loop loses no set bit. bits must not be negative.
wide_uint shifted_left(const wide_uint& a, int bits) {
    if (bits >= 32 * wide_uint::LIMBS)
        return is_zero(a) ? a : WIDE_MAX;
    if (bit_length(a) + bits > 32 * wide_uint::LIMBS)
        return WIDE_MAX;
    const int limbs = bits / 32;
    const int rest = bits % 32;
    wide_uint shifted;
    for (int i = wide_uint::LIMBS - 1; i >= limbs; i--) {
        const std::uint64_t high = std::uint64_t{a.limb[i - limbs]} << rest;
        // Shifting up by rest and then down by 32 gives the bits that cross from the limb below,
        // and 0 when rest is 0.
        const std::uint64_t low = i - limbs > 0 ? std::uint64_t{a.limb[i - limbs - 1]} << rest >> 32 : 0;
        shifted.limb[i] = static_cast<std::uint32_t>(high | low);
    }
    return shifted;
}

// Long division from the top limb, replacing a by the quotient. The remainder stays below divisor,
// so each partial quotient fits 32 bits. divisor must not be 0.
std::uint32_t divide_small(wide_uint& a, std::uint32_t divisor) {
    std::uint64_t remainder = 0;
    for (int i = used_limbs(a) - 1; i >= 0; i--) {
        const std::uint64_t current = (remainder << 32) | a.limb[i];
        a.limb[i] = static_cast<std::uint32_t>(current / divisor);
        remainder = current % divisor;
    }
    return static_cast<std::uint32_t>(remainder);
}

// quotient is written while a and b are still to be read, so it must be a different object from
// both.
void divide(const wide_uint& a, const wide_uint& b, wide_uint& quotient, wide_uint& remainder) {
    if (fits_64(a) && fits_64(b)) {
        quotient = wide_uint(low_64(a) / low_64(b));
        remainder = wide_uint(low_64(a) % low_64(b));
        return;
    }
    const int m = used_limbs(a);
    const int n = used_limbs(b);
    if (n == 1) {
        quotient = a;
        remainder = wide_uint(divide_small(quotient, b.limb[0]));
        return;
    }
    // With fewer limbs a is below b, and divide_long needs m >= n.
    if (m < n) {
        quotient = wide_uint();
        remainder = a;
        return;
    }
    divide_long(a, m, b, n, quotient, remainder);
}
