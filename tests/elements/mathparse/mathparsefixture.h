// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "elements/core/link.h"
#include "elements/core/services.h"
#include "elements/mathparse/thimathparse.h"
#include "tests/support/installedservice.h"
#include "tests/support/opengate.h"
#include "tests/support/recorder.h"
#include "tests/support/recordingmessagebox.h"
#include "tests/support/tdataprinter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace velmo {

/// The main window's evaluator settings: "%1", two arguments, real results, degrees, default 0.
inline THIMathParse::Settings mainWindowSettings()
{
    return {2, "%1", ResultKind::Real, 0.0, AngleUnit::Degrees};
}

/// An evaluator with its results recorded and message boxes captured.
class MathParseTest : public ::testing::Test
{
protected:
    /// Makes the evaluator under test and records its `resultReady`.
    THIMathParse &make(const THIMathParse::Settings &settings = mainWindowSettings())
    {
        m_parser = std::make_unique<THIMathParse>(settings);
        link(m_parser->resultReady, m_results.input);
        return *m_parser;
    }

    /// Sets the expression and calculates with `request`.
    void evaluate(const std::string &expression, const TData &request = TData())
    {
        m_parser->setExpression(TData(expression));
        m_parser->calculate(request);
    }

    /// The last result sent, or a failure if none was.
    TData lastResult() const
    {
        if (m_results.received().empty()) {
            ADD_FAILURE() << "no result was sent";
            return TData();
        }
        return m_results.received().back();
    }

    OpenGate m_gate;
    RecordingMessageBox m_boxes;
    InstalledService<MessageBoxService> m_installed {&Services::setMessageBox, &m_boxes};
    Recorder m_results;
    std::unique_ptr<THIMathParse> m_parser;
};

} // namespace velmo
