// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/keptrecords.h"

#include "text/utf8.h"

namespace velmo::keptrecords {

namespace {

bool wellFormedUtf8(std::string_view text)
{
    bool wellFormed = true;
    forEachCharacter(text, [&wellFormed](const Character &character) {
        wellFormed = wellFormed && character.wellFormed;
    });
    return wellFormed;
}

} // namespace

void appendEncoded(std::string &out, std::string_view equality)
{
    out.reserve(out.size() + equality.size() + 1);
    for (const char byte : equality) {
        switch (byte) {
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            out += byte;
        }
    }
    out += '\n';
}

std::string encode(std::string_view equality)
{
    std::string line;
    appendEncoded(line, equality);
    return line;
}

bool decode(std::string_view line, std::string &equality)
{
    // An equality is never empty, and a raw carriage return is what an editor that changed the
    // line ends leaves behind: neither is a record this program wrote.
    if (line.empty() || !wellFormedUtf8(line))
        return false;
    equality.clear();
    equality.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char byte = line[i];
        if (byte == '\r')
            return false;
        if (byte != '\\') {
            equality += byte;
            continue;
        }
        if (++i == line.size())
            return false;
        switch (line[i]) {
        case '\\':
            equality += '\\';
            break;
        case 'n':
            equality += '\n';
            break;
        case 'r':
            equality += '\r';
            break;
        default:
            return false;
        }
    }
    return true;
}

Reading read(std::string_view bytes)
{
    Reading reading;
    const std::size_t lastEnd = bytes.rfind('\n');
    reading.wholeLength = lastEnd == std::string_view::npos ? 0 : lastEnd + 1;
    reading.tornTail = reading.wholeLength < bytes.size();
    std::string_view whole = bytes.substr(0, reading.wholeLength);

    if (whole.empty()) {
        // Nothing but a torn first line: the start of a header is a file cut short while it was
        // made; anything else is not a kept archive.
        reading.badHeader = !kHeader.starts_with(bytes);
        return reading;
    }
    if (!whole.starts_with(kHeader)) {
        reading.badHeader = true;
        return reading;
    }
    whole.remove_prefix(kHeader.size());

    std::string equality;
    while (!whole.empty()) {
        const std::size_t end = whole.find('\n');
        if (decode(whole.substr(0, end), equality))
            reading.equalities.push_back(std::move(equality));
        else
            ++reading.badLines;
        whole.remove_prefix(end + 1);
    }
    return reading;
}

} // namespace velmo::keptrecords
