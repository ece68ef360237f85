// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The file that keeps the archive across restarts: UTF-8 text, a header line, then one record a
// line, each the equality with "\" written "\\", a line feed "\n" and a carriage return "\r".
// Records are only ever appended, so a process killed while writing leaves at most one record
// without its line end; that torn tail is skipped when the file is read, and cut off before the
// next record is appended. The same escaped lines, without the header, are what "Save the
// archive" writes.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace velmo::keptrecords {

/// The first line of a kept archive, naming the format and its version.
inline constexpr std::string_view kHeader = "velmo archive 1\n";

/// `equality` as one record line, its line end included.
std::string encode(std::string_view equality);
/// Appends `equality`'s record line to `out`.
void appendEncoded(std::string &out, std::string_view equality);

/// A file's bytes read as records.
struct Reading
{
    std::vector<std::string> equalities; ///< every well-formed record, in file order
    bool badHeader = false;      ///< the file is not a kept archive; no record is taken from it
    std::size_t badLines = 0;    ///< complete lines that are no record (bad escape, bad UTF-8...)
    bool tornTail = false;       ///< bytes after the last line end, skipped
    std::size_t wholeLength = 0; ///< where the torn tail starts (the file's length without one)

    /// The file holds something that is neither a record nor a torn last record.
    bool damaged() const { return badHeader || badLines > 0; }
};

/// Reads `bytes`, a kept archive file. An empty file is a kept archive without records, and so is
/// a file cut short inside its header.
Reading read(std::string_view bytes);

/// The equality of one record line given without its line end; false when it is no record.
bool decode(std::string_view line, std::string &equality);

} // namespace velmo::keptrecords
