#include "fixed_digits.h"

char* put_units(char* p, std::uint64_t units, int decimals, bool negative, int width) {
    char digits[32];
    int n = 0;
    for (int i = 0; i < decimals; i++) {
        digits[n++] = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (decimals > 0)
        digits[n++] = '.';
    do {
        digits[n++] = static_cast<char>('0' + units % 10);
        units /= 10;
    } while (units);
    if (negative)
        digits[n++] = '-';
    for (int pad = width - n; pad > 0; pad--)
        *p++ = ' ';
    while (n)
        *p++ = digits[--n];
    return p;
}

char* put_text(char* p, const char* text) {
    while (*text)
        *p++ = *text++;
    return p;
}
