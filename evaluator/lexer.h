// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "evaluator/names.h"

#include <cstdint>

#include <cstddef>
#include <string_view>

namespace velmo {

enum class TokenKind : uint8_t {
    None, ///< a character that starts no token, an operator followed by a sign, a malformed number
    Name, ///< a letter sequence
    Real, ///< a decimal number with a point or an exponent
    Integer,   ///< a decimal number of digits only
    Delimiter, ///< % ( ) , [ ] < > = <= >=
    Operator,  ///< + - * / ^ when not followed by a sign
    End,       ///< the end marker
    Hex,       ///< $FF or 0xff
};

/// The current-token slot. Texts are views into the expression, valid during one calculation.
struct Token
{
    TokenKind kind = TokenKind::None;
    /// Delimiters and operators: the character, with "<=" held as '{' and ">=" as '}'; else 0.
    char symbol = 0;
    /// Names: which one; else Name::Unknown.
    Name name = Name::Unknown;
    /// Decimal numbers: the digits and point before any exponent ("12", "1.5", ".5", "5.").
    /// Hex numbers: the hexadecimal digits without the prefix.
    std::string_view digits;
    /// Decimal numbers: the value, converted while the number was read, or an overflow, which
    /// becomes a calculation error only where the number is used as an operand.
    double value = 0.0;
    bool overflow = false;
};

/// Reads one token at a time from a text that ends with the end marker (code 1), which also stops
/// the reading where it stands inside the text. Only decimal numbers and the operators + - * / ^
/// consume the white space behind them; every read first skips the white space before its token.
class Lexer
{
public:
    static constexpr char kEndMarker = '\x01';

    explicit Lexer(const char *text)
        : m_text(text)
    { }

    void next();
    const Token &token() const { return m_token; }
    /// Characters consumed so far: the 1-based index of the last one, 0 when none.
    std::size_t position() const { return m_position; }

private:
    void readNumber(const char *start);
    void readHex(const char *digits);
    void readName(const char *start);
    void readOperator(const char *at);
    void setSymbol(TokenKind kind, char symbol, const char *end);

    const char *m_text;
    std::size_t m_position = 0;
    Token m_token;
};

} // namespace velmo
