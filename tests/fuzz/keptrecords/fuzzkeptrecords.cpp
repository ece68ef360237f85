// SPDX-License-Identifier: GPL-3.0-or-later
// The kept archive's record reader on any bytes: it never fails, says where the whole records
// end, and whatever it takes from a file is written back and read again unchanged.

#include "text/keptrecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(bool holds, const char *what)
{
    if (holds)
        return;
    std::fprintf(stderr, "kept records: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, std::size_t size)
{
    namespace records = velmo::keptrecords;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const records::Reading reading = records::read(bytes);

    check(reading.wholeLength <= bytes.size(), "whole records end inside the file");
    check(reading.tornTail == (reading.wholeLength < bytes.size()), "torn tail where whole ends");
    check(reading.wholeLength == 0 || bytes[reading.wholeLength - 1] == '\n',
          "whole records end with a line end");
    check(!reading.badHeader || reading.equalities.empty(), "no record from a foreign file");

    std::string rewritten(records::kHeader);
    for (const std::string &equality : reading.equalities) {
        check(!equality.empty(), "no empty equality");
        records::appendEncoded(rewritten, equality);
    }
    const records::Reading again = records::read(rewritten);
    check(!again.damaged() && !again.tornTail, "a written file reads clean");
    check(again.equalities == reading.equalities, "equalities come back whole");

    // The bytes as one equality make one record line that reads back as them, when they are
    // UTF-8 text at all.
    std::string line = records::encode(bytes);
    check(line.find('\n') == line.size() - 1, "a record is one line");
    line.pop_back();
    std::string equality;
    if (records::decode(line, equality))
        check(equality == bytes, "a record reads back as its equality");
    return 0;
}
