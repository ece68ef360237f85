// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

namespace velmo {

class ElementOwner;
class THIConcat;
class THIConstant;
class THIDelete;
class THIEdit;
class THIFormat;
class THIHub;
class THILength;
class THIMathParse;
class THISharedValue;
class THIValueStore;

/// The expression line's entries: the one writer every new text goes through, the copy of the
/// line's text that the append steps extend, the fixed pieces with their append steps, clearing,
/// removing the last character, and the focus flag `EditControl` that the line keeps.
class ExpressionLineEntries
{
public:
    explicit ExpressionLineEntries(ElementOwner &graph);

    /// Wires the entries to `line`; each change of the line also becomes `evaluator`'s expression.
    void wire(THIEdit &line, THIMathParse &evaluator);

    /// The append step of a fixed piece (one of the pieces the keypad and the keys append).
    THIConcat &appendStep(std::string_view piece) const;
    /// A new append step, made in `graph`, that puts `piece`'s value after the line's text.
    THIConcat &appendStored(ElementOwner &graph, THIValueStore &piece) const;

    THIHub *writer = nullptr;        ///< fan-in: the one entry that sets the line's text
    THIValueStore *copy = nullptr;   ///< the line's text as of its last change
    THIFormat *clear = nullptr;      ///< the empty template: empties the line when run
    THIHub *removeLast = nullptr;    ///< removes the line's last character
    THIConstant *focusOff = nullptr; ///< sets the focus flag to 0 when run

private:
    struct AppendStep
    {
        std::string_view piece;
        THIConcat *concat;
    };

    std::vector<AppendStep> m_appendSteps;
    THIHub *m_change = nullptr;
    THIValueStore *m_expression = nullptr;
    THILength *m_length = nullptr;
    THIDelete *m_delete = nullptr;
    THIConstant *m_focusOn = nullptr;
    THISharedValue *m_focusWriterOn = nullptr;
    THISharedValue *m_focusWriterOff = nullptr;
};

} // namespace velmo
