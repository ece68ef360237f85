// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialogs/baseconversion/baseconversiongraph.h"
#include "elements/core/elementowner.h"
#include "elements/core/link.h"
#include "elements/core/thivaluestore.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmo {
namespace {

// A text field seen from the graph: answers its text and notes each time it is read.
class PulledText
{
public:
    // Drives the conversion graph without its dialog. A call to convert makes the container pull
    // the number and both alphabets from PulledText objects, and the result goes through a
    // THIValueStore on to a Recorder. Every pull adds the field's name to one shared list, so the
    // tests can check the order and number of reads as well as the digits and writes.
    PulledText(std::string name, std::string text, std::vector<std::string> &reads)
        : m_name(std::move(name))
        , m_text(std::move(text))
        , m_reads(reads)
    { }

    void setText(std::string text) { m_text = std::move(text); }

    // The lambda holds this, so a copied or moved PulledText would still answer with the text of
    // the original object.
    ValuePoint value {[this] {
        m_reads.push_back(m_name);
        return TData(m_text);
    }};

private:
    std::string m_name;
    std::string m_text;
    std::vector<std::string> &m_reads;
};

// The container wired as the conversion dialog wires it: the three fields pulled, the result
// going into the result field's store.
class ConversionContainerTest : public ::testing::Test
{
protected:
    ConversionContainerTest()
    {
        THIMultiElement &container = BaseConversionGraph::makeContainer(m_graph);
        // Kept as a pointer because the input is known only once the container has been made in
        // the constructor body.
        m_convert = &container.input(BaseConversionPorts::convert);
        pull(container.data(BaseConversionPorts::number), m_number.value);
        pull(container.data(BaseConversionPorts::sourceAlphabet), m_source.value);
        pull(container.data(BaseConversionPorts::targetAlphabet), m_target.value);
        link(container.output(BaseConversionPorts::converted), m_resultField.set);
        link(m_resultField.changed, m_resultWrites.input);
    }

    void convert() { (*m_convert)(TData()); }
    std::string resultText() const { return m_resultField.stored().toText(); }

    OpenGate m_gate;
    // Declared before the three fields, which keep a reference to it and append to it.
    std::vector<std::string> m_reads;
    PulledText m_number {"number", "9", m_reads};
    PulledText m_source {"source", "0123456789", m_reads};
    PulledText m_target {"target", "ABCDEF", m_reads};
    THIValueStore m_resultField;
    Recorder m_resultWrites;
    ElementOwner m_graph;
    const InputPoint *m_convert = nullptr;
};

TEST_F(ConversionContainerTest, ConvertsTheFieldsAsTheyAreAtTheClick)
{
    convert();
    // 9 is 1*6 + 3, so with six target letters the digits are those at index 1 and 3, B and D.
    EXPECT_EQ(resultText(), "BD");
    m_number.setText("FF");
    m_source.setText("0123456789ABCDEF");
    m_target.setText("0123456789");
    convert();
    EXPECT_EQ(resultText(), "255");
}

TEST_F(ConversionContainerTest, PullsEachFieldOnceInOrderAndWritesOnce)
{
    convert();
    EXPECT_EQ(m_reads, (std::vector<std::string> {"number", "source", "target"}));
    EXPECT_EQ(m_resultWrites.texts(), (std::vector<std::string> {"BD"}));
}

TEST_F(ConversionContainerTest, SameFieldsTwiceGiveTheSameResultTwice)
{
    convert();
    convert();
    // The second "BD" must be written even though the field already holds it.
    EXPECT_EQ(m_resultWrites.texts(), (std::vector<std::string> {"BD", "BD"}));
}

TEST_F(ConversionContainerTest, OverwritesTextTypedIntoTheResultField)
{
    m_resultField.set(TData("typed"));
    convert();
    EXPECT_EQ(resultText(), "BD");
}

TEST_F(ConversionContainerTest, TargetThatCannotWriteTheValueLeavesTheResultField)
{
    convert();
    // 9 cannot be written with no digits or with a single one, so nothing is sent on and the
    // earlier "BD" stays.
    for (const char *target : {"", "x"}) {
        m_target.setText(target);
        convert();
        EXPECT_EQ(resultText(), "BD") << "target \"" << target << '"';
    }
    EXPECT_EQ(m_resultWrites.texts(), (std::vector<std::string> {"BD"}));
}

} // namespace
} // namespace velmo
