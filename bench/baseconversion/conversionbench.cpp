// SPDX-License-Identifier: GPL-3.0-or-later
// Goals: a 100,000-digit decimal number to hexadecimal and back in under 50 ms each way, a
// 1,000,000-digit one in under 1 s. The same numbers with a Cyrillic alphabet on both sides show
// what reading and writing multi-byte characters add.
#include "dialogs/baseconversion/baseconversion.h"

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace velmo::bench {
namespace {

constexpr const char *kDecimal = "0123456789";
constexpr const char *kHex = "0123456789ABCDEF";
// Ten and sixteen Cyrillic letters, two bytes each in UTF-8.
constexpr const char *kCyrillicTen = "абвгдежзий";
constexpr const char *kCyrillicSixteen = "абвгдежзийклмноп";

std::string randomDecimal(std::size_t length)
{
    std::mt19937 random(1250);
    std::uniform_int_distribution<int> digit(0, 9);
    std::string text(length, '0');
    for (char &c : text)
        c = static_cast<char>('0' + digit(random));
    text[0] = '9';
    return text;
}

// Rewrites the digits of `text` (drawn from `from`, one byte each) with the characters of `to`.
std::string respelled(const std::string &text, const std::string &from, const std::string &to)
{
    const std::size_t width = to.size() / from.size();
    std::string out;
    out.reserve(text.size() * width);
    for (const char c : text)
        out += to.substr(from.find(c) * width, width);
    return out;
}

void convertOnce(benchmark::State &state, const std::string &number, const char *source,
                 const char *target, const std::string &expected)
{
    for (auto _ : state) {
        std::optional<std::string> converted = convertNumber(number, source, target);
        benchmark::DoNotOptimize(converted);
    }
    state.counters["bytes"] = static_cast<double>(number.size());
    if (!expected.empty() && convertNumber(number, source, target) != expected)
        state.SkipWithError("the conversion gave a different number");
}

void decimalToHex(benchmark::State &state)
{
    const std::string decimal = randomDecimal(static_cast<std::size_t>(state.range(0)));
    convertOnce(state, decimal, kDecimal, kHex, {});
}

void hexToDecimal(benchmark::State &state)
{
    const std::string decimal = randomDecimal(static_cast<std::size_t>(state.range(0)));
    const std::string hex = *convertNumber(decimal, kDecimal, kHex);
    // The way back must give the number it started from.
    convertOnce(state, hex, kHex, kDecimal, decimal);
}

void cyrillicDecimalToHex(benchmark::State &state)
{
    const std::string decimal = randomDecimal(static_cast<std::size_t>(state.range(0)));
    const std::string number = respelled(decimal, kDecimal, kCyrillicTen);
    const std::string hex = *convertNumber(decimal, kDecimal, kHex);
    convertOnce(state, number, kCyrillicTen, kCyrillicSixteen,
                respelled(hex, kHex, kCyrillicSixteen));
}

BENCHMARK(decimalToHex)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(hexToDecimal)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(cyrillicDecimalToHex)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velmo::bench
