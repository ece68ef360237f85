// SPDX-License-Identifier: GPL-3.0-or-later
// muparser-lines: the peer of velmo-eval for whole-process throughput. Reads one expression per
// line from standard input and prints its value with 15 significant digits, or "error", the way
// a plain line-oriented filter does it: iostreams, output flushed when the buffer fills.

#include "bench/peerparser.h"

#include <iostream>
#include <string>

int main()
{
    std::ios::sync_with_stdio(false);
    std::cout.precision(15);
    velmo::bench::PeerParser peer;
    mu::Parser &parser = peer.parser();
    std::string line;
    while (std::getline(std::cin, line)) {
        try {
            parser.SetExpr(line);
            std::cout << parser.Eval() << '\n';
        } catch (const mu::Parser::exception_type &) {
            std::cout << "error\n";
        }
    }
    std::cout.flush();
    return std::cout ? 0 : 3;
}
