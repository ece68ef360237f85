// SPDX-License-Identifier: GPL-3.0-or-later
// typical-lines [--muparser] COUNT: COUNT lines of the everyday calculations, the whole set over
// and over, in the calculator's language or (with --muparser) in muparser's.

#include "bench/calculatorset.h"

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

int main(int argc, char **argv)
{
    bool peer = false;
    long count = -1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--muparser")
            peer = true;
        else
            std::from_chars(argument.data(), argument.data() + argument.size(), count);
    }
    if (count < 0) {
        std::fputs("usage: typical-lines [--muparser] COUNT\n", stderr);
        return 2;
    }
    std::string text;
    const auto cases = velmo::bench::calculatorSet();
    for (long i = 0; i < count; ++i) {
        const auto &line = cases[std::size_t(i) % cases.size()];
        text += peer ? line.textForPeer() : line.text;
        text += '\n';
    }
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 3;
}
