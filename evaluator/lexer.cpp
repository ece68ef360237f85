// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/lexer.h"

#include "evaluator/decimalliteral.h"

#include <array>
#include <cstdint>

namespace velmo {

namespace {

// Character classes, one table lookup per character.
enum : uint8_t {
    kDigit = 1,
    kHexDigit = 2,
    kNameStart = 4, // A-Z a-z _ and the Windows-1251 letters 192-255
    kNameChar = 8,  // kNameStart and the digits
};

constexpr std::array<uint8_t, 256> makeClasses()
{
    // Bytes not set below keep class 0, the end marker among them, so every scan over a class
    // stops there.
    std::array<uint8_t, 256> classes {};
    for (int c = '0'; c <= '9'; ++c)
        classes[c] = kDigit | kHexDigit | kNameChar;
    for (int c = 'A'; c <= 'Z'; ++c)
        classes[c] = kNameStart | kNameChar | (c <= 'F' ? kHexDigit : 0);
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] = kNameStart | kNameChar | (c <= 'f' ? kHexDigit : 0);
    classes['_'] = kNameStart | kNameChar;
    // The counter is an int because a uint8_t could never exceed 255 and the loop would not end.
    for (int c = 192; c <= 255; ++c)
        classes[c] = kNameStart | kNameChar;
    return classes;
}

constexpr std::array<uint8_t, 256> kClasses = makeClasses();

// The cast matters where char is signed: byte 192 would otherwise be a negative index.
inline bool has(char c, uint8_t cls)
{
    return kClasses[static_cast<unsigned char>(c)] & cls;
}

// Line breaks are not skipped; next() turns them into a None token.
inline const char *skipSpace(const char *p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

// A known name is at most 6 letters; up to 8 lowered bytes are packed little-endian into one
// integer, so that looking a name up is one switch over integers.
constexpr uint64_t nameKey(std::string_view name)
{
    // "pi" gives 0x70 | 0x69 << 8 = 0x6970. Unused high bytes stay zero, so a name and its longer
    // extensions get different keys.
    uint64_t key = 0;
    for (std::size_t i = 0; i < name.size() && i < 8; ++i)
        key |= uint64_t(static_cast<unsigned char>(name[i])) << (8 * i);
    return key;
}

// The key must have the layout of nameKey(), with A-Z already lowered; readName() builds it that
// way while scanning. Two equal names among the labels would not compile.
Name lookUpName(uint64_t key)
{
    switch (key) {
    case nameKey("pi"):
        return Name::Pi;
    case nameKey("e"):
        return Name::E;
    case nameKey("and"):
        return Name::And;
    case nameKey("or"):
        return Name::Or;
    case nameKey("xor"):
        return Name::Xor;
    case nameKey("div"):
        return Name::Div;
    case nameKey("mod"):
        return Name::Mod;
    case nameKey("cos"):
        return Name::Cos;
    case nameKey("sin"):
        return Name::Sin;
    case nameKey("tg"):
        return Name::Tg;
    case nameKey("ctg"):
        return Name::Ctg;
    case nameKey("arccos"):
        return Name::Arccos;
    case nameKey("acos"):
        return Name::Arccos;
    case nameKey("arcsin"):
        return Name::Arcsin;
    case nameKey("asin"):
        return Name::Arcsin;
    case nameKey("arctg"):
        return Name::Arctg;
    case nameKey("arcctg"):
        return Name::Arcctg;
    case nameKey("atan"):
        return Name::Atan;
    case nameKey("ch"):
        return Name::Ch;
    case nameKey("sh"):
        return Name::Sh;
    case nameKey("th"):
        return Name::Th;
    case nameKey("cth"):
        return Name::Cth;
    case nameKey("arcch"):
        return Name::Arcch;
    case nameKey("arcsh"):
        return Name::Arcsh;
    case nameKey("arcth"):
        return Name::Arcth;
    case nameKey("arccth"):
        return Name::Arccth;
    case nameKey("log"):
        return Name::Log;
    case nameKey("lg"):
        return Name::Lg;
    case nameKey("ln"):
        return Name::Ln;
    case nameKey("exp"):
        return Name::Exp;
    case nameKey("sqr"):
        return Name::Sqr;
    case nameKey("sqrt"):
        return Name::Sqrt;
    case nameKey("abs"):
        return Name::Abs;
    case nameKey("sign"):
        return Name::Sign;
    case nameKey("round"):
        return Name::Round;
    case nameKey("frac"):
        return Name::Frac;
    case nameKey("trunc"):
        return Name::Trunc;
    case nameKey("min"):
        return Name::Min;
    case nameKey("max"):
        return Name::Max;
    default:
        return Name::Unknown;
    }
}

} // namespace

void Lexer::next()
{
    const char *p = skipSpace(m_text + m_position);
    const char c = *p;
    switch (c) {
    case kEndMarker:
        setSymbol(TokenKind::End, 0, p); // stays on the marker: every further read is the end too
        return;
    case '$':
        readHex(p + 1);
        return;
    case '0':
        // Only a lower-case x makes a prefix: "0X1F" is read as the number 0 followed by the name
        // X1F.
        if (p[1] == 'x') {
            readHex(p + 2);
            return;
        }
        readNumber(p);
        return;
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
    case '.':
        readNumber(p);
        return;
    case '%':
    case '(':
    case ')':
    case ',':
    case '[':
    case ']':
        setSymbol(TokenKind::Delimiter, c, p + 1);
        return;
    case '*':
    case '+':
    case '-':
    case '/':
    case '^':
        readOperator(p);
        return;
    case '<':
    case '>':
        // The two characters must touch; "< =" gives two tokens. A literal '{' or '}' in the text
        // reaches the default branch, so it cannot be mistaken for these symbols.
        if (p[1] == '=') {
            setSymbol(TokenKind::Delimiter, c == '<' ? '{' : '}', p + 2);
            return;
        }
        setSymbol(TokenKind::Delimiter, c, p + 1);
        return;
    case '=':
        setSymbol(TokenKind::Delimiter, c, p + 1);
        return;
    default:
        if (has(c, kNameStart)) {
            readName(p);
            return;
        }
        // A character that starts no token is not consumed.
        setSymbol(TokenKind::None, 0, p);
        // The position stays on the character, so calling next() again gives None at the same
        // place.
        return;
    }
}

// Leaves digits, value and overflow alone: the number readers fill them before calling this, and
// after other tokens they still hold what an earlier number left. The name is reset, so readName()
// has to set it afterwards.
void Lexer::setSymbol(TokenKind kind, char symbol, const char *end)
{
    m_token.kind = kind;
    m_token.symbol = symbol;
    m_token.name = Name::Unknown;
    m_position = static_cast<std::size_t>(end - m_text);
}

void Lexer::readNumber(const char *start)
{
    // The value is worked out during the one scan over the digits: a plain integer while that is
    // exact, then the tenths in the extended format, rounded to binary64 at every digit.
    const char *p = start;
    // Unsigned, so a long digit run wraps in a defined way; the wrapped value is dropped below
    // once the run exceeds kExactWholeDigits.
    uint64_t whole = 0;
    for (; has(*p, kDigit); ++p)
        whole = whole * 10 + static_cast<unsigned>(*p - '0');
    // Taken before p passes the point, so it counts only the whole digits, leading zeros included.
    const bool exact = p - start <= kExactWholeDigits;
    TokenKind kind = TokenKind::Integer;
    double value = static_cast<double>(whole);
    if (*p == '.') {
        ++p;
        long double sum = value;
        // In "1.25" the 2 is scaled by kTenths[1] and the 5 by kTenths[2]. Digits beyond the table
        // add nothing but are still consumed.
        for (int tenths = 1; has(*p, kDigit); ++p, ++tenths) {
            const int digit = *p - '0';
            if (digit != 0 && tenths < kTenthsCount)
                sum = static_cast<double>(sum + digit * static_cast<long double>(kTenths[tenths]));
        }
        value = static_cast<double>(sum);
        if (p - start == 1) { // "." alone is no number, and nothing behind it is skipped
            setSymbol(TokenKind::None, 0, p);
            return;
        }
        kind = TokenKind::Real;
    }
    // Cut here, before white space and exponent are passed, because the view must hold digits and
    // point only.
    m_token.digits = std::string_view(start, static_cast<std::size_t>(p - start));
    DecimalReading reading {value, false};
    // Reads the same digits again with a rounding and an overflow test at each step, replacing the
    // value from the scan above.
    if (!exact)
        reading = decimalMantissaToReal(m_token.digits);
    p = skipSpace(p);
    if (*p == 'E' || *p == 'e') {
        // After a number an "e" always starts an exponent, across white space too ("1 e + 5").
        p = skipSpace(p + 1);
        bool negative = false;
        if (*p == '+' || *p == '-') {
            negative = *p == '-';
            p = skipSpace(p + 1);
        }
        const char *exponent = p;
        while (has(*p, kDigit))
            ++p;
        // An exponent without digits spoils the whole number: "2 exp(1)" gives None, stopping at
        // the x.
        if (p == exponent) {
            setSymbol(TokenKind::None, 0, p);
            return;
        }
        // A mantissa that has overflowed stays so; a negative exponent does not bring it back into
        // range.
        if (!reading.overflow) {
            reading = scaledByPowerOfTen(
                reading.value, std::string_view(exponent, static_cast<std::size_t>(p - exponent)),
                negative);
        }
        kind = TokenKind::Real;
    }
    m_token.value = reading.value;
    m_token.overflow = reading.overflow;
    setSymbol(kind, 0, p);
}

void Lexer::readHex(const char *digits)
{
    const char *p = digits;
    while (has(*p, kHexDigit))
        ++p;
    // Only the text is kept, whatever its length; value is not set for a hex token.
    m_token.digits = std::string_view(digits, static_cast<std::size_t>(p - digits));
    setSymbol(p == digits ? TokenKind::None : TokenKind::Hex, 0, p);
}

void Lexer::readName(const char *start)
{
    const char *p = start;
    uint64_t key = 0;
    // Digits continue a name, so "mod3" is one unknown name, not "mod" and 3. Only A-Z are
    // lowered; letters 192-255 keep their case.
    for (unsigned shift = 0; has(*p, kNameChar); ++p, shift += 8) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 'A' && c <= 'Z')
            c = static_cast<unsigned char>(c - 'A' + 'a');
        // Shifting a 64-bit value by 64 or more is undefined, so bytes after the eighth are
        // scanned but left out of the key.
        if (shift < 64)
            key |= uint64_t(c) << shift;
    }
    // Spares the lookup for long names. They could not match anyway, as their seventh byte is
    // nonzero and that of every known key is zero.
    const bool mayBeKnown = p - start <= 6;
    setSymbol(TokenKind::Name, 0, p);
    m_token.name = mayBeKnown ? lookUpName(key) : Name::Unknown;
}

void Lexer::readOperator(const char *at)
{
    const char *p = skipSpace(at + 1);
    // A sign can never directly follow one of these operators: "2*-3" and "5+ -3" are errors.
    if (*p == '+' || *p == '-') {
        // The operator and the white space are consumed but the sign is not: for "5+ -3"
        // position() becomes 3, and the following next() starts at the '-'.
        setSymbol(TokenKind::None, 0, p);
        return;
    }
    setSymbol(TokenKind::Operator, *at, p);
}

} // namespace velmo
